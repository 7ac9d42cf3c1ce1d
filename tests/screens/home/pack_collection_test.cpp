// The pack stage once the cards are face up: the finish, the automatic collection and what holds
// it, collecting at once, the flight to the collect target, and the swipe that reveals all.
#include <cmath>

#include "screens/home/pack_stage_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

// Frames at 120 per second: timings are checked to within a few frames.
constexpr double Tick = 1.0 / 120;

// Pins the pose at the start, middle and end of a flight. Halfway in time the card has covered a
// quarter of the way, lifted by 160: from (-324, 242) towards (400, -900) that is (-324 + 181, 242
// - 285.5 + 160) = (-143, 116.5). The scale follows the same quarter, 1 - 0.88 × 0.25 = 0.78,
// while the rotation is linear, half of -25. Changing one easing must leave the other intact.
TEST(PackFlight, ArcScaleAndTurn) {
    const Vec2 start{-324, 242}, target{400, -900};
    const struct {
        float p;
        Vec2 position;
        float scale, rotation;
    } cases[] = {
        {0, start, 1, 0},
        {0.5f, start + (target - start) * 0.25f + Vec2{0, 160}, 0.78f, -12.5f},
        {1, target, 0.12f, -25},
    };
    for (const auto& c : cases) {
        const PackArea::FlightPose pose = PackArea::FlightAt(start, target, c.p);
        EXPECT_NEAR(pose.position.x, c.position.x, 1e-3) << c.p;
        EXPECT_NEAR(pose.position.y, c.position.y, 1e-3) << c.p;
        EXPECT_NEAR(pose.scale, c.scale, 1e-6) << c.p;
        EXPECT_NEAR(pose.rotation, c.rotation, 1e-5) << c.p;
    }
}

// Follows a whole pack on one clock: the last flip ends, 3 s pass, the cards fly, and the stage
// goes back to idle. The pack-finished signal belongs to the end of the last flip and the finished
// signal to the end of the flights, so the two are recorded and counted apart.
TEST_F(PackStageTest, CollectsThreeSecondsAfterTheLastFlipThenFinishesAfterThreeQuartersOfASecond) {
    Deal(Plain(5));
    for (int i = 0; i < 5; ++i) stage->Reveal(i);
    RunUntil([this] { return stage->IsShowingCards(); }, 2, Tick);
    const double lastFlip = host.Now();
    ASSERT_EQ(packFinished.size(), 1u);
    EXPECT_EQ(stage->Hint(), PackArea::ShowingHint);
    EXPECT_FALSE(stage->IsRevealing());

    const double wait = RunUntil([this] { return stage->IsCollecting(); }, 5, Tick);
    EXPECT_NEAR(wait, 3, 2 * Tick);
    EXPECT_EQ(stage->Hint(), "");
    EXPECT_FALSE(stage->IsShowingCards());

    RunUntil([this] { return !finished.empty(); }, 2, Tick);
    // The 3 s wait plus the flight of five cards, 5 × 0.06 + 0.45 = 0.75 s. The tolerance is wider
    // than above because two polled moments add their frame errors.
    EXPECT_NEAR(finished[0] - lastFlip, 3.75, 4 * Tick);
    ASSERT_EQ(collected.size(), 1u);
    // Collected and finished fall on the same frame, so a listener to either one sees the same
    // time.
    EXPECT_DOUBLE_EQ(collected[0], finished[0]);
    EXPECT_EQ(finishedCards[0], 5u);
    EXPECT_TRUE(stage->IsIdle());
    EXPECT_EQ(stage->CardCount(), 0);
    EXPECT_EQ(stage->Hint(), PackArea::IdleHint);
    EXPECT_TRUE(stage->PackNode()->ActiveSelf());
    // Five more seconds outlast another 3 s wait, so a timer left armed after the finish would
    // show up as a second signal.
    host.Run(5);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(packFinished.size(), 1u);
}

