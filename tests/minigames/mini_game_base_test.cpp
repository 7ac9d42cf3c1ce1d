/*
 * Checks what the mini-game base class does for its games: stepping time, ending, rounding the
 * score, routing taps, and showing floaters and feedback words. A probe game stands in for a real
 * one, recording the steps and taps it receives and returning whatever raw score a test sets.
 * Tests drive it through the fixture's frames and pointer input, or call Reward, Feedback and
 * SetOver directly, and then compare the probe's records with the base's own totals. Starting the
 * loop already plays one step, so counts include it.
 */
#include "minigames/mini_game_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "minigames/game_fixture.h"

namespace ZimbryCards::App::MiniGames::Testing {
namespace {

// A game that records its steps and taps and returns a raw score the test sets.
class ProbeGame final : public MiniGameBase {
public:
    std::string Title() const override { return "Sonde"; }
    std::string Instruction() const override { return "Touche"; }
    using MiniGameBase::Feedback;
    using MiniGameBase::Reward;

    std::vector<float> steps;
    std::vector<Vec2> taps;
    // Returned unchanged from ComputeScore, so any rounding or clamping seen in Score() comes from
    // the base.
    double raw = 0.5;
    int scoreCalls = 0;

protected:
    // The node covers the point (200, 300), which the tap test presses to show that nodes of the
    // game do not swallow taps.
    void Build() override { Ui::Img(Place("Cible", {200, 300}, {200, 200}), nullptr, Ui::Ink()); }
    void Tick(float dt) override { steps.push_back(dt); }
    void OnTap(Vec2 p) override { taps.push_back(p); }
    double ComputeScore() override {
        ++scoreCalls;
        return raw;
    }
};

using FrameTest = GameFixture;

TEST_F(FrameTest, EachRewardAnnouncesTheEnergyItAdds) {
    struct Case {
        int perAction, max;
        float seconds;
        std::vector<std::string> floaters;
        int actionEnergy;
    };
    const std::string one = "-1,2 s  +1 énergie", two = "-1,2 s  +2 énergie", none = "-1,2 s";
    // A floater announces the energy really added, not the nominal amount. With 2 per action and a
    // maximum of 5, the rewards add 2, 2 and 1, so the third reads +1 and the fourth shows time
    // only.
    const std::vector<Case> cases = {
        {1, 5, 1.2f, {one, one, one, one, one, none}, 5},
        {2, 5, 1.2f, {two, two, one, none}, 5},
        // Half a tenth is rounded away from zero.
        {1, 5, 0.25f, {"-0,3 s  +1 énergie"}, 1},
        {1, 0, 1.2f, {none, none}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perAction * 10 + c.max);
        auto& probe = Make<ProbeGame>();
        probe.SetEnergyPerAction(c.perAction);
        probe.SetActionEnergyMax(c.max);
        sounds.clear();
        // No frame passes between the rewards, so all the floaters are still present and can be
        // compared as one list.
        for (size_t i = 0; i < c.floaters.size(); ++i) probe.Reward(c.seconds);
        EXPECT_EQ(Labels(44), c.floaters);
        EXPECT_EQ(probe.ActionEnergy(), c.actionEnergy);
        EXPECT_EQ(probe.GoodActions(), static_cast<int>(c.floaters.size()));
        EXPECT_FLOAT_EQ(probe.TimeBonus(), c.seconds * static_cast<float>(c.floaters.size()));
        EXPECT_EQ(Count("reussite"), static_cast<int>(c.floaters.size()));
        area->Destroy();
    }
}

TEST_F(FrameTest, AFloaterRisesFadesAndGoes) {
    auto& probe = Make<ProbeGame>();
    probe.Reward(1);
    Node* floater = area->Child(area->ChildCount() - 1);
    ASSERT_EQ(floater->Get<Text>()->GetText(), "-1 s  +1 énergie");
    EXPECT_EQ(floater->Transform().AnchorMin(), (Vec2{1, 1}));
    EXPECT_EQ(floater->Transform().AnchoredPosition(), (Vec2{-220, -40}));
    EXPECT_EQ(floater->Transform().SizeDelta(), (Vec2{420, 70}));
    // The raw pointer is dead once the floater is destroyed; only this reference may be used for
    // the last check.
    const NodeRef ref = floater;
    Frames(32);  // half of 0.7 s is 0.35 s; 32 frames are 0.5 s
    EXPECT_NEAR(floater->Transform().AnchoredPosition().y, 80 * (0.5f / 0.7f) - 40, 1e-3f);
    // Height grows linearly but opacity falls with the square of the time: after 0.5 of 0.7 s the
    // floater is at about 17 and still 49 % opaque.
    EXPECT_NEAR(floater->Get<Text>()->GetColor().a, 1 - (0.5f / 0.7f) * (0.5f / 0.7f), 1e-3f);
    // 45 frames in all make 0.703 s, just past the floater's life of 0.7 s.
    Frames(13);
    EXPECT_FALSE(ref);
}

TEST_F(FrameTest, StepsAreCappedAndTheFirstRunsInTheStartingFrame) {
    auto& probe = Make<ProbeGame>();
    EXPECT_TRUE(probe.Running());
    ASSERT_EQ(probe.steps.size(), 1u);
    EXPECT_FLOAT_EQ(probe.steps[0], static_cast<float>(Dt));
    // A long frame counts only as MaxStep, so a stall slows the game down instead of using up its
    // time in one jump.
    Frame(0.3);
    EXPECT_FLOAT_EQ(probe.steps.back(), MiniGameBase::MaxStep);
    EXPECT_FLOAT_EQ(probe.Elapsed(), static_cast<float>(Dt) + MiniGameBase::MaxStep);
    for (int i = 0; i < 20; ++i) Frame(0.2);
    for (float dt : probe.steps) EXPECT_LE(dt, MiniGameBase::MaxStep);
}

TEST_F(FrameTest, TheLoopEndsWhenTheTimeIsUpAndScoresOnce) {
    auto& probe = Make<ProbeGame>();
    PlayOut();
    // 1/64 is exact in binary, so the sum reaches 10 without rounding error and the step count can
    // be compared exactly.
    EXPECT_EQ(probe.steps.size(), 640u);  // 10 s in steps of 1/64 s
    EXPECT_FLOAT_EQ(probe.Elapsed(), 10);
    EXPECT_EQ(probe.Remaining(), 0);
    EXPECT_EQ(probe.scoreCalls, 1);
    EXPECT_EQ(probe.Score(), 0.5);
    Frames(10);
    EXPECT_EQ(probe.scoreCalls, 1);
}

TEST_F(FrameTest, RewardsBeyondTheTimeLeftEndTheLoopAtItsNextStep) {
    auto& probe = Make<ProbeGame>();
    PlayUntil(1);
    const size_t steps = probe.steps.size();
    probe.Reward(20);
    EXPECT_EQ(probe.Remaining(), 0);
    // Reward only uses up the time. The loop notices on its next frame and ends there without a
    // further Tick, so the step count below stays the same.
    EXPECT_TRUE(probe.Running());
    Frame();
    EXPECT_FALSE(probe.Running());
    EXPECT_EQ(probe.steps.size(), steps);
    EXPECT_EQ(probe.Remaining(), 0);
    // A reward once the loop has ended changes nothing.
    probe.Reward(1);
    EXPECT_EQ(probe.GoodActions(), 1);
    EXPECT_EQ(Labels(44).size(), 1u);
}

TEST_F(FrameTest, RawScoresAreRoundedToSinglePrecisionAndClamped) {
    // NaN needs its own rule, since it fails every ordered comparison and would slip through a
    // plain clamp. 0.3 is stored as the float nearest to it, so the expected value is widened from
    // 0.3f.
    const struct {
        double raw, stored;
    } cases[] = {
        {-0.2, 0}, {1.7, 1}, {0.3, static_cast<double>(0.3f)}, {1, 1}, {0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {1.00000001, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        auto& probe = Make<ProbeGame>();
        probe.raw = c.raw;
        // Ends the loop on the next frame, so a case needs no ten seconds of play.
        probe.SetOver(true);
        Frame();
        EXPECT_FALSE(probe.Running());
        EXPECT_EQ(probe.Score(), c.stored);
        EXPECT_EQ(probe.scoreCalls, 1);
        area->Destroy();
    }
}

TEST_F(FrameTest, PressesAreTapsAtAreaPointsOnlyWhileTheLoopRuns) {
    // The loop has not been started, so neither the tap nor the reward below may leave a trace.
    auto& probe = Make<ProbeGame>(false);
    TapArea({-300, 100});
    probe.Reward(1);
    EXPECT_TRUE(probe.taps.empty());
    EXPECT_EQ(probe.TimeBonus(), 0);

    Start();
    TapArea({-300, 100});
    TapArea({200, 300});  // on a node of the game: the area still takes it
    // A press held and moved is one tap; its release is none.
    const Vec2 p = area->Transform().TransformPoint({10, -20});
    host.PointerDown(p);
    Frame();
    host.PointerMove(p + Vec2{200, 0});
    Frame();
    host.PointerUp(p + Vec2{200, 0});
    Frame();
    // Two fingers down at once are two taps.
    host.PointerDown(area->Transform().TransformPoint({1, 1}), 1);
    host.PointerDown(area->Transform().TransformPoint({2, 2}), 2);
    Frame();
    // Two single taps, one drag and two fingers make five. The assertion also guards the indexing
    // in the loop below.
    ASSERT_EQ(probe.taps.size(), 5u);
    const Vec2 expected[] = {{-300, 100}, {200, 300}, {10, -20}, {1, 1}, {2, 2}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(probe.taps[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(probe.taps[i].y, expected[i].y, 1e-3f);
    }
    // Both fingers are lifted so that no pointer is still held when the next taps come.
    host.PointerUp(area->Transform().TransformPoint({1, 1}), 1);
    host.PointerUp(area->Transform().TransformPoint({2, 2}), 2);

    // Once the game is over, even before the loop notices, and after the end.
    probe.SetOver(true);
    // The first tap arrives while the loop has yet to see the flag, the second after it has
    // stopped; neither is recorded.
    TapArea({0, 0});
    TapArea({0, 0});
    EXPECT_FALSE(probe.Running());
    EXPECT_EQ(probe.taps.size(), 5u);
}

TEST_F(FrameTest, ANewFeedbackWordReplacesTheOldAndGetsItsFullTime) {
    auto& probe = Make<ProbeGame>();
    EXPECT_EQ(area->Child(area->ChildCount() - 1), &Word().GetNode());  // in front of the game's nodes
    probe.Feedback("Un", Ui::Ink());
    EXPECT_EQ(Word().GetText(), "Un");
    EXPECT_FLOAT_EQ(Word().GetNode().LocalScale().x, 1.4f);
    Frames(26);  // 0.41 s
    probe.Feedback("Deux", Ui::Danger);
    EXPECT_EQ(Word().GetColor(), Ui::Danger);
    EXPECT_FLOAT_EQ(Word().GetNode().LocalScale().x, 1.4f);
    // The second word is now only 0.41 s old. It has settled from 1.4 to normal size, and the
    // first word's expiry has not cleared it.
    Frames(26);  // 0.81 s: the first word would be gone by now
    EXPECT_EQ(Word().GetText(), "Deux");
    EXPECT_FLOAT_EQ(Word().GetNode().LocalScale().x, 1);
    Frames(20);
    // The word's text is emptied but its label stays: Word() would throw if the label were gone.
    EXPECT_EQ(Word().GetText(), "");
}

}  // namespace
}  // namespace ZimbryCards::App::MiniGames::Testing
