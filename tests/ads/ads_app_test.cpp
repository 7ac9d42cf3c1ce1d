#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/ad_placements.h"
#include "ads/ads_fixture.h"
#include "ads/fake_mediation_sdk.h"
#include "ads/mediation_ad_provider.h"
#include "platform/ui/scene_renderer.h"

namespace ZimbryCards::App::Testing {
namespace {

class AdsAppTest : public AdsFixture {};

TEST_F(AdsAppTest, TheApplicationStartsTheServiceOnceAndMovesItOnRebuild) {
    auto sdk = std::make_shared<FakeMediationSdk>();
    sdk->succeedOnInit = true;
    Preferences::Store().SetInt(Ads::ConsentKey, 1);
    Ads::SetMediation(MediationAdProvider::Factory(sdk));
    Boot();
    EXPECT_EQ(Ads::Overlay(), OverlayNode());
    EXPECT_EQ(Ads::ProviderName(), "régie");

    const NodeRef first = OverlayNode();
    ZimbryApp::Rebuild();
    EXPECT_FALSE(first);
    ASSERT_NE(OverlayNode(), nullptr);
    EXPECT_EQ(Ads::Overlay(), OverlayNode());
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "init 7e3d0a41b -"), 1);
    EXPECT_EQ(Ads::ProviderName(), "régie");
}

// Pictures of the consent question, the loading cover under the simulated countdown and the
// failure popup on a phone-shaped screen, written to captures/ in the test's folder.
TEST_F(AdsAppTest, CapturesOfTheServiceScreens) {
    const std::filesystem::path folder = std::filesystem::current_path() / "captures";
    std::filesystem::create_directories(folder);
    auto renderer = SceneRenderer::Headless(1080, 2400);
    ASSERT_NE(renderer, nullptr);
    // Drawn for one frame only: software drawing of the whole screen is slow.
    auto shoot = [&](const char* name) {
        Wait(0.5);
        host->SetRenderer(renderer.get());
        Step();
        host->SetRenderer(nullptr);
        std::string error;
        EXPECT_TRUE(renderer->Screenshot((folder / name).string(), &error)) << error;
    };

    auto sdk = std::make_shared<FakeMediationSdk>();
    sdk->succeedOnInit = true;
    sdk->readyOnLoad = true;
    Ads::SetMediation(MediationAdProvider::Factory(sdk));
    Boot(1080, 2400, 120);
    shoot("pubs-consentement.png");
    TapChoice("Refuser");

    Ads::ShowRewarded(AdPlacements::Energy, [] {});
    FakeRewardedAd* ad = sdk->LastShown();
    ASSERT_NE(ad, nullptr);
    shoot("pubs-chargement.png");
    ad->FireClosed();
    Wait(1);
    shoot("pubs-pas-de-recompense.png");
    TapChoice("OK");

    // The simulated ad's countdown over the loading cover.
    host.reset();
    ResetAll();
    Palettes::MarkWelcomed();
    Boot(1080, 2400, 120);
    Ads::ShowRewarded(AdPlacements::Frenzy, [] {});
    shoot("pubs-simulee.png");
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
