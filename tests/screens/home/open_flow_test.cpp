// The open action and the after-pack chain on the real game: which case wins, series popups,
// the pending mini-game, the pauses between packs, the end toast and the save before the cards.
#include "screens/home/home_fixture.h"

#include "events/game_events.h"
#include "cards/glitch_spotlight.h"
#include "formats/save_game.h"
#include "minigames/mini_game_host.h"
#include "screens/collection/collection_screen.h"
#include "platform/system/log.h"
#include "ui/popup.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::MiniGame;
using Core::UtcTime;

// A mini-game host that notes its games and keeps their completion for the test to call.
struct FakeHost {
    // One entry per game started: its displayed name, then the name of the overlay it was given.
    Journal played;
    std::function<void()> onDone;
    // Set by the test only. Starting a game does not raise it, so a test decides on its own
    // whether the home screen counts as covered.
    bool active = false;

    // The connections keep a pointer to this object, so it has to live as long as the home screen
    // may use them. The tests create it before they boot.
    void Connect() {
        HomeScreen::Connect().playMiniGame = [this](Node& overlay, GameSession&, MiniGame game,
                                                    std::function<void()> done) {
            played.push_back(Ui::MiniGameName(game) + " " + overlay.Name());
            onDone = std::move(done);
        };
        HomeScreen::Connect().miniGameActive = [this] { return active; };
    }
    // Empties onDone before the call, because the completion carries the flow on and may start
    // another game, which stores a new one. Calling Finish again without a new game does nothing.
    void Finish() {
        auto done = std::move(onDone);
        onDone = nullptr;
        if (done) done();
    }
};

class OpenFlowTest : public HomeTest {
protected:
    // Times at which the stage raised Finished, once subscribed.
    void RecordFinished() {
        // Notes the time of the frames, not the game clock, so the pauses between packs can be
        // compared with the screen's constants. It listens to the current stage; a rebuild makes a
        // new one.
        Stage().Finished.Subscribe([this](const Core::PackResult&) { finished.push_back(host->Now()); });
    }
    bool Opening() { return Stage().IsOpening(); }
    // A plain pack opened with the open button, all its cards turned.
    void OpenAndRevealAll() {
        // The draws have to be queued before the tap, since the pack is drawn as it opens.
        QueuePack();
        Tap(Must("Ouvrir"));
        RevealAll();
    }

    std::vector<double> finished;
};

// Covers the screen in each of six ways and asks for a pack directly. None of them may start the
// pending game, queue another popup, draw a card or spend energy.
TEST_F(OpenFlowTest, ACoveredHomeScreenIgnoresTheOpenAction) {
    FakeHost games;
    games.Connect();
    // The lambdas read these by reference, so changing a flag is enough to open or close a screen
    // as far as the home screen can tell.
    bool collection = false, showcase = false, alchemy = false, settings = false;
    HomeScreen::Connect().collectionOpen = [&] { return collection; };
    HomeScreen::Connect().showcaseOpen = [&] { return showcase; };
    HomeScreen::Connect().alchemyOpen = [&] { return alchemy; };
    HomeScreen::Connect().settingsOpen = [&] { return settings; };
    Boot();
    // Even a pending mini-game waits while something covers the screen.
    Player().SetPendingMiniGame(MiniGame::Flush);
    struct Cover {
        const char* what;
        std::function<void(bool)> set;
    };
    // The popup is the one real cover here: it is shown and then closed through its button, while
    // the others only flip a flag. Each entry is undone before the next, so exactly one applies at
    // a time.
    const Cover covers[] = {
        {"mini-game", [&](bool on) { games.active = on; }},
        {"popup", [&](bool on) {
             if (on) Popup::Show(*Home().Overlay(), "Ouvert", "", nullptr, {Popup::Choice("OK", nullptr, true, true)});
             else TapChoice("OK");
         }},
        {"collection", [&](bool on) { collection = on; }},
        {"showcase", [&](bool on) { showcase = on; }},
        {"alchemy", [&](bool on) { alchemy = on; }},
        {"settings", [&](bool on) { settings = on; }},
    };
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.what);
        c.set(true);
        Home().OnOpen();
        Step();
        EXPECT_TRUE(games.played.empty());
        // In the popup's turn this means that the action put no second one behind it.
        EXPECT_EQ(Popup::QueuedCount(), 0u);
        c.set(false);
    }
    EXPECT_TRUE(Stage().IsIdle());
    EXPECT_EQ(Player().Energy().Current(), 100);
    EXPECT_EQ(random->Calls(), 0);

    // Uncovered, the pending mini-game is played before anything else.
    Home().OnOpen();
    // The fake does not call the completion by itself, so the flow stays with the game and the
    // stage is still idle afterwards.
    EXPECT_EQ(games.played, Journal{"Chasse d'eau Fenêtres"});
    EXPECT_TRUE(Stage().IsIdle());
}