TEST_F(PackStageTest, CardsFlyOneAfterAnotherIntoTheTargetWhichBumps) {
    // The target hangs from the canvas while the cards live under the stage's content, so the
    // expected landing point has to be converted into the content's coordinates below.
    Node& target = Ui::At(Ui::Node("Collection", *canvas), {0, 0}, {200, 120}, {300, 160});
    stage->SetCollectTarget(target.Ref());
    Deal(Pack({Pull("c", Variant::Normal, true), Pull("u"), Pull("r")}));
    RevealEverything();
    ASSERT_EQ(CountInContent("Halo"), 1);
    const auto goal = stage->Content()->Transform().LocalPointOf(target);
    ASSERT_TRUE(goal.has_value());

    stage->CollectNow();
    EXPECT_TRUE(stage->IsCollecting());
    EXPECT_EQ(CountInContent("Halo"), 0);  // halos go at once
    // Mid-way through the first flight the second has started and the third not yet.
    host.Run(0.1, Tick);
    // Starts are 0.06 s apart, so at 0.1 s the first two cards are on their way and the third, due
    // at 0.12 s, has not moved. The scale shrinks slowly at first, hence the looser bound of 1 for
    // the card that has just left.
    EXPECT_LT(CardNode(0).LocalScale().x, 0.99f);
    EXPECT_LT(CardNode(1).LocalScale().x, 1);
    EXPECT_FLOAT_EQ(CardNode(2).LocalScale().x, 1);
    EXPECT_LT(CardNode(0).LocalRotation(), 0);
    // Each card lands on the target and hides there.
    RunUntil([this] { return !CardNode(2).ActiveSelf(); }, 2, Tick);
    // The third card leaves last, so once it is hidden the other two must have landed as well.
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = CardNode(i).Transform().AnchoredPosition();
        EXPECT_NEAR(p.x, goal->x, 1e-2) << i;
        EXPECT_NEAR(p.y, goal->y, 1e-2) << i;
        EXPECT_FALSE(CardNode(i).ActiveSelf()) << i;
    }
    RunUntil([this] { return !collected.empty(); }, 2, Tick);
    // The bump is at its peak of 1.2 when the collection is signalled; the margin allows for being
    // a frame off.
    EXPECT_NEAR(target.LocalScale().x, 1.2f, 0.05f);

    // A pack played at once (as in a frenzy) does not cut the bump short.
    host.Step(0.15);
    stage->Play(Plain(1));
    host.Run(0.3);
    // By now 0.45 s have passed since the collection. A bump stopped by the new pack would leave
    // the target stuck at an enlarged scale.
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(target.LocalScale().y, 1);
}

// No collect target is set here, so the flight must fall back on the default point. The card is
// compared exactly, since it should end on that point and not merely near it.
TEST_F(PackStageTest, WithoutATargetCardsFlyDownOutOfTheStage) {
    Deal(Plain(1));
    RevealEverything();
    stage->CollectNow();
    RunUntil([this] { return !CardNode(0).ActiveSelf(); }, 2, Tick);
    EXPECT_EQ(CardNode(0).Transform().AnchoredPosition(), PackArea::DefaultTarget);
}

// Walks CollectNow through the states in which it must be ignored: cards face down, one card still
// face down, already collecting, and idle. In between it is accepted once, with the automatic
// collection already counting.
TEST_F(PackStageTest, CollectNowOnlyWhileTheCardsAreShown) {
    Deal(Plain(2));
    stage->CollectNow();  // face down
    stage->Reveal(0);
    host.Run(0.5);
    stage->CollectNow();  // one still face down
    EXPECT_FALSE(stage->IsCollecting());
    stage->Reveal(1);
    RunUntil([this] { return stage->IsShowingCards(); }, 2, Tick);
    // Lets the automatic wait run for a second, so that collecting by hand has a pending timer to
    // cancel.
    host.Run(1);

    stage->CollectNow();
    EXPECT_TRUE(stage->IsCollecting());
    EXPECT_FALSE(stage->IsAutoCollectPending());
    stage->CollectNow();  // already collecting
    stage->ResumeAutoCollect();
    EXPECT_FALSE(stage->IsAutoCollectPending());
    const double took = RunUntil([this] { return !finished.empty(); }, 2, Tick);
    // Two cards take 2 × 0.06 + 0.45 = 0.57 s. The ignored calls above must not restart or
    // lengthen the flight.
    EXPECT_NEAR(took, 0.06 * 2 + 0.45, 3 * Tick);
    // Runs past the 3 s of the cancelled wait: had it survived, a second finish or collection
    // would be counted.
    host.Run(4);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(collected.size(), 1u);
    stage->CollectNow();  // idle
    EXPECT_FALSE(stage->IsCollecting());
}

