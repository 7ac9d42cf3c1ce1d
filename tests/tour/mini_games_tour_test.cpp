// The player's tour of the mini-games on a phone-shaped screen (1080 x 2400, 120 pixels of notch at
// the top): each of the four games is launched once through the host over the real application,
// played by taps on what the screen shows, and pictured mid-play and at its result.
//
// Until the home screen exists, the tour starts each game the way the home screen will: the game
// is made pending, then the host plays it on the overlay layer.
#include <cmath>
#include <string>

#include "app/game_session.h"
#include "minigames/mini_game_base.h"
#include "minigames/mini_game_host.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "platform/ui/text.h"
#include "tour/tour_fixture.h"

namespace ZimbryCards::App::MiniGames::Tour {
namespace {

using namespace App::Testing;
using Core::MiniGame;

class MiniGamesTour : public TourFixture {
protected:
    void SetUp() override {
        TourFixture::SetUp();
        // Not a tour of the welcome screen.
        SeedWelcomeMark();
        MiniGameHost::ResetStatics();
        // The same zones, gaps and poses on every run, so the pictures can be compared.
        Platform::Random::Seed(22);
        // The home screen is not built yet: an empty column stands in for it.
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        BootApp();
    }
    void TearDown() override {
        MiniGameHost::ResetStatics();
        Platform::Random::Reset();
        TourFixture::TearDown();
    }

    // Nodes of the running game's view.
    Node* InGame(const std::string& path) { return Find("Fenêtres/Mini-jeu/Contenu/" + path); }
    Node& NeedInGame(const std::string& path) { return Need("Fenêtres/Mini-jeu/Contenu/" + path); }
    MiniGameBase* Game() {
        Node* area = InGame("Zone de jeu");
        return area ? area->Get<MiniGameBase>() : nullptr;
    }
    // The big centre label, the view's last one.
    std::string BigLabel() {
        const Node* content = Find("Fenêtres/Mini-jeu/Contenu");
        return content ? content->Child(6)->Get<Text>()->GetText() : "";
    }

public:
    // What a player does in each game, looking at the screen; one frame.
    void PlayCushion() {
        const Rect cursor = ScreenRect(NeedInGame("Zone de jeu/Barre/Curseur"));
        const Rect zone = ScreenRect(NeedInGame("Zone de jeu/Barre/Zone parfaite"));
        const float x = cursor.Center().x;
        if (x > zone.x + 4 && x < zone.x + zone.width - 4)
            Tap(NeedInGame("Zone de jeu/Coussin"));
        else
            Frame();
    }
    void PlayFlush() {
        const Node& ring = NeedInGame("Zone de jeu/Anneau");
        const float scale = ring.ActiveInHierarchy() ? ring.LocalScale().x : 3;
        if (scale > 1.5f) ringAway = true;
        if (ringAway && scale <= 1.04f) {
            ringAway = false;
            Tap(NeedInGame("Zone de jeu/Cuvette"));
        } else {
            Frame();
        }
    }
    void PlayJet() {
        const Node& area = NeedInGame("Zone de jeu");
        const Rect player = ScreenRect(NeedInGame("Zone de jeu/Péteur"));
        float target = ScreenRect(area).Center().y;
        float nearest = 1e9f;
        // The next gap: between the halves of the first column still ahead of the player's left edge.
        for (const Node* lower : area.Children()) {
            if (lower->Name() != "Colonne basse" || !lower->ActiveSelf()) continue;
            const Rect r = ScreenRect(*lower);
            if (r.x + r.width < player.x || r.x >= nearest) continue;
            for (const Node* upper : area.Children())
                if (upper->Name() == "Colonne haute" && std::abs(ScreenRect(*upper).x - r.x) < 1) {
                    nearest = r.x;
                    target = (r.y + r.height + ScreenRect(*upper).y) / 2;
                }
        }
        if (player.Center().y < target - 60 && !falling) {
            Tap(area);
            falling = true;
        } else {
            const float y = player.Center().y;
            falling = y > lastY;  // rising: wait for the top of the puff
            lastY = y;
            Frame();
        }
    }
    void PlayAura() {
        if (++auraFrames % 8 == 0)
            Tap(NeedInGame("Zone de jeu/Pose"));
        else
            Frame();
    }

protected:
    // Launches the game as the home screen will, plays it, and pictures it; the energy it paid.
    int Tour(MiniGame game, const std::string& name, void (MiniGamesTour::*play)()) {
        Session().Game().ForcePendingMiniGame(Session().Player(), game);
        const int before = Session().Player().Energy().Current();
        bool done = false;
        MiniGameHost::Play(Overlay(), Session(), game, [&done] { done = true; });
        EXPECT_TRUE(MiniGameHost::IsActive());
        for (int i = 0; i < 120 && !(Game() && Game()->Running()); ++i) Frame();
        EXPECT_TRUE(Game() && Game()->Running()) << name << " never started";
        double played = 0;
        bool shot = false;
        while (Game() && Game()->Running()) {
            (this->*play)();
            played += Dt;
            if (!shot && played >= 1.0) {
                Shoot("minijeu_" + name + "_jeu.png");
                shot = true;
            }
        }
        EXPECT_TRUE(shot) << name << " ended before the mid-play picture";
        for (int i = 0; i < 60 && BigLabel().empty(); ++i) Frame();
        for (int i = 0; i < 24; ++i) Frame();  // the result's pop
        Shoot("minijeu_" + name + "_resultat.png");
        const std::string result = BigLabel();
        for (int i = 0; i < 240 && !done; ++i) Frame();
        EXPECT_TRUE(done) << name;
        EXPECT_FALSE(MiniGameHost::IsActive());
        EXPECT_FALSE(Session().Player().PendingMiniGame());
        const int paid = Session().Player().Energy().Current() - before;
        // Appended, not "+" + string: GCC 12 warns of a false overlap on that form in release.
        std::string expected = "+";
        expected += std::to_string(paid) + " énergie";
        EXPECT_EQ(result, expected) << name;
        return paid;
    }

    bool ringAway = false, falling = false;
    float lastY = 0;
    int auraFrames = 0;
};

TEST_F(MiniGamesTour, EachGameOnceThroughTheHost) {
    LogCapture log;
    // A good player earns more than the minimum of 5 in every game.
    EXPECT_GT(Tour(MiniGame::CushionFart, "coussin", &MiniGamesTour::PlayCushion), 5);
    EXPECT_GT(Tour(MiniGame::Flush, "chasse", &MiniGamesTour::PlayFlush), 5);
    EXPECT_GT(Tour(MiniGame::FartJet, "prout", &MiniGamesTour::PlayJet), 5);
    EXPECT_GT(Tour(MiniGame::AuraBattle, "aura", &MiniGamesTour::PlayAura), 5);
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace ZimbryCards::App::MiniGames::Tour