// Checks the order inside the open action: with cards still face down, a pending game is started
// first and the hint to turn them is not shown.
TEST_F(OpenFlowTest, APendingMiniGameComesBeforeTheCardsOnTheStage) {
    FakeHost games;
    games.Connect();
    Boot();
    QueuePack();
    Tap(Must("Ouvrir"));
    WaitUntil([this] { return !Opening(); });
    // Fatal, since the rest of the test makes sense only with cards waiting face down on the
    // stage.
    ASSERT_TRUE(Stage().IsRevealing());

    Player().SetPendingMiniGame(MiniGame::FartJet);
    Wait(0.4);
    Tap(Must("Ouvrir"));
    EXPECT_EQ(games.played.size(), 1u);
    EXPECT_NE(Home().ToastText(), HomeScreen::RevealFirstToast);

    // Its completion continues the flow: after the pause the stage still has cards face down, so
    // nothing opens.
    Player().SetPendingMiniGame(std::nullopt);
    // The pending game was cleared just before, as a real host would have settled it. Otherwise
    // the continued flow would find the same game again.
    games.Finish();
    Wait(1);
    EXPECT_TRUE(Stage().IsRevealing());
    // 100 - 10: the first pack alone was paid for.
    EXPECT_EQ(Player().Energy().Current(), 90);
}

// A player may have a game pending in a build that cannot play it. The game must not block the
// packs, and must not be lost from the player's state either.
TEST_F(OpenFlowTest, WithoutTheMiniGameHostAPendingGameIsSkippedAndStaysPending) {
    HomeScreen::Connect().playMiniGame = nullptr;
    HomeScreen::Connect().miniGameActive = nullptr;
    Boot();
    Player().SetPendingMiniGame(MiniGame::AuraBattle);
    QueuePack();
    Tap(Must("Ouvrir"));
    EXPECT_TRUE(Opening());
    EXPECT_EQ(Player().PendingMiniGame(), MiniGame::AuraBattle);
    RevealAll();
    // Subscribed before the collection can end, or the event would be missed and the wait below
    // would never see it.
    RecordFinished();
    WaitUntil([this] { return !finished.empty(); });
    // The chain skips the game too and opens the next pack.
    QueuePack();
    // WaitUntil returns the time it waited. It starts on the frame of the collection's end, so the
    // result is the pause itself, to within one frame.
    EXPECT_NEAR(WaitUntil([this] { return Opening(); }), HomeScreen::AutoOpenPause, Frame);
    EXPECT_EQ(Player().PendingMiniGame(), MiniGame::AuraBattle);
}

// The same chain with the real mini-game host, skipped through its own button.
TEST_F(OpenFlowTest, ThePendingMiniGameRunsThroughTheHostBetweenTwoPacks) {
    Boot();
    RecordFinished();
    OpenAndRevealAll();
    // Set after the pack was opened, so that the chain comes upon it at the end of the collection.
    // Set earlier, the open button would have started the game instead of the pack.
    Player().SetPendingMiniGame(MiniGame::Flush);
    WaitUntil([this] { return !finished.empty(); });
    Node* view = Home().Overlay()->Find("Mini-jeu");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(MiniGames::MiniGameHost::IsActive());
    // The home screen waits: no pack opens under the mini-game, the open button does nothing.
    Wait(1);
    Home().OnOpen();
    EXPECT_TRUE(Stage().IsIdle());

    // Skipped, it settles nothing; the next pack follows the pause once the host is done.
    Tap(*view->Find("Contenu/Passer"));
    // Queued at once, as the next pack opens without a tap as soon as the pause is over.
    QueuePack();
    WaitUntil([] { return !MiniGames::MiniGameHost::IsActive(); });
    // The pause runs from the moment the host is done, not from the tap on the skip button.
    const double done = host->Now();
    WaitUntil([this] { return Opening(); });
    EXPECT_NEAR(host->Now() - done, HomeScreen::AutoOpenPause, 2 * Frame);
    // Skipping uses the game up: it is no longer pending and will not come back after the next
    // pack.
    EXPECT_FALSE(Player().PendingMiniGame().has_value());
    // 100 - 2 * 10: the mini-game cost nothing and the second pack was paid like the first.
    EXPECT_EQ(Player().Energy().Current(), 80);
}

