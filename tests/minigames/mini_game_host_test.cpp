/*
 * Plays mini-games through MiniGameHost inside a booted headless application and checks what the
 * player sees, earns and has saved. The fixture boots the application on a fresh data folder,
 * scripts the games' random draws and records the events it receives. The tests then step frames
 * until a phase of the run is reached, tap at screen points and read the labels back from the
 * scene. Expected durations are sums of phase lengths, with a few frames of tolerance. The last
 * test builds the game components directly, with no run around them.
 */
#include "minigames/mini_game_host.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "core/base/format.h"
#include "formats/save_game.h"
#include "minigames/aura_battle_game.h"
#include "minigames/cushion_fart_game.h"
#include "minigames/fart_jet_game.h"
#include "minigames/flush_game.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/scripted_random.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::MiniGames::Testing {
namespace {

namespace fs = std::filesystem;
using namespace App::Testing;
using Core::MiniGame;
using ZimbryCards::Testing::ScriptedRandom;

// Binary mode keeps the bytes as they are, so a save can be compared exactly. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The real application on a headless 1080 x 1920 screen, with no home screen, frames of 1/64 s,
// the French culture, a fixed clock and the games' draws scripted.
class HostTest : public ::testing::Test {
protected:
    // A power of two, so adding up frames in a double is exact: 16 frames are 0.25 s with no
    // drift.
    static constexpr double Dt = 1.0 / 64;

    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side, and the counter separates
        // tests within one process, so no two share a save.
        root = fs::temp_directory_path() / ("zc_minigame_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(root);
        DataFolder::SetRoot(root.string());
        ResetInterfaceStatics();
        // The query reads phoneDark when it is asked, so a test changes the phone's theme just by
        // flipping the member. TearDown removes it because it captures the fixture.
        Palettes::SetSystemQuery([this] { return phoneDark; });
        Palettes::MarkWelcomed();
        Time::SetFixedUtcNow(Core::UtcTime::FromCivil(2025, 3, 1, 10));
        // Kept so that TearDown can put back the culture that was current before the French one.
        culture = Core::Culture::Current();
        Core::Culture::SetCurrent(Core::Culture::French());
        MiniGameHost::ResetStatics();
        MiniGameBase::UseRandomSource(&random);
        // Set before Boot, with an empty function, so that booting builds no home screen over
        // which the tests would have to work.
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        GameEvents::MiniGameOffered.Subscribe([this](MiniGame g) { offered.push_back(g); });
        GameEvents::EnergyGained.Subscribe([this](int n) { energy.push_back(n); });
        GameEvents::MiniGameSound.Subscribe([this](const std::string& s) { sounds.push_back(s); });
        host = std::make_unique<HeadlessHost>(1080, 1920);
        ZimbryApp::Boot(*host);
        Frame();
    }
    void TearDown() override {
        // The application goes first, while the data folder, the clock and the scripted draws it
        // may use are still in place.
        host.reset();
        MiniGameHost::ResetStatics();
        ResetInterfaceStatics();
        Palettes::SetSystemQuery(nullptr);
        Preferences::Reset();
        DataFolder::Reset();
        Time::Reset();
        Core::Culture::SetCurrent(culture);
        fs::remove_all(root);
        // A test must script no more draws than its games take: one left over fails it here, even
        // when its own checks passed.
        EXPECT_TRUE(random.Done()) << random.Left() << " scripted draws left";
    }