// A tap that someone listens to drops the pending collection, and ResumeAutoCollect later arms a
// new one. The time already waited is not credited: 1 s had gone by before the tap, yet the wait
// after the sheet closes is the full 3 s.
TEST_F(PackStageTest, TappingAFaceUpCardHoldsTheCollectionUntilItsSheetCloses) {
    std::vector<std::string> tapped;
    stage->CardTapped.Subscribe([&](const PulledCard& p) { tapped.push_back(p.Card().Id()); });
    Deal(Pack({Pull("c"), Pull("e")}));
    RevealEverything();
    host.Run(1);
    ASSERT_TRUE(stage->IsAutoCollectPending());

    Tap(CardNode(1));
    ASSERT_EQ(tapped, std::vector<std::string>{"e"});
    EXPECT_FALSE(stage->IsAutoCollectPending());
    EXPECT_FALSE(stage->IsCollectPaused());  // a tap cancels; it does not pause
    host.Run(5);
    EXPECT_FALSE(stage->IsCollecting());
    EXPECT_TRUE(stage->IsShowingCards());

    // The sheet's close starts a fresh 3 s.
    stage->ResumeAutoCollect();
    const double wait = RunUntil([this] { return stage->IsCollecting(); }, 5, Tick);
    EXPECT_NEAR(wait, 3, 2 * Tick);
    Tap(CardNode(0));  // flying: ignored
    EXPECT_EQ(tapped.size(), 1u);
}

// With nobody listening, no sheet will open and nothing would call ResumeAutoCollect, so a tap
// must not cancel the wait. After 1 s of waiting, 2 s remain.
TEST_F(PackStageTest, FaceUpCardTapsWithoutAListenerLeaveTheCollectionRunning) {
    Deal(Plain(1));
    RevealEverything();
    host.Run(1, Tick);
    Tap(CardNode(0));
    EXPECT_TRUE(stage->IsAutoCollectPending());
    const double wait = RunUntil([this] { return stage->IsCollecting(); }, 5, Tick);
    EXPECT_NEAR(wait, 2, 3 * Tick);
}

TEST_F(PackStageTest, TapOnAFaceUpCardWhileOthersAreFaceDownCollectsAfterTheLastFlip) {
    int taps = 0;
    stage->CardTapped.Subscribe([&](const PulledCard&) { ++taps; });
    Deal(Plain(2));
    stage->Reveal(0);
    // Gives the first card time to finish turning, so the tap counts as one on a face-up card.
    host.Run(0.7);
    Tap(CardNode(0));
    EXPECT_EQ(taps, 1);
    stage->ResumeAutoCollect();  // sheet closed while a card is still face down
    EXPECT_FALSE(stage->IsAutoCollectPending());
    stage->Reveal(1);
    RunUntil([this] { return stage->IsShowingCards(); }, 2, Tick);
    const double wait = RunUntil([this] { return stage->IsCollecting(); }, 5, Tick);
    // The early resume armed nothing; the full wait counts from the end of the last flip.
    EXPECT_NEAR(wait, 3, 2 * Tick);
}