// Two paths could carry play on here, the chain after the collection and the completion of the
// game begun by the button. Only the second may do so.
TEST_F(OpenFlowTest, AMiniGameStartedOverCardsOnShowLetsTheChainGoOnOnce) {
    Boot();
    RecordFinished();
    OpenAndRevealAll();
    // The open button with a game pending starts it over the cards on show.
    Player().SetPendingMiniGame(MiniGame::Flush);
    // All cards are already turned, so without a pending game this call would collect them.
    Home().OnOpen();
    ASSERT_TRUE(MiniGames::MiniGameHost::IsActive());
    // The stage collects under it; the chain's own mini-game step meets the busy host and stops.
    WaitUntil([this] { return !finished.empty(); });
    // Gives a chain that failed to stop time to open a pack; the stage must still be idle after
    // it.
    Wait(1);
    EXPECT_TRUE(Stage().IsIdle());
    // The game's completion carries play on: exactly one next pack.
    QueuePack();
    Tap(*Home().Overlay()->Find("Mini-jeu/Contenu/Passer"));
    WaitUntil([this] { return Opening(); });
    RevealAll();
    WaitUntil([this] { return finished.size() == 2; });
    // Two packs in all, 100 - 2 * 10. A continuation run twice would show up as more energy spent.
    EXPECT_EQ(Player().Energy().Current(), 80);
}

// Pins down how several spotlights share the single pause of the stage, including the case where
// one outlives the pack it came from.
TEST_F(OpenFlowTest, TwoGlitchedCardsOpenTwoSpotlightsAndPlayGoesOn) {
    Boot();
    RecordFinished();
    QueuePack({"u", "u", "u", "u", "e"}, {Variant::Glitched, Variant::Glitched});
    Tap(Must("Ouvrir"));
    RevealAll();
    int spotlights = 0;
    // The comparison adds 1 for each child with the spotlight's name and 0 for the others.
    for (Node* c : Home().Overlay()->Children()) spotlights += c->Name() == GlitchSpotlight::NodeName;
    ASSERT_EQ(spotlights, 2);
    // Closing the one on top resumes the collection although the other still shows: the stage
    // has one pause for both. The next pack then opens beneath the second spotlight.
    Wait(2.5);
    // Later children are drawn over earlier ones, so index 1 is the spotlight on top.
    Tap(*Home().Overlay()->Child(1));
    QueuePack();
    WaitUntil([this] { return !finished.empty(); });
    WaitUntil([this] { return Opening(); });
    // The spotlight left open does not count as a cover: the chain opened the next pack beneath
    // it.
    EXPECT_EQ(Home().Overlay()->ChildCount(), 1u);
    // Closing it later only clears the new pack's pause; that pack plays and is collected.
    Tap(*Home().Overlay()->Child(0));
    // The node stays for a while after the tap, so the wait is for its removal before the cards
    // below are turned.
    WaitUntil([this] { return Home().Overlay()->ChildCount() == 0; });
    RevealAll();
    WaitUntil([this] { return finished.size() == 2; });
    // Both queued packs were used to the last draw.
    EXPECT_TRUE(random->Done());
}