    GameSession& Session() { return ZimbryApp::Instance()->Session(); }
    Node& Overlay() { return *host->GetScene().Find("Zimbry Cards/Interface/Fenêtres"); }
    // Makes the game pending, then plays it.
    void Launch(MiniGame game) {
        Session().Game().ForcePendingMiniGame(Session().Player(), game);
        Play(game);
    }
    void Play(MiniGame game) {
        // The callback notes the host's state at the moment it is called. Both flags start as
        // true, so a test expecting false also fails if the callback never comes.
        MiniGameHost::Play(Overlay(), Session(), game, [this] {
            ++done;
            activeWhenDone = MiniGameHost::IsActive();
            viewWhenDone = View() != nullptr;
        });
    }
    // Looked up again on each call, because the view comes and goes with the run. It is null
    // outside a run, and Content and the label helpers dereference it unchecked, so they need a
    // view on screen.
    Node* View() { return host->GetScene().Find("Zimbry Cards/Interface/Fenêtres/Mini-jeu"); }
    Node& Content() { return *View()->Find("Contenu"); }
    MiniGameBase* Game() {
        Node* view = View();
        Node* area = view ? view->Find("Contenu/Zone de jeu") : nullptr;
        return area ? area->Get<MiniGameBase>() : nullptr;
    }
    // The labels of the view: 0 title, 1 instruction, 4 bonus, 6 the big label.
    Text& Label(size_t i) { return *Content().Child(i)->Get<Text>(); }
    Text& Big() { return Label(6); }
    float Fill() { return Content().Find("Temps/Temps restant")->Get<Image>()->FillAmount(); }

public:
    // Reaching a phase of the run (also from cases of a table).
    void Frame() { host->Step(Dt); }
    void Run(double seconds) {
        // Rounds up to whole frames: 0.4 s is 25.6 frames, so 26 are run. The small margin avoids
        // one more frame when the limit is a hair above a multiple of Dt.
        for (double t = 0; t < seconds - 1e-9; t += Dt) Frame();
    }
    // Frames until the condition holds; fails after a minute of frames.
    template <class F>
    void Until(F condition) {
        // The condition is tested before each frame, so one that already holds costs no time.
        // Giving up records a failure but does not stop the test, which goes on from there.
        for (int i = 0; i < 64 * 60; ++i) {
            if (condition()) return;
            Frame();
        }
        ADD_FAILURE() << "condition never met";
    }
    void UntilPlaying() {
        Until([this] { return Game() && Game()->Running(); });
    }
    // Until the big label shows the result.
    void UntilResult() {
        // Both outcomes are recognised by their text: a skip reads "Passé" and a payment starts
        // with '+', even "+0 énergie". The count-in's "Prêt ?" and the empty label during play
        // match neither.
        Until([this] {
            if (!View()) return false;
            const std::string& text = Big().GetText();
            return text == "Passé" || (!text.empty() && text[0] == '+');
        });
    }
    void UntilIdle() {
        Until([] { return !MiniGameHost::IsActive(); });
    }

protected:
    // Built from two opposite corners, which is enough as long as the node is not rotated.
    static Rect ScreenRect(const Node& node) {
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min()), b = node.Transform().TransformPoint(local.Max());
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // Press and release are both sent before a single frame runs, so each tap also moves the clock
    // on by Dt.
    void TapAt(Vec2 screen) {
        host->PointerDown(screen);
        host->PointerUp(screen);
        Frame();
    }
    void TapSkip() { TapAt(ScreenRect(*Content().Find("Passer")).Center()); }
    void TapArea(Vec2 local) { TapAt(Content().Find("Zone de jeu")->Transform().TransformPoint(local)); }
    fs::path SaveFile() const { return root / "sauvegarde.json"; }
    // Compares the file with a fresh serialisation of the player, so any change made after the
    // last commit shows up as a difference.
    bool SavedAsInMemory() { return ReadFile(SaveFile()) == Core::SaveGame::Save(Session().Player()); }
    int EnergyNow() { return Session().Player().Energy().Current(); }

    fs::path root;
    bool phoneDark = false;
    Core::Culture culture;
    ScriptedRandom random;
    std::unique_ptr<HeadlessHost> host;
    std::vector<MiniGame> offered;
    std::vector<int> energy;
    std::vector<std::string> sounds;
    int done = 0;
    bool activeWhenDone = true, viewWhenDone = true;
};

TEST_F(HostTest, ARunPlayedToItsEndWithoutAGoodActionPaysTheMinimum) {
    random.D(0.5);
    // A popup already open stays out of reach under the view.
    Popup::Show(Overlay(), "Dessous", "", nullptr, {Popup::Choice("OK")});
    Run(0.5);
    // Taken before the launch, to aim later at a button that the view will be covering.
    const Vec2 popupButton = ScreenRect(*Overlay().Find("Fenêtre/Panneau/OK")).Center();

    const double start = host->Now();
    Launch(MiniGame::CushionFart);
    EXPECT_TRUE(MiniGameHost::IsActive());
    EXPECT_EQ(offered, std::vector<MiniGame>{MiniGame::CushionFart});
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Label(0).GetText(), "Coussin péteur");
    EXPECT_EQ(Label(1).GetText(), "Touche l'écran quand le curseur est dans la zone verte");
    // No frame has run since the launch, so this is the view's starting state: transparent and
    // 1100 units aside, more than the 1080 width of the screen.
    EXPECT_EQ(View()->Transform().AnchoredPosition(), (Vec2{1100, 0}));
    EXPECT_EQ(View()->Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Fill(), 1);

