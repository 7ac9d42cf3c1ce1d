#include "screens/onboarding/onboarding.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/screens_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

class OnboardingTest : public ScreensFixture {
protected:
    std::string Hint() { return TextOf(InColumn("Bienvenue/Indication")); }
    Node& Preview(const std::string& name) {
        Node* preview = InColumn("Bienvenue/Palettes/" + name);
        if (!preview) throw std::runtime_error("no preview " + name);
        return *preview;
    }
};

TEST_F(OnboardingTest, AFirstLaunchWelcomesWithoutStartingTheAdService) {
    BootGame();
    ASSERT_NE(InColumn("Bienvenue"), nullptr);
    EXPECT_EQ(InColumn("Accueil"), nullptr);
    EXPECT_EQ(TextOf(InColumn("Bienvenue/Titre")), "Zimbry Cards");
    EXPECT_EQ(TextOf(InColumn("Bienvenue/Question")), "Clair ou sombre ?");
    EXPECT_EQ(Ads::ProviderName(), "aucune");
    EXPECT_TRUE(OverlayChildren().empty());
}

// Any pick, the palette in use included, rebuilds the welcome screen and stops following the phone.
class OnboardingPick : public OnboardingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OnboardingPick, RebuildsTheWelcomeInThePickedPalette) {
    const Palette& picked = std::string(GetParam()) == "Clair" ? Palettes::Light() : Palettes::Dark();
    BootGame();
    ASSERT_EQ(&Palettes::Current(), &Palettes::Light());
    EXPECT_EQ(Hint(), Onboarding::HintFollowing);
    const NodeRef before = Canvas()->Ref();

    TapNode(Preview(GetParam()));
    EXPECT_FALSE(before) << "the canvas was rebuilt";
    EXPECT_EQ(&Palettes::Current(), &picked);
    EXPECT_EQ(Preferences::Store().GetString(std::string(Palettes::ModeKey), ""), picked.Id);
    EXPECT_EQ(Hint(), Onboarding::HintChosen);
    EXPECT_NE(InColumn("Bienvenue"), nullptr);
    EXPECT_EQ(InColumn("Accueil"), nullptr);
    EXPECT_FALSE(Palettes::Chosen());
    EXPECT_EQ(Ads::ProviderName(), "aucune") << "a pick does not start the ad service";
}

INSTANTIATE_TEST_SUITE_P(Palettes, OnboardingPick, ::testing::Values("Clair", "Sombre"));

TEST_F(OnboardingTest, StartingStoresTheWelcomeMarkBeforeHandingBack) {
    bool markedFirst = false;
    int handedBack = 0;
    BootGame();
    // Shown again with a done that looks at the store, then goes on as the root's would.
    ZimbryApp::Connect().showOnboarding = [&](Node& column, Node& overlay, std::function<void()> done) {
        Onboarding::Show(column, overlay, [&, done] {
            markedFirst = Palettes::Chosen();
            ++handedBack;
            done();
        });
    };
    ZimbryApp::RebuildOnboarding();
    Step();

    Node* start = InColumn("Bienvenue/C'est parti");
    ASSERT_NE(start, nullptr);
    TapNode(*start);
    EXPECT_EQ(handedBack, 1);
    EXPECT_TRUE(markedFirst);
    // The home screen replaces the welcome, and the simulated ads start without asking for consent.
    EXPECT_EQ(InColumn("Bienvenue"), nullptr);
    EXPECT_NE(InColumn("Accueil"), nullptr);
    EXPECT_EQ(Ads::ProviderName(), "simulée");
    EXPECT_FALSE(Popup::IsOpen());

    // A later launch, on the same preferences, goes straight home.
    host.reset();
    ZimbryApp::ResetStatics();
    Ads::ResetStatics();
    Palettes::ResetStatics();
    BootGame();
    EXPECT_EQ(InColumn("Bienvenue"), nullptr);
    EXPECT_NE(InColumn("Accueil"), nullptr);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
