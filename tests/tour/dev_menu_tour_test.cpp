// The player's tour of the development menu, as a tester would use it on a phone: the menu from
// "DEV", a glitched sheet pack forced and opened with its spotlights, a family completed, a
// mini-game launched, then a restart in the middle of a pack.
#ifndef NDEBUG

#include <string>

#include "cards/card_view.h"
#include "cards/glitch_spotlight.h"
#include "core/random_source.h"
#include "minigames/mini_game_host.h"
#include "platform/storage/disk.h"
#include "platform/system/log.h"
#include "platform/ui/text.h"
#include "screens/home/debug_menu.h"
#include "screens/home/home_screen.h"
#include "screens/home/pack_area.h"
#include "tour/tour_fixture.h"

namespace ZimbryCards::App::Tour {
namespace {

using namespace App::Testing;
using Core::Variant;

constexpr const char* Home = "Zone sûre/Colonne portrait/Accueil";
constexpr const char* Panel = "Fenêtres/Fenêtre/Panneau";

class DevMenuTour : public TourFixture {
protected:
    std::string HomePath(const std::string& path) { return std::string(Home) + "/" + path; }
    HomeScreen& Screen() { return *Need(Home).Get<HomeScreen>(); }
    PackArea& Stage() { return *Screen().Pack(); }
    std::string TextAt(const std::string& path) { return Need(path).Get<Text>()->GetText(); }
    // Waits like a player reading the screen, then taps.
    void TapAfterLooking(const std::string& path) {
        Wait(0.5);
        Tap(path);
        Frame();
    }
    // Opens the menu and takes those choices, one popup after the other.
    void Menu(std::initializer_list<const char*> choices) {
        TapAfterLooking(HomePath("DEV"));
        for (const char* choice : choices) TapAfterLooking(std::string(Panel) + "/" + choice);
    }
    // The same packs on every run, so the pictures can be compared.
    Core::SystemRandomSource packs{5};

    void WaitFor(const std::function<bool()>& done, double limit = 10) {
        for (double t = 0; !done(); t += Dt) {
            ASSERT_LT(t, limit) << "still waiting";
            Frame();
        }
    }
};

TEST_F(DevMenuTour, ForcesAGlitchedSheetCompletesAFamilyLaunchesAMiniGameAndRestarts) {
    LogCapture log;
    SeedWelcomeMark();
    ConnectGame();
    BootApp([this] { return GameSession::Load(true, Platform::Disk::Real(), &packs); });
    Wait(3);

    Menu({});
    Wait(0.5);  // the popup's entrance
    Shoot("dev_01_menu.png");
    TapAfterLooking(std::string(Panel) + "/Prochain paquet…");
    TapAfterLooking(std::string(Panel) + "/Paquet de planche (toutes pareilles)");
    Shoot("dev_02_finitions_planche.png");
    TapAfterLooking(std::string(Panel) + "/Glitchée");
    TapAfterLooking(std::string(Panel) + "/Au hasard, carte par carte");
    EXPECT_FALSE(Popup::IsOpen()) << "a glitched sheet asks no glitch question";
    EXPECT_EQ(TextAt(HomePath("Message/Texte")), "Prochain paquet : planche glitchée");
    Shoot("dev_03_planche_glitchee.png");

    // The forced pack: its announcement, then a spotlight for each glitched card turned.
    TapAfterLooking(HomePath("Ouvrir"));
    Wait(0.6);
    Shoot("dev_04_annonce_planche.png");
    WaitFor([this] { return !Stage().IsOpening(); });
    ASSERT_TRUE(Stage().Current() && Stage().Current()->Sheet() == Variant::Glitched);
    Wait(0.5);
    Shoot("dev_05_cartes.png");
    for (int i = 0; i < Stage().CardCount(); ++i) {
        Wait(0.5);
        Tap(Stage().Card(i)->GetNode());
        WaitFor([this] { return Find(std::string("Fenêtres/") + GlitchSpotlight::NodeName) != nullptr; });
        // Read, as a player does, until the invitation to tap shows.
        Wait(3);
        if (i == 0) Shoot("dev_06_projecteur.png");
        Tap(std::string("Fenêtres/") + GlitchSpotlight::NodeName);
        WaitFor([this] { return Find(std::string("Fenêtres/") + GlitchSpotlight::NodeName) == nullptr; });
    }
    Shoot("dev_07_planche_revelee.png");
    // Collected, then the chain opens the next pack by itself; the menu works over it.
    WaitFor([this] { return Stage().IsIdle(); });
    WaitFor([this] { return Stage().IsRevealing() && !Stage().IsOpening(); });

    Menu({"Compléter une famille (+ doublons)"});
    const std::string completed = TextAt(HomePath("Message/Texte"));
    EXPECT_NE(completed.find(" complétée"), std::string::npos) << completed;
    Shoot("dev_08_famille_completee.png");

    Menu({"Lancer un mini-jeu"});
    Wait(0.5);
    Shoot("dev_09_choix_mini_jeu.png");
    TapAfterLooking(std::string(Panel) + "/Chasse d'eau");
    ASSERT_TRUE(MiniGames::MiniGameHost::IsActive());
    Wait(1.5);
    Shoot("dev_10_mini_jeu.png");
    Tap("Fenêtres/Mini-jeu/Contenu/Passer");
    WaitFor([] { return !MiniGames::MiniGameHost::IsActive(); }, 15);
    Wait(1);

    // A restart in the middle of that pack: back to the idle pack and a new game.
    ASSERT_TRUE(Stage().IsRevealing());
    Tap(Stage().Card(0)->GetNode());
    Wait(0.5);
    Shoot("dev_11_avant_recommencer.png");
    Menu({"Recommencer la partie"});
    EXPECT_TRUE(Stage().IsIdle());
    EXPECT_EQ(TextAt(HomePath("Message/Texte")), DebugMenu::RestartToast);
    Wait(0.5);
    EXPECT_EQ(TextAt(HomePath("Registre/Pourcentage")), "0 %");
    Shoot("dev_12_nouvelle_partie.png");
    Wait(4);
    EXPECT_TRUE(Stage().IsIdle()) << "nothing of the old pack comes back";

    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace ZimbryCards::App::Tour

#endif
