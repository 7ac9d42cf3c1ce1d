#pragma once
// The home screen with the ad service connected as the desktop game runs it: no mediation
// settings, so every ad is the simulated one (a loading cover, then a two-second countdown,
// then the reward), on the real session with the settable clock. Game time stands still while
// the countdown runs; only the frames' real time moves.
#include "screens/home/home_fixture.h"

#include "ads/ads.h"
#include "ads/ads_config.h"
#include "app/services.h"
#include "platform/storage/disk.h"
#include "screens/home/home_ads.h"
#include "ui/popup.h"

namespace ZimbryCards::App::Testing {

class HomeAdsTest : public HomeTest {
protected:
    static constexpr const char* OverlayPath = "Zimbry Cards/Interface/Fenêtres";

    void SetUp() override {
        HomeTest::SetUp();
        Ads::ResetStatics();
        AdsConfig::Use({});
        ConnectServices();
        HomeAds::Connect();
    }
    void TearDown() override {
        HomeTest::TearDown();
        Ads::ResetStatics();
        AdsConfig::Reset();
    }

    // Boots and counts the session's commits from then on.
    void BootCounting() {
        Boot();
        Session().SubscribeChanged([this] { ++commits; });
    }
    // Boots on a session that writes through that disk.
    void BootOn(Platform::Disk& disk) {
        host = std::make_unique<HeadlessHost>(Width, Height);
        host->SetSafeArea({0, 0, static_cast<float>(Width), static_cast<float>(Height - SafeTop)});
        ZimbryApp::Boot(*host, [&disk] { return GameSession::Load(false, disk); });
        Step();
    }

    // The tuning record the session owns; the engine reads it at each use, so a test may change
    // it after the boot.
    Core::GameConfig& Tuning() { return const_cast<Core::GameConfig&>(Game().Config()); }

    // The live children of the overlay layer by name, in sibling order.
    Journal OverlayChildren() {
        Journal names;
        if (Node* overlay = host->GetScene().Find(OverlayPath))
            for (const Node* c : overlay->Children())
                if (!c->IsDestroyed()) names.push_back(c->Name());
        return names;
    }
    std::string CountdownText() { return TextOf(host->GetScene().Find(std::string(OverlayPath) + "/Publicité simulée/Texte")); }
    // Runs frames until the ad in progress has ended.
    void WatchAd() {
        ASSERT_TRUE(Ads::IsShowing());
        WaitUntil([] { return !Ads::IsShowing(); }, 3);
        Step();
    }
    // The texts on the open popup's buttons, in order (the close cross has none).
    Journal ButtonLabels() {
        Journal labels;
        Node* panel = host->GetScene().Find(std::string(OverlayPath) + "/Fenêtre/Panneau");
        if (!panel) return labels;
        for (Node* c : panel->Children())
            if (c->Get<Button>() && c->Find("Texte")) labels.push_back(TextOf(c->Find("Texte")));
        return labels;
    }
    // Closes whatever popup is open with its cancel choice (a tap on the dim layer).
    void Dismiss() {
        Wait(0.5);
        Node* layer = host->GetScene().Find(std::string(OverlayPath) + "/Fenêtre");
        ASSERT_NE(layer, nullptr);
        const Vec2 corner = ScreenRect(*layer).Min() + Vec2{10, 10};
        host->PointerDown(corner);
        host->PointerUp(corner);
        Step();
    }

    int commits = 0;
};

}  // namespace ZimbryCards::App::Testing