// A glitched card pauses the collection when a listener can show it and later resume. The cases
// differ in where the pause ends: after the last flip it holds the collection, while in the middle
// of the pack it is lifted before the wait would begin.
TEST_F(PackStageTest, GlitchedCardsPauseTheCollectionOnlyWithAListener) {
    std::vector<std::string> glitches;
    const auto listen = [&] {
        stage->GlitchRevealed.Subscribe([&](const PulledCard& p) { glitches.push_back(p.Card().Id()); });
    };
    const struct {
        const char* name;
        bool listener;
        int glitchedIndex;  // of three cards, revealed in order
    } cases[] = {
        {"no listener", false, 2},
        {"last card", true, 2},
        {"middle card", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one stage, so the listener of the previous case must go before the next
        // decides whether to add its own.
        stage->GlitchRevealed.Clear();
        glitches.clear();
        finished.clear();
        if (c.listener) listen();
        std::vector<PulledCard> cards{Pull("c"), Pull("u"), Pull("r")};
        // Glitched is combined with another variant, so a test for equality with Glitched alone
        // would miss this card.
        cards[static_cast<size_t>(c.glitchedIndex)] = Pull("l", Variant::Glitched | Variant::Shiny);
        Deal(Pack(cards));

        for (int i = 0; i < 3; ++i) {
            stage->Reveal(i);
            // The last card is polled frame by frame instead of given a fixed time, because its
            // end is the zero point for the 3 s measured below.
            if (i == 2)
                RunUntil([this] { return stage->IsShowingCards(); }, 2, Tick);
            else
                host.Run(0.7, Tick);
            if (i == c.glitchedIndex && c.listener) {
                EXPECT_EQ(glitches, std::vector<std::string>{"l"});
                EXPECT_TRUE(stage->IsCollectPaused());
                if (i < 2) {  // the spotlight closes before the other cards are turned
                    host.Run(2, Tick);
                    stage->ResumeAutoCollect();
                    EXPECT_FALSE(stage->IsAutoCollectPending());
                }
            }
        }
        ASSERT_TRUE(stage->IsShowingCards());
        const double lastFlipEnd = host.Now();
        if (c.listener && c.glitchedIndex == 2) {
            // Finished was signalled, but nothing moves until the spotlight closes.
            EXPECT_EQ(packFinished.size(), 1u);
            host.Run(6, Tick);
            EXPECT_FALSE(stage->IsCollecting());
            stage->ResumeAutoCollect();
            const double wait = RunUntil([this] { return stage->IsCollecting(); }, 5, Tick);
            EXPECT_NEAR(wait, 3, 2 * Tick);
        } else {
            EXPECT_TRUE(glitches.size() == (c.listener ? 1u : 0u));
            RunUntil([this] { return stage->IsCollecting(); }, 5, Tick);
            EXPECT_NEAR(host.Now() - lastFlipEnd, 3, 2 * Tick);
        }
        RunUntil([this] { return !finished.empty(); }, 2, Tick);
        // Emptied for the next case, whose check expects exactly one signal.
        packFinished.clear();
    }
}

TEST_F(PackStageTest, TwoGlitchedCardsShareOnePause) {
    // Two spotlights stacked by one swipe share the single pause flag: closing the first one
    // already lets the collection run 3 s later, under the second. Kept as the rules have it.
    int glitches = 0;
    stage->GlitchRevealed.Subscribe([&](const PulledCard&) { ++glitches; });
    Deal(Pack({Pull("c", Variant::Glitched), Pull("u", Variant::Glitched)}));
    stage->RevealAll();
    RunUntil([this] { return stage->IsShowingCards(); }, 2, Tick);
    EXPECT_EQ(glitches, 2);
    EXPECT_TRUE(stage->IsCollectPaused());
    host.Run(1);
    stage->ResumeAutoCollect();  // the first spotlight closes
    const double wait = RunUntil([this] { return stage->IsCollecting(); }, 5, Tick);
    EXPECT_NEAR(wait, 3, 2 * Tick);
}

// There is no last flip to start the finish here, so the stage has to reach it by itself;
// otherwise it would stay busy and the caller would wait forever.
TEST_F(PackStageTest, APackWithoutCardsStillFinishes) {
    stage->Play(Pack({}));
    RunUntil([this] { return !finished.empty(); }, 5, Tick);
    EXPECT_EQ(packFinished.size(), 1u);
    EXPECT_TRUE(stage->IsIdle());
}

TEST_F(PackStageTest, PlayClearsThePauseAndThePendingCollection) {
    // The empty listener matters: without one, a glitched card does not pause the collection.
    stage->GlitchRevealed.Subscribe([](const PulledCard&) {});
    Deal(Pack({Pull("c", Variant::Glitched)}));
    stage->Reveal(0);
    RunUntil([this] { return stage->IsShowingCards(); }, 2, Tick);
    ASSERT_TRUE(stage->IsCollectPaused());
    Deal(Plain(1));
    EXPECT_FALSE(stage->IsCollectPaused());
    RevealEverything();
    EXPECT_TRUE(stage->IsAutoCollectPending());
    Deal(Plain(1));
    EXPECT_FALSE(stage->IsAutoCollectPending());
    // A leftover timer would have finished by 3 + 0.06 + 0.45 = 3.51 s. The new card stays face
    // down, so nothing else can produce a finish in these 4 s.
    host.Run(4);
    EXPECT_TRUE(finished.empty());
}

class PackSwipeTest : public PackStageTest {
protected:
    // A half-size phone: one screen pixel is two canvas units, so a unit-based threshold would
    // show here.
    void SetUp() override {
        // Calls the card fixture's set-up directly, since the screen size has to be in place
        // before the stage is built.
        CardFixture::SetUp();
        Platform::Random::Seed(17);
        host.SetScreenSize(540, 960);
        BuildStage();
        RecordHub();
        quickReveal = true;
        Deal(Plain(5));
    }
};

// The threshold is 140 screen pixels of net horizontal travel, in either direction. 139 px are 278
// canvas units here, so a threshold counted in units would already fire. Going 70 right and 70
// left covers 140 px of path but nets 0.
TEST_F(PackSwipeTest, SwipeTable) {
    const struct {
        const char* name;
        std::vector<float> steps;
        int revealed;
    } cases[] = {
        {"139 px to the right", {139}, 0},
        {"139 px to the left in small steps", {-40, -40, -40, -19}, 0},
        {"70 right then 70 left", {70, -70}, 0},
        {"70 right, 70 left, 139 right", {70, -70, 139}, 0},
        {"140 px", {140}, 5},
    };
    // The rows share one pack, so the row that reveals it must stay last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts on a card: the drag reaches the stage, and the card underneath is not tapped.
        Drag(CardCentre(1), c.steps);
        host.Run(0.7);
        EXPECT_EQ(Revealed(), c.revealed);
    }
}

