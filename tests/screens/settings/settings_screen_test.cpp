#include "screens/settings/settings_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/placeholder_audio.h"
#include "platform/system/app_info.h"
#include "screens/screens_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

class SettingsTest : public ScreensFixture {
protected:
    // The game after the welcome, with the settings open over the home screen.
    void OpenOverHome() {
        Palettes::MarkWelcomed();
        BootGame();
        SettingsScreen::Open(*OverlayNode());
        Step();
    }
    // Ends the run: the next case starts on a new application and fresh preferences.
    void Relaunch() {
        host.reset();
        ResetAll();
        SettingsScreen::ResetStatics();
    }
    Node* Panel(const std::string& path = "") {
        return InOverlay(std::string(SettingsScreen::NodeName) + "/Panneau" + (path.empty() ? "" : "/" + path));
    }
    Node& Need(const std::string& path) {
        Node* node = Panel(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }
    // A toggle's label (its node keeps the name it was built with).
    std::string Label(const std::string& button) { return TextOf(Panel(button + "/Texte")); }
    static Vec2 Centre(const Node& node) {
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min()), b = node.Transform().TransformPoint(local.Max());
        return {(a.x + b.x) / 2, (a.y + b.y) / 2};
    }
    // Taps the version line after each gap in turn, exactly (no tap cooldown applies to it).
    void TapVersion(const std::vector<double>& gaps) {
        const Vec2 at = Centre(Need("Version"));
        for (double gap : gaps) {
            Step(static_cast<int>(gap * 64 + 0.5) - 1);
            Press(at);
        }
    }
};

TEST_F(SettingsTest, APressOnThePanelKeepsItOpenTheDimAreaAndTheCrossClose) {
    struct Case {
        const char* what;
        bool closes;
    };
    for (const Case& c : {Case{"panneau", false}, Case{"fond", true}, Case{"croix", true}}) {
        SCOPED_TRACE(c.what);
        OpenOverHome();
        ASSERT_TRUE(SettingsScreen::IsOpen());
        const std::string what = c.what;
        if (what == "panneau")
            TapAt({60, 1000});  // inside the panel, beside every control
        else if (what == "fond")
            TapAt({16, 1000});  // the dimmed strip left of the panel
        else
            TapNode(Need("Fermer"));
        Step();
        EXPECT_EQ(SettingsScreen::IsOpen(), !c.closes);
        EXPECT_EQ(OpenDialogs(), c.closes ? 0 : 1);
        EXPECT_NE(InColumn("Accueil"), nullptr) << "closing leaves the home screen as it was";
        Relaunch();
    }
}

