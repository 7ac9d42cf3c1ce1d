// The player's tour of a first launch: the welcome screen in both palettes, a pick, "C'est parti",
// the home, then the settings: a theme switch and the sound.
//
// Until the home screen exists, the settings are opened the way its settings button will open them.
#include <string>

#include "audio/placeholder_audio.h"
#include "platform/system/app_info.h"
#include "platform/system/log.h"
#include "platform/ui/text.h"
#include "screens/onboarding/onboarding.h"
#include "tour/tour_fixture.h"

namespace ZimbryCards::App::Tour {
namespace {

using namespace App::Testing;

constexpr const char* Welcome = "Zone sûre/Colonne portrait/Bienvenue";
constexpr const char* Settings = "Fenêtres/Réglages/Panneau";

class WelcomeTour : public TourFixture {
protected:
    std::string TextAt(const std::string& path) { return Need(path).Get<Text>()->GetText(); }
    // Waits like a player reading the screen, then taps.
    void TapAfterLooking(const std::string& path) {
        Wait(0.5);
        Tap(path);
        Frame();
    }
};

TEST_F(WelcomeTour, FirstLaunchPicksAPaletteStartsAndChangesTheSettings) {
    LogCapture log;
    ConnectGame();
    BootApp();
    ASSERT_NE(Find(Welcome), nullptr) << "a fresh data folder opens on the welcome screen";
    EXPECT_EQ(TextAt(std::string(Welcome) + "/Indication"), Onboarding::HintFollowing);
    Wait(0.5);
    Shoot("bienvenue_clair.png");

    TapAfterLooking(std::string(Welcome) + "/Palettes/Sombre");
    EXPECT_EQ(&Palettes::Current(), &Palettes::Dark());
    EXPECT_EQ(TextAt(std::string(Welcome) + "/Indication"), Onboarding::HintChosen);
    Shoot("bienvenue_sombre.png");

    TapAfterLooking(std::string(Welcome) + "/C'est parti");
    EXPECT_EQ(Find(Welcome), nullptr);
    EXPECT_TRUE(Palettes::Chosen());
    // The simulated ads serve: no consent question comes up over the home.
    Wait(0.5);
    EXPECT_EQ(Ads::ProviderName(), "simulée");
    Shoot("accueil_apres_bienvenue.png");
    if (Popup::IsOpen()) {
        // Until the home screen shows the start-up message itself, a stand-in popup carries it.
        EXPECT_EQ(TextAt("Fenêtres/Fenêtre/Panneau/Texte"), "Zimbry Cards") << "only the start-up message";
        TapAfterLooking("Fenêtres/Fenêtre/Panneau/OK");
    }
    EXPECT_FALSE(Popup::IsOpen());

    SettingsScreen::Open(Overlay());
    Wait(0.5);
    EXPECT_EQ(TextAt(std::string(Settings) + "/Version"), "Zimbry Cards · version " + Platform::AppVersion() + " · pubs simulée");
    Shoot("reglages_sombre.png");

    TapAfterLooking(std::string(Settings) + "/Palettes/Clair");
    EXPECT_EQ(&Palettes::Current(), &Palettes::Light());
    ASSERT_TRUE(SettingsScreen::IsOpen()) << "the settings come back over the rebuilt canvas";
    TapAfterLooking(std::string(Settings) + "/Sons activés");
    EXPECT_TRUE(PlaceholderAudio::Muted());
    EXPECT_EQ(TextAt(std::string(Settings) + "/Sons activés/Texte"), "Sons coupés");
    Shoot("reglages_clair.png");

    TapAfterLooking(std::string(Settings) + "/Fermer");
    EXPECT_FALSE(SettingsScreen::IsOpen());
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace ZimbryCards::App::Tour