// Takes the open button through the whole life of one pack: ignored while it opens, a hint while
// cards are face down, collection once they are all up, ignored again while they fly.
TEST_F(OpenFlowTest, CardsFaceDownGetAHintWhileOpeningAndCollectingIgnoreTheTap) {
    Boot();
    QueuePack();
    Tap(Must("Ouvrir"));
    ASSERT_TRUE(Opening());
    // A marker: any hint would replace this text, so finding it again proves that the tap was
    // ignored. It is set again further down, where the hint expected is the one already shown.
    Home().Toast("avant");
    Home().OnOpen();
    EXPECT_EQ(Home().ToastText(), "avant") << "ignored while the pack opens";

    WaitUntil([this] { return !Opening(); });
    Home().OnOpen();
    EXPECT_EQ(Home().ToastText(), HomeScreen::RevealFirstToast);
    // With quick reveal active the cards can be swiped, so the hint changes. It is switched off
    // again before the frenzy check, so that the frenzy alone has to bring the same text.
    Player().SetQuickRevealUntilUtc(clock.UtcNow() + Duration::FromMinutes(30));
    Home().OnOpen();
    EXPECT_EQ(Home().ToastText(), HomeScreen::SwipeHintToast);
    // The same hint during a frenzy, which allows the swipe too.
    Player().SetQuickRevealUntilUtc(UtcTime::Never());
    Player().SetFrenzyUntilUtc(clock.UtcNow() + Duration::FromSeconds(30));
    Home().Toast("avant");
    Home().OnOpen();
    EXPECT_EQ(Home().ToastText(), HomeScreen::SwipeHintToast);
    Player().SetFrenzyUntilUtc(UtcTime::Never());
    // Only the opening was paid for; asking again with cards on the stage costs nothing.
    EXPECT_EQ(Player().Energy().Current(), 90);

    // All face up: the button collects at once, and is ignored while the cards fly.
    for (int i = 0; i < Stage().CardCount(); ++i) Stage().Reveal(i);
    WaitUntil([this] { return Stage().IsShowingCards(); });
    RecordFinished();
    const double shown = host->Now();
    // Well short of the 3 s after which the cards would be collected by themselves, so the
    // collection seen next can only come from the button.
    Wait(0.5);
    Home().OnOpen();
    EXPECT_TRUE(Stage().IsCollecting());
    Home().OnOpen();
    EXPECT_TRUE(Stage().IsCollecting());
    WaitUntil([this] { return !finished.empty(); });
    // The flight takes 0.75 s. Pressed after 0.5 s, the collection ends at 1.25 s instead of 3.75
    // s.
    EXPECT_NEAR(finished[0] - shown, 0.5 + 0.75, 2 * Frame) << "no 3 s wait";
    EXPECT_EQ(random->Calls(), 56) << "one pack drawn";
}

// Tries each answer of the energy popup in turn. Two lead to a connection and the third just
// closes it.
TEST_F(OpenFlowTest, NoPackToOpenOffersMoreEnergy) {
    Journal calls;
    HomeScreen::Connect().onRewardedAd = [&calls](HomeScreen&) { calls.push_back("pub"); };
    HomeScreen::Connect().showBoosts = [&calls](HomeScreen&) { calls.push_back("boosts"); };
    Boot();
    // One short of the 10 a pack costs, and no bonus pack to fall back on.
    Player().Energy().SetCurrent(9);
    Home().RefreshCounters();
    EXPECT_EQ(TextAt("Ouvrir/Rangée/Libellé"), "PLUS D'ÉNERGIE");
    for (const char* choice : {"Regarder une pub (+10)", "Autres boosts", "Plus tard"}) {
        SCOPED_TRACE(choice);
        Wait(0.4);
        Tap(Must("Ouvrir"));
        // Fatal, because the title, the text and the choices read next need an open popup.
        ASSERT_TRUE(Popup::IsOpen());
        EXPECT_EQ(PopupTitle(), "Plus d'énergie");
        EXPECT_EQ(PopupBody(), "Regarde une pub pour gagner 10 énergie, ou reviens un peu plus tard.");
        EXPECT_EQ(PopupChoices(), (Journal{"Regarder une pub (+10)", "Autres boosts", "Plus tard"}));
        TapChoice(choice);
        EXPECT_FALSE(Popup::IsOpen());
    }
    // Two entries for three rounds: "Plus tard" calls nothing.
    EXPECT_EQ(calls, (Journal{"pub", "boosts"}));
    // The popup itself gives no energy; that is left to the function connected for the ad, which
    // only takes a note here.
    EXPECT_EQ(Player().Energy().Current(), 9);
    EXPECT_EQ(random->Calls(), 0);
}