    Run(0.25);
    EXPECT_EQ(View()->Transform().AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(View()->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(Big().GetText(), "Prêt ?");
    EXPECT_EQ(Big().GetColor(), Ui::Ink());
    EXPECT_EQ(sounds, std::vector<std::string>{"pret"});

    // Tapped during the count-in. The popup still being open further down shows that the view kept
    // the press from reaching its button.
    TapAt(popupButton);
    UntilPlaying();
    // Entrance and count-in take 1.15 s together. The 10 s of play come on top, which puts the
    // result at about 11.15 s.
    EXPECT_NEAR(host->Now() - start, 0.25 + 0.3 + 0.6, 2 * Dt);
    EXPECT_EQ(Big().GetText(), "");
    EXPECT_GT(Fill(), 0.99f);
    EXPECT_TRUE(Popup::IsOpen());

    UntilResult();
    const double result = host->Now();
    EXPECT_NEAR(result - start, 1.15 + 10, 3 * Dt);
    EXPECT_EQ(Big().GetText(), "+5 énergie");
    EXPECT_EQ(Big().GetColor(), Ui::Accent());
    EXPECT_EQ(energy, std::vector<int>{5});
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(Label(4).GetText(), "");
    EXPECT_FALSE(Session().Player().PendingMiniGame());
    EXPECT_TRUE(SavedAsInMemory());
    // The reward is paid and saved as soon as the result shows, while the run still has its
    // closing wait and exit to go through.
    EXPECT_TRUE(MiniGameHost::IsActive());

    UntilIdle();
    EXPECT_NEAR(host->Now() - result, 0.35 + 1.1 + 0.25, 3 * Dt);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(activeWhenDone);
    EXPECT_FALSE(viewWhenDone);
    // One more second, to catch a callback called twice or a game offered again.
    Run(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(offered.size(), 1u);
}

TEST_F(HostTest, TheTimerBarAndTheBonusFollowThePlay) {
    Launch(MiniGame::Flush);
    UntilPlaying();
    FlushGame& flush = *static_cast<FlushGame*>(Game());
    std::vector<std::string> bonus;
    for (int beat = 0; beat < 5; ++beat) {
        // The small margin absorbs float rounding in the elapsed time, which could otherwise make
        // the wait one frame too long.
        Until([&] { return flush.Elapsed() >= FlushGame::BeatTime(beat) - 1e-4f; });
        // Read before the tap, so entry n shows the bonus earned by n taps: the first is empty,
        // and the sixth, after the loop, shows all five.
        bonus.push_back(Label(4).GetText());
        Frame();
        // The bar shows what was left after the game's last step.
        EXPECT_NEAR(Fill(), flush.Remaining() / 7.35f, 0.01f);
        TapArea({0, 0});
    }
    Frame();
    bonus.push_back(Label(4).GetText());
    EXPECT_EQ(bonus, (std::vector<std::string>{"", "Bonus : +1 énergie", "Bonus : +2 énergie", "Bonus : +3 énergie",
                                               "Bonus : +4 énergie", "Bonus : +5 énergie"}));
    UntilResult();
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(Label(4).GetText(), "Bonus : +5 énergie");
    // Score 1 pays the top of the range, plus the capped bonus.
    EXPECT_EQ(Big().GetText(), "+15 énergie");
    EXPECT_EQ(energy, std::vector<int>{15});
    UntilIdle();
}

TEST_F(HostTest, SkippingDuringTheCountInPlaysNothing) {
    random.D(0.5);
    const int before = EnergyNow();
    Launch(MiniGame::CushionFart);
    // Half a second is well inside the 1.15 s before play starts. The scripted draw is used all
    // the same, since building the game already takes it.
    Run(0.5);
    TapSkip();
    UntilResult();
    const double result = host->Now();
    EXPECT_EQ(Big().GetText(), "Passé");
    EXPECT_EQ(Game()->Elapsed(), 0);
    EXPECT_FALSE(Game()->Running());
    EXPECT_TRUE(energy.empty());
    EXPECT_EQ(EnergyNow(), before);
    EXPECT_FALSE(Session().Player().PendingMiniGame());
    EXPECT_TRUE(SavedAsInMemory());
    UntilIdle();
    // After a skip the middle wait is 0.4 s where a full result has 1.1 s, so the run closes after
    // 1 s and not 1.7 s.
    EXPECT_NEAR(host->Now() - result, 0.35 + 0.4 + 0.25, 3 * Dt);
    EXPECT_EQ(done, 1);
}

TEST_F(HostTest, SkippingDuringPlayEndsTheLoopAtItsNextStep) {
    random.D(0.5);
    const int before = EnergyNow();
    Launch(MiniGame::CushionFart);
    UntilPlaying();
    Run(2);
    const float played = Game()->Elapsed();
    TapSkip();
    EXPECT_FALSE(Game()->Running());
    // TapSkip ran a frame, yet the elapsed time has not moved: the game takes no further step once
    // the skip is received.
    EXPECT_EQ(Game()->Elapsed(), played);
    UntilResult();
    EXPECT_EQ(Big().GetText(), "Passé");
    EXPECT_TRUE(energy.empty());
    EXPECT_EQ(EnergyNow(), before);
    EXPECT_FALSE(Session().Player().PendingMiniGame());
    UntilIdle();
    EXPECT_EQ(done, 1);
}

TEST_F(HostTest, SkippingDuringTheResultOnlyShortensTheWait) {
    random.D(0.5);
    Launch(MiniGame::CushionFart);
    UntilResult();
    const double result = host->Now();
    // Seven frames, about 0.11 s, so the skip lands within the first 0.35 s of the result. The
    // reward was already paid and must stay at one payment.
    Run(0.1);
    TapSkip();
    EXPECT_EQ(Big().GetText(), "+5 énergie");
    UntilIdle();
    EXPECT_NEAR(host->Now() - result, 0.35 + 0.4 + 0.25, 3 * Dt);
    EXPECT_EQ(energy, std::vector<int>{5});
    EXPECT_EQ(done, 1);
}

TEST_F(HostTest, ASecondPlayWhileActiveIsIgnored) {
    random.D(0.5);
    Launch(MiniGame::CushionFart);
    int second = 0;
    // Calls the host directly, because Launch would also replace the pending game. The refused
    // call drops its callback: second stays 0 even after the first run ends.
    MiniGameHost::Play(Overlay(), Session(), MiniGame::Flush, [&] { ++second; });
    EXPECT_EQ(offered.size(), 1u);
    int views = 0;
    for (const Node* child : Overlay().Children()) views += child->Name() == "Mini-jeu";
    EXPECT_EQ(views, 1);
    EXPECT_NE(dynamic_cast<CushionFartGame*>(Game()), nullptr);
    UntilIdle();
    Run(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(energy, std::vector<int>{5});
}

TEST_F(HostTest, WithNoPendingGameTheResultPaysNothingButStillCommits) {
    random.D(0.5);
    int changed = 0;
    Session().SubscribeChanged([&] { ++changed; });
    // Play without Launch, so nothing is pending. The energy event still fires, with 0, and the
    // session reports one change.
    Play(MiniGame::CushionFart);
    UntilResult();
    EXPECT_EQ(Big().GetText(), "+0 énergie");
    EXPECT_EQ(energy, std::vector<int>{0});
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(SavedAsInMemory());
    UntilIdle();
    EXPECT_EQ(done, 1);
}

// A phone theme change rebuilds the canvas under the run: whatever it had settled stays, nothing
// is settled twice, the host is free at once and the dead screen's callback is never called.
TEST_F(HostTest, ACanvasRebuildAbandonsTheRun) {
    // The order matters: the last case must leave its game pending, because the replay after the
    // loop relies on it.
    const struct {
        const char* when;
        std::function<void(HostTest&)> reach;
        bool settled;
    } cases[] = {
        {"result", [](HostTest& t) { t.UntilResult(); t.Run(0.5); }, true},
        {"count-in", [](HostTest& t) { t.Run(0.4); }, false},
        {"play", [](HostTest& t) { t.UntilPlaying(); t.Run(1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        random.D(0.5);
        done = 0;
        energy.clear();
        Launch(MiniGame::CushionFart);
        c.reach(*this);
        // Read after the phase is reached, so in the "result" case it already includes the reward,
        // and the rebuild must neither add to it nor take it back.
        const int before = EnergyNow();
        LogCapture log;
        phoneDark = !phoneDark;
        // The flipped theme takes effect when the application gets the focus and runs a frame, as
        // on a return from the phone's settings.
        host->SendFocus(true);
        Frame();
        EXPECT_FALSE(MiniGameHost::IsActive());
        EXPECT_EQ(View(), nullptr);
        EXPECT_EQ(Session().Player().PendingMiniGame().has_value(), !c.settled);
        EXPECT_EQ(EnergyNow(), before);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mini-jeu interrompu"));
        // Longer than a whole run, which takes about 1.15 + 10 + 1.7 = 12.85 s, so anything left
        // of the abandoned one would have had time to pay or call back.
        Run(15);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(energy.size(), c.settled ? 1u : 0u);
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
    }
    // The game still pending is offered again, on the new overlay, and runs to its end.
    random.D(0.5);
    ASSERT_TRUE(Session().Player().PendingMiniGame());
    Play(MiniGame::CushionFart);
    ASSERT_NE(View(), nullptr);
    UntilIdle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(energy, std::vector<int>{5});
}

TEST_F(HostTest, AFailedCommitIsLoggedAndTheRunStillEnds) {
    random.D(0.5);
    const int before = EnergyNow();
    // A folder with something in it takes the name of the save's temporary file, so that file
    // cannot be opened for writing.
    fs::create_directories(SaveFile().string() + ".tmp/blocked");  // the save cannot be written
    LogCapture log;
    Launch(MiniGame::CushionFart);
    UntilResult();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde impossible (mini-jeu)"));
    EXPECT_EQ(Big().GetText(), "+5 énergie");
    // The reward stands in memory although the save failed, and the game is no longer pending, so
    // it cannot be paid a second time.
    EXPECT_EQ(EnergyNow(), before + 5);
    EXPECT_FALSE(Session().Player().PendingMiniGame());
    UntilIdle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(MiniGameHost::IsActive());

    // The next commit writes what the failed one could not.
    fs::remove_all(SaveFile().string() + ".tmp");
    Session().Commit();
    EXPECT_TRUE(SavedAsInMemory());
}

// On a half-size screen a canvas unit is half a pixel: a press is still read at its area point.
TEST_F(HostTest, TapsAreReadInAreaUnitsOnAScaledScreen) {
    // The application booted by SetUp is taken down before its statics are reset, then booted
    // again on the smaller screen, with the home screen left out once more.
    host.reset();
    ZimbryApp::ResetStatics();
    ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
    host = std::make_unique<HeadlessHost>(540, 1200);
    ZimbryApp::Boot(*host);
    Frame();
    random.D(0.9).D(0.5).D(0.5).I(5, 0);  // a simple pose at (0, 15)
    random.D(0.9).D(0.5).D(0.5).I(5, 1);  // and the next one
    Launch(MiniGame::AuraBattle);
    UntilPlaying();
    auto& aura = *static_cast<AuraBattleGame*>(Game());
    ASSERT_EQ(aura.PoseCenter(), (Vec2{0, 15}));
    // The area's centre is 150 units below the screen's: (540, 1050) units, (270, 525) pixels.
    TapAt({270 + 75, 525 + 7.5f});  // 150 units to the right of the pose: out of its reach
    EXPECT_EQ(aura.PlayerAura(), 0);
    TapAt({270 + 65, 525 + 7.5f});  // 130 units
    EXPECT_EQ(aura.PlayerAura(), 10);
    // Ends the game here, so that it does not go on to need poses beyond the two scripted.
    aura.Abort();
    UntilIdle();
}

TEST_F(HostTest, EachGameHasItsComponent) {
    const struct {
        MiniGame game;
        std::string title;
        std::function<bool(MiniGameBase*)> is;
    } cases[] = {
        {MiniGame::CushionFart, "Coussin péteur", [](MiniGameBase* g) { return dynamic_cast<CushionFartGame*>(g); }},
        {MiniGame::Flush, "Chasse d'eau", [](MiniGameBase* g) { return dynamic_cast<FlushGame*>(g); }},
        {MiniGame::FartJet, "Prout propulsé", [](MiniGameBase* g) { return dynamic_cast<FartJetGame*>(g); }},
        {MiniGame::AuraBattle, "Battle d'aura", [](MiniGameBase* g) { return dynamic_cast<AuraBattleGame*>(g); }},
        {static_cast<MiniGame>(9), "Coussin péteur", [](MiniGameBase* g) { return dynamic_cast<CushionFartGame*>(g); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Building draws the first zone or pose; the fart-jet draws only when a column comes.
        if (c.title == "Coussin péteur") random.D(0.5);
        if (c.game == MiniGame::AuraBattle) random.D(0.9).D(0.5).D(0.5).I(5, 0);
        Node& area = Ui::At(Ui::Node("Zone de jeu", Overlay()), {0.5f, 0.5f}, {0, 0}, MiniGameBase::AreaSize);
        MiniGameBase& game = MiniGameHost::Create(c.game, area);
        EXPECT_TRUE(c.is(&game));
        EXPECT_EQ(game.Title(), c.title);
        EXPECT_EQ(&game.GetNode(), &area);
        ASSERT_NE(area.GetGraphic(), nullptr);
        // The area's graphic is fully transparent but still a raycast target: it shows nothing,
        // yet lets presses anywhere on the area reach the game.
        EXPECT_TRUE(area.GetGraphic()->RaycastTarget());
        EXPECT_EQ(area.GetGraphic()->GetColor(), Platform::Color::Clear());
        EXPECT_FALSE(game.Running());
        area.Destroy();
    }
}

}  // namespace
}  // namespace ZimbryCards::App::MiniGames::Testing