TEST_F(PackSwipeTest, OneLongGestureRevealsEveryFaceDownCardInTurn) {
    // One card is turned beforehand to check that the sweep skips it without leaving a gap: the
    // remaining four still follow each other at 0.09 s.
    stage->Reveal(3);
    host.Run(0.7);
    revealed.clear();
    revealedIds.clear();
    // 300 px is more than twice the threshold, yet a single gesture must start a single sweep.
    Drag(CardCentre(0), {100, 100, 100});
    RunUntil([this] { return stage->IsShowingCards(); }, 3, Tick);
    ASSERT_EQ(revealed.size(), 4u);
    for (size_t i = 1; i < revealed.size(); ++i) EXPECT_NEAR(revealed[i] - revealed[i - 1], 0.09, 2 * Tick) << i;
    EXPECT_EQ(packFinished.size(), 1u);

    // Every card face up: further gestures do nothing.
    Drag(CardCentre(0), {-300});
    host.Run(0.5);
    EXPECT_EQ(revealed.size(), 4u);
    EXPECT_EQ(packFinished.size(), 1u);
}

TEST_F(PackSwipeTest, NoSwipeWithoutQuickRevealAndItWorksTheMomentItIsBought) {
    quickReveal = false;
    // Deals again because the set-up's pack was dealt with quick reveal on, and the hint would
    // differ.
    Deal(Plain(5));
    EXPECT_EQ(stage->Hint(), PackArea::TapHint);
    Drag(CardCentre(2), {300});
    host.Run(0.7);
    EXPECT_EQ(Revealed(), 0);

    // The "Express" ad watched mid-reveal: the next swipe reveals, the hint stays.
    stage->Reveal(0);
    host.Run(0.7);
    quickReveal = true;
    Drag(CardCentre(2), {150});
    host.Run(1);
    EXPECT_EQ(Revealed(), 5);
    EXPECT_EQ(stage->Hint(), PackArea::ShowingHint);
}

TEST_F(PackSwipeTest, ASwipeDuringTheDealDoesNothing) {
    // Plays the pack directly to catch the stage while cards are still arriving.
    stage->Play(Plain(5));
    RunUntil([this] { return stage->CardCount() >= 1; }, 2, Tick);
    Drag(CardCentre(0), {300});
    host.Run(0.7);
    EXPECT_EQ(Revealed(), 0);
    EXPECT_TRUE(stage->IsRevealing());
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