// Follows the chain after a pack in its full order: one popup per completed series, then the
// pending mini-game, then the pause, then the next pack.
TEST_F(OpenFlowTest, TwoCompletedSeriesThenTheMiniGameThenTheNextPackAfterThePause) {
    FakeHost games;
    games.Connect();
    Journal series;
    GameEvents::SeriesCompleted.Subscribe([&series](const Core::SeriesDefinition& s) { series.push_back(s.Id()); });
    Boot();
    QueuePack({"c", "u", "u", "u", "r"});
    Tap(Must("Ouvrir"));
    // The rules paid the series when the pack was drawn: 1 + 2 bonus packs.
    EXPECT_EQ(Player().BonusPacks(), 3);
    RevealAll();
    // Set while the cards are on show, so that the popups and the game are both due when the
    // collection ends.
    Player().SetPendingMiniGame(MiniGame::CushionFart);
    WaitUntil([] { return Popup::IsOpen(); });
    // The event comes with its own popup, one series at a time: the second is not announced until
    // the first popup is closed.
    EXPECT_EQ(series, Journal{"s1"});
    EXPECT_EQ(PopupTitle(), "Série terminée !");
    EXPECT_EQ(PopupBody(), "« Les cailloux »\n+1 paquet bonus");
    EXPECT_EQ(PopupChoices(), Journal{"Trop bien"});
    TapChoice("Trop bien");
    // No frame is stepped by hand here: the second popup has to be there as soon as the tap has
    // closed the first.
    ASSERT_TRUE(Popup::IsOpen());
    EXPECT_EQ(series, (Journal{"s1", "s2"}));
    EXPECT_EQ(PopupBody(), "« Le potager »\n+2 paquets bonus");
    EXPECT_TRUE(games.played.empty());
    // However the popup closes, the chain goes on.
    Wait(0.5);
    // A tap near the corner, outside the popup's box, closes it without any choice being made. The
    // chain must not depend on the button.
    host->PointerDown({20, 20});
    host->PointerUp({20, 20});
    Step();
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(games.played, Journal{"Coussin péteur Fenêtres"});

    Wait(1);
    EXPECT_TRUE(Stage().IsIdle()) << "the chain waits for the mini-game";
    QueuePack();
    // Cleared before the completion is called, so that the chain does not meet the same game a
    // second time.
    Player().SetPendingMiniGame(std::nullopt);
    games.Finish();
    const double done = host->Now();
    WaitUntil([this] { return Opening(); });
    EXPECT_NEAR(host->Now() - done, HomeScreen::AutoOpenPause, Frame);
    // 3 - 1 = 2 while the energy stays at 90: bonus packs are used up first.
    EXPECT_EQ(Player().BonusPacks(), 2) << "a bonus pack, before the energy";
    EXPECT_EQ(Player().Energy().Current(), 90);
}

// Checks the limit of the chain: an energy of exactly 10 still opens a pack, 0 ends it with a
// toast.
TEST_F(OpenFlowTest, EnergyForExactlyOneMorePackThenTheEndToast) {
    Boot();
    // Enough for two packs: the tap takes 10, and the pack that follows by itself takes the last
    // 10.
    Player().Energy().SetCurrent(20);
    RecordFinished();
    OpenAndRevealAll();
    // Queued while the first pack is still on the stage, since the second opens without a tap.
    QueuePack();
    WaitUntil([this] { return !finished.empty(); });
    WaitUntil([this] { return Opening(); });
    EXPECT_NEAR(host->Now() - finished[0], HomeScreen::AutoOpenPause, Frame);
    EXPECT_EQ(Player().Energy().Current(), 0);
    EXPECT_EQ(TextAt("Ouvrir/Rangée/Libellé"), "PLUS D'ÉNERGIE");

    RevealAll();
    WaitUntil([this] { return finished.size() == 2; });
    EXPECT_EQ(Home().ToastText(), HomeScreen::NoEnergyToast);
    EXPECT_FLOAT_EQ(Home().ToastAlpha(), 1);
    Wait(1);
    EXPECT_TRUE(Stage().IsIdle());
    // The popup offering energy is kept for a tap on the button; play that runs out by itself
    // shows only the toast.
    EXPECT_FALSE(Popup::IsOpen()) << "the end of the chain does not offer energy";
    EXPECT_TRUE(random->Done());
}

// Takes the number of packs opened during the frenzy as its parameter, with the helpers of the
// open flow tests.
class FrenzyChainTest : public OpenFlowTest, public ::testing::WithParamInterface<int> {};