// A palette change rebuilds the canvas in it and reopens one dialog; the palette already on
// screen, not following the phone, changes nothing.
TEST_F(SettingsTest, PalettePicksRebuildOnlyWhenTheChoiceChanges) {
    struct Case {
        const char* stored;  // the mode before, none = follow the phone
        const char* preview;
        bool rebuilds;
        const char* after;
    };
    const Case cases[] = {
        {"clair", "Clair", false, "clair"},
        {nullptr, "Clair", true, "clair"},
        {"clair", "Sombre", true, "sombre"},
        {"sombre", "Clair", true, "clair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "auto") + " → " + c.preview);
        if (c.stored) Preferences::Store().SetString(std::string(Palettes::ModeKey), c.stored);
        OpenOverHome();
        const NodeRef canvas = Canvas()->Ref(), dialog = InOverlay(SettingsScreen::NodeName)->Ref();

        TapNode(Need(std::string("Palettes/") + c.preview));
        Step();
        EXPECT_EQ(!canvas, c.rebuilds);
        EXPECT_EQ(!dialog, c.rebuilds);
        EXPECT_EQ(Palettes::Current().Id, c.after);
        EXPECT_FALSE(Palettes::FollowSystem()) << "a pick stores the palette";
        EXPECT_EQ(Preferences::Store().GetString(std::string(Palettes::ModeKey), "auto"), c.after);
        EXPECT_EQ(OpenDialogs(), 1);
        EXPECT_NE(InColumn("Accueil"), nullptr);

        // Exactly one dialog counts: closing it leaves none open.
        TapNode(Need("Fermer"));
        Step();
        EXPECT_FALSE(SettingsScreen::IsOpen());
        Relaunch();
    }
}

TEST_F(SettingsTest, TheFollowButtonSwitchesFollowingAndReopensWithItsNewLabel) {
    bool phoneDark = true;
    Preferences::Store().SetString(std::string(Palettes::ModeKey), "clair");
    OpenOverHome();
    Palettes::SetSystemQuery([&phoneDark] { return phoneDark; });
    EXPECT_EQ(Label("Suivre le mode du téléphone : non"), "Suivre le mode du téléphone : non");

    TapNode(Need("Suivre le mode du téléphone : non"));
    Step();
    EXPECT_TRUE(Palettes::FollowSystem());
    EXPECT_EQ(&Palettes::Current(), &Palettes::Dark()) << "the phone is dark";
    ASSERT_NE(Panel("Suivre le mode du téléphone : oui"), nullptr);
    EXPECT_EQ(OpenDialogs(), 1);

    // Stopping freezes the palette on screen.
    TapNode(Need("Suivre le mode du téléphone : oui"));
    Step();
    EXPECT_FALSE(Palettes::FollowSystem());
    EXPECT_EQ(Preferences::Store().GetString(std::string(Palettes::ModeKey), ""), "sombre");
    EXPECT_NE(Panel("Suivre le mode du téléphone : non"), nullptr);
    EXPECT_EQ(OpenDialogs(), 1);
}

TEST_F(SettingsTest, SoundAndConsentTogglesFlipTheirSettingInPlace) {
    OpenOverHome();
    const NodeRef dialog = InOverlay(SettingsScreen::NodeName)->Ref();
    // Nothing stored: sounds on, no personalised ads.
    EXPECT_EQ(Label("Sons activés"), "Sons activés");
    EXPECT_EQ(Label("Pubs personnalisées : non"), "Pubs personnalisées : non");

    TapNode(Need("Sons activés"));
    EXPECT_TRUE(PlaceholderAudio::Muted());
    EXPECT_EQ(Label("Sons activés"), "Sons coupés");
    TapNode(Need("Pubs personnalisées : non"));
    EXPECT_TRUE(Ads::Consent());
    EXPECT_EQ(Label("Pubs personnalisées : non"), "Pubs personnalisées : oui");

    TapNode(Need("Sons activés"));
    EXPECT_FALSE(PlaceholderAudio::Muted());
    EXPECT_EQ(Label("Sons activés"), "Sons activés");
    TapNode(Need("Pubs personnalisées : non"));
    EXPECT_FALSE(Ads::Consent());
    EXPECT_TRUE(Preferences::Store().HasKey(Ads::ConsentKey)) << "a refusal is an answer too";
    EXPECT_EQ(Label("Pubs personnalisées : non"), "Pubs personnalisées : non");
    EXPECT_TRUE(dialog) << "no rebuild";
}

TEST_F(SettingsTest, ThePrivacyButtonOpensTheConfiguredAddress) {
    SettingsScreen::SetPrivacyUrl("https://exemple.test/vie-privee");
    OpenOverHome();
    TapNode(Need("Politique de confidentialité"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://exemple.test/vie-privee"});
    EXPECT_TRUE(SettingsScreen::IsOpen());
}

TEST_F(SettingsTest, TheVersionLineNamesTheVersionAndTheAdProvider) {
    OpenOverHome();
    EXPECT_EQ(TextOf(Panel("Version")), "Zimbry Cards · version " + Platform::AppVersion() + " · pubs simulée");
}

// Seven taps, each at most half a second after the one before, ask for the test suite.
TEST_F(SettingsTest, OnlyAQuickSeriesOfTapsOnTheVersionAsksForTheTestSuite) {
    struct Case {
        const char* what;
        std::vector<double> gaps;
        bool requested;
    };
    const std::vector<double> quick7(7, 0.25), quick6(6, 0.25);
    // The tap after the pause is the first of a new series.
    std::vector<double> broken = quick6;
    broken.push_back(0.75);
    broken.insert(broken.end(), 5, 0.25);
    std::vector<double> restarted = broken;
    restarted.push_back(0.25);
    const Case cases[] = {
        {"7 quick", quick7, true},
        {"7 at the longest gap", std::vector<double>(7, 0.5), true},
        {"6 quick", quick6, false},
        {"20 slow", std::vector<double>(20, 0.625), false},
        {"6, then 6 after a pause", broken, false},
        {"6, then 7 after a pause", restarted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOverHome();
        const std::string line = TextOf(Panel("Version"));
        TapVersion(c.gaps);
        EXPECT_EQ(Ads::TakeTestSuiteRequest(), c.requested);
        EXPECT_EQ(TextOf(Panel("Version")), c.requested ? SettingsScreen::TestSuiteLabel : line);
        EXPECT_TRUE(SettingsScreen::IsOpen()) << "the line is not the dimmed area";
        EXPECT_FALSE(Popup::IsOpen());
        Relaunch();
    }
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