// Plays the given number of free packs and lets the frenzy run out while the last one is on show.
// The chain must then stop, and the notice must give the right number.
TEST_P(FrenzyChainTest, PacksFollowFasterAndAreCounted) {
    const int packs = GetParam();
    Boot();
    // Without energy only the frenzy can provide a pack, so the chain has to end with it.
    Player().Energy().SetCurrent(0);
    Player().SetFrenzyUntilUtc(clock.UtcNow() + Duration::FromSeconds(30));
    RecordFinished();
    // The marker that has to survive when no pack was opened, as there is then nothing to
    // announce.
    Home().Toast("début");
    for (int i = 0; i < packs; ++i) {
        QueuePack();
        if (i == 0) {
            // Only the first pack needs a tap. The others follow by themselves, after the shorter
            // pause measured from the end of the last collection.
            Tap(Must("Ouvrir"));
        } else {
            WaitUntil([this] { return Opening(); });
            EXPECT_NEAR(host->Now() - finished.back(), HomeScreen::FrenzyOpenPause, Frame);
        }
        // Counted when the pack opens, before its cards are turned.
        EXPECT_EQ(Home().FrenzyPacks(), i + 1);
        RevealAll();
        // The frenzy ends while the last pack's cards are on show: the next refresh tells.
        if (i + 1 == packs) {
            // One second more than the 30 s set above. The end is noticed by the periodic refresh,
            // hence the wait of one interval after it.
            clock.Advance(Duration::FromSeconds(31));
            Wait(HomeScreen::RefreshInterval);
            EXPECT_EQ(Home().ToastText(), packs == 1 ? "Frénésie terminée · 1 paquet gratuit"
                                                     : "Frénésie terminée · 2 paquets gratuits");
            EXPECT_TRUE(Stage().IsShowingCards());
        }
        WaitUntil([this, i] { return static_cast<int>(finished.size()) == i + 1; });
    }
    if (packs == 0) {
        clock.Advance(Duration::FromSeconds(31));
        // Two refresh intervals of 0.25 s, so the end of the frenzy has certainly been seen.
        Wait(0.5);
        EXPECT_EQ(Home().ToastText(), "début") << "a frenzy without packs ends silently";
        return;
    }
    // The chain's end toast followed.
    EXPECT_EQ(Home().ToastText(), HomeScreen::NoEnergyToast);
    // The notice puts the count back to 0, ready for the next frenzy.
    EXPECT_EQ(Home().FrenzyPacks(), 0);
    EXPECT_EQ(Player().Energy().Current(), 0);
    EXPECT_TRUE(random->Done());
}

// No pack, one for the singular text, and two for both the plural and the faster pause, which
// takes a second pack to measure.
INSTANTIATE_TEST_SUITE_P(Packs, FrenzyChainTest, ::testing::Values(0, 1, 2));

// Runs two frenzies on the same screen, the second with a larger number, to check the wording and
// that the count starts afresh.
TEST_F(OpenFlowTest, TheFrenzyEndNoticeCountsThePacks) {
    Boot();
    Player().Energy().SetCurrent(0);
    for (int packs : {1, 4}) {
        SCOPED_TRACE(packs);
        Player().SetFrenzyUntilUtc(clock.UtcNow() + Duration::FromSeconds(30));
        // Lets the screen see the running frenzy before the first pack opens.
        Home().RefreshCounters();
        for (int i = 0; i < packs; ++i) {
            QueuePack();
            Home().OnOpen();
            // Clears the stage without playing the cards. Otherwise the next call would meet a
            // pack still opening and be ignored.
            Stage().ShowIdle();
        }
        EXPECT_EQ(Home().FrenzyPacks(), packs);
        clock.Advance(Duration::FromSeconds(31));
        Home().RefreshCounters();
        EXPECT_EQ(Home().ToastText(), packs == 1 ? "Frénésie terminée · 1 paquet gratuit"
                                                 : "Frénésie terminée · 4 paquets gratuits");
        // Without this reset the second round would report 5 packs instead of 4.
        EXPECT_EQ(Home().FrenzyPacks(), 0);
    }
}

// Loads the save file from inside the game's own events, to see what would be left if the app
// stopped at that moment.
TEST_F(OpenFlowTest, ThePackIsOnDiskBeforeItsFirstCardShows) {
    Boot();
    Journal seen;
    // Gives the packs opened and the energy as the file has them, for instance "1 90" after the
    // first pack.
    const auto onDisk = [this] {
        const Core::PlayerState saved = Core::SaveGame::Load(SaveText());
        return std::to_string(saved.PacksOpened()) + " " + std::to_string(saved.Energy().Current());
    };
    GameEvents::PackOpened.Subscribe([&](const Core::PackResult&) { seen.push_back("ouvert " + onDisk()); });
    GameEvents::CardRevealed.Subscribe([&](const Core::PulledCard&) {
        // Only the first card matters: the list has one entry until then, and the new entry makes
        // the condition false for the other four.
        if (seen.size() == 1) seen.push_back("carte " + onDisk());
    });
    OpenAndRevealAll();
    // The file already holds the pack and its price when the opening is announced, so closing the
    // app cannot bring the energy back.
    EXPECT_EQ(seen, (Journal{"ouvert 1 90", "carte 1 90"}));
}

// A save that fails must not take the pack away from the player: the error goes to the log and the
// game plays on from memory.
TEST_F(OpenFlowTest, AFailedSaveIsLoggedAndThePackStillPlays) {
    Boot();
    Platform::LogCapture log;
    // Makes every atomic write throw, as a full disk would, until the hook is removed below.
    Files::SetAtomicWriteHook([](const std::string&) { throw std::runtime_error("disque plein"); });
    QueuePack();
    Tap(Must("Ouvrir"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "disque plein"));
    EXPECT_TRUE(Opening());
    // The failed write left no file behind, so the save loaded at the end can only come from the
    // later commit.
    EXPECT_FALSE(std::filesystem::exists(GameSession::SavePath()));
    Files::SetAtomicWriteHook(nullptr);
    // The next commit writes the player kept in memory.
    RevealAll();
    WaitUntil([this] { return Stage().IsIdle(); });
    QueuePack();
    WaitUntil([this] { return Opening(); });
    // Both packs are in the file, so the one whose save failed was not lost.
    EXPECT_EQ(Core::SaveGame::Load(SaveText()).PacksOpened(), 2);
}

TEST_F(OpenFlowTest, AGlitchedCardOpensTheSpotlightWhichHoldsTheCollection) {
    Boot();
    RecordFinished();
    QueuePack({"u", "u", "u", "u", "e"}, {Variant::Normal, Variant::Normal, Variant::Normal, Variant::Normal,
                                          Variant::Glitched});
    Tap(Must("Ouvrir"));
    RevealAll();
    Node* spotlight = Home().Overlay()->Find(GlitchSpotlight::NodeName);
    ASSERT_NE(spotlight, nullptr);
    // Longer than the 3 s wait and the 0.75 s flight together, so without the spotlight the cards
    // would be gone by now.
    Wait(5);
    EXPECT_TRUE(finished.empty()) << "nothing is collected while the spotlight shows";
    Tap(*spotlight);
    WaitUntil([this] { return Home().Overlay()->ChildCount() == 0; });
    const double closed = host->Now();
    WaitUntil([this] { return !finished.empty(); });
    // The 3 s start again in full when the spotlight has gone; time spent looking at it is not
    // deducted.
    EXPECT_NEAR(finished[0] - closed, 3 + 0.75, 2 * Frame);
}

// Replaces the card sheet with a function that keeps its onClosed. The stage must hold the cards
// until that is called, however long it takes.
TEST_F(OpenFlowTest, ARevealedCardOpensItsSheetWhenOneIsConnected) {
    Journal sheets;
    std::function<void()> close;
    HomeScreen::Connect().openCard = [&](Node& column, Node& overlay, GameSession&, const std::string& id,
                                         Variant variant, std::function<void()> onClosed) {
        sheets.push_back(column.Name() + " " + overlay.Name() + " " + id + " " + Core::ToString(variant));
        close = std::move(onClosed);
    };
    Boot();
    RecordFinished();
    QueuePack({"u", "u", "u", "u", "e"}, {Variant::Normal, Variant::Foil});
    Tap(Must("Ouvrir"));
    RevealAll();
    // The second card, the one queued as Foil, so the note below proves that the variant is passed
    // on along with the id.
    Tap(Stage().Card(1)->GetNode());
    EXPECT_EQ(sheets, Journal{"Colonne portrait Fenêtres u Foil"});
    Wait(4);
    EXPECT_TRUE(finished.empty());
    // Stands for the player closing the sheet; the full wait before the collection begins here.
    close();
    const double closed = host->Now();
    WaitUntil([this] { return !finished.empty(); });
    EXPECT_NEAR(finished[0] - closed, 3 + 0.75, 2 * Frame);
}

TEST_F(OpenFlowTest, WithoutTheCardSheetARevealedCardTapChangesNothing) {
    HomeScreen::Connect().openCard = nullptr;
    Boot();
    RecordFinished();
    OpenAndRevealAll();
    const double shown = host->Now();
    Wait(1);
    Tap(Stage().Card(0)->GetNode());
    WaitUntil([this] { return !finished.empty(); });
    // Counted from the moment the cards were shown, not from the tap: without a sheet to open, the
    // tap neither pauses nor restarts the wait.
    EXPECT_NEAR(finished[0] - shown, 3 + 0.75, 2 * Frame);
}

TEST_F(OpenFlowTest, TheRealCardSheetHoldsTheCollectionUntilItCloses) {
    Boot();
    RecordFinished();
    OpenAndRevealAll();
    Tap(Stage().Card(2)->GetNode());
    ASSERT_TRUE(CollectionScreen::IsOpen());
    // With all cards turned, this call would normally collect them at once.
    Home().OnOpen();
    EXPECT_TRUE(Stage().IsShowingCards()) << "the open button waits while the sheet shows";
    Wait(4);
    EXPECT_TRUE(finished.empty());
    // Its back button closes it; the collection comes 3 s later.
    Wait(0.5);
    Node* back = host->GetScene().Find("Zimbry Cards/Interface/Zone sûre/Colonne portrait/Collection");
    ASSERT_NE(back, nullptr);
    // Calls Close on the screen itself rather than tapping its button. The sheet may stay a little
    // longer, so the time is taken only once it no longer counts as open.
    back->Get<CollectionScreen>()->Close();
    WaitUntil([] { return !CollectionScreen::IsOpen(); });
    const double closed = host->Now();
    WaitUntil([this] { return !finished.empty(); });
    EXPECT_NEAR(finished[0] - closed, 3 + 0.75, 3 * Frame);
}

// The pause belongs to the screen that started it. Once that screen has been replaced, its end
// must not open a pack on the new one.
TEST_F(OpenFlowTest, ARebuildDuringThePauseOpensNothing) {
    Boot();
    RecordFinished();
    OpenAndRevealAll();
    WaitUntil([this] { return !finished.empty(); });
    ZimbryApp::Rebuild();
    Wait(1);
    EXPECT_TRUE(Stage().IsIdle());
    // Only the first pack was paid for, and no draw was asked for beyond those queued.
    EXPECT_EQ(Player().Energy().Current(), 90);
    EXPECT_TRUE(random->Done());
    // The new screen plays on.
    QueuePack();
    Tap(Must("Ouvrir"));
    EXPECT_TRUE(Opening());
}

// Tests the runner behind the chains on its own. Each step receives a continuation and may call it
// at once, keep it for later or drop it.
TEST(HomeSteps, EachStepRunsWhenThePreviousHandsOn) {
    Journal log;
    HomeScreen::Continuation held;
    // Shared, so that a continuation kept by a step still has the list to work on after RunSteps
    // has returned.
    auto steps = std::make_shared<std::vector<HomeScreen::Step>>();
    steps->push_back([&](HomeScreen::Continuation next) {
        log.push_back("a");
        next();
    });
    steps->push_back([&](HomeScreen::Continuation next) {
        log.push_back("b");
        // Keeps the continuation, as a popup or a mini-game does until it is closed. RunSteps
        // returns in the meantime, with "a" and "b" done.
        held = std::move(next);
    });
    steps->push_back([&](HomeScreen::Continuation) { log.push_back("c"); });
    // Never reached, because the step before it drops its continuation.
    steps->push_back([&](HomeScreen::Continuation) { log.push_back("d"); });
    HomeScreen::RunSteps(steps, 0);
    EXPECT_EQ(log, (Journal{"a", "b"}));
    held();
    EXPECT_EQ(log, (Journal{"a", "b", "c"})) << "a step that does not hand on ends the chain";
    // An index just past the last of the four steps, and a missing list, are both a finished
    // chain: nothing runs and the log keeps its three entries.
    HomeScreen::RunSteps(steps, 4);
    HomeScreen::RunSteps(nullptr, 0);
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
