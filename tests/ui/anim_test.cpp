/*
 * Checks the animation routines by stepping a headless host with chosen frame times and reading
 * the result after each step. Routines are started on the test scene, apply their first value at
 * once, then advance only when the host steps. Progress is elapsed time over duration, so the
 * expected scales, alphas and offsets can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/system/random.h"
#include "platform/ui/canvas_group.h"
#include "ui/anim.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

class AnimTest : public UiFixture {
protected:
    // Moves the routine into the scene's runner. The returned handle can still be asked whether it
    // runs once the routine has ended.
    RoutineHandle Start(Routine r) { return scene.Routines().Start(std::move(r), this); }
};

TEST_F(AnimTest, OverStartsAtZeroAndEndsAtExactlyOne) {
    std::vector<float> steps;
    const RoutineHandle h = Start(Anim::Over(0.5f, [&](float t) { steps.push_back(t); }));
    EXPECT_EQ(steps, (std::vector<float>{0}));  // synchronously at start
    // The times add up to 0.1, 0.4, 0.45 and 0.65 s; over 0.5 s that gives 0.2, 0.8, 0.9, then 1.3
    // cut to 1.
    for (double dt : {0.1, 0.3, 0.05, 0.2}) host.Step(dt);
    EXPECT_FALSE(h.IsRunning());
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_FLOAT_EQ(steps[1], 0.2f);
    EXPECT_FLOAT_EQ(steps[2], 0.8f);
    EXPECT_FLOAT_EQ(steps[3], 0.9f);
    EXPECT_EQ(steps.back(), 1.0f);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 1.0f), 1);

    // A frame longer than the whole duration goes straight to 1.
    steps.clear();
    Start(Anim::Over(0.25f, [&](float t) { steps.push_back(t); }));
    host.Step(3);
    EXPECT_EQ(steps, (std::vector<float>{0, 1}));

    // No duration: one call with 1, in the same frame, nothing left running.
    for (float d : {0.0f, -1.0f}) {
        steps.clear();
        // Never handed to the runner: creating the routine already makes the call, and the 0 is
        // skipped.
        Routine r = Anim::Over(d, [&](float t) { steps.push_back(t); });
        EXPECT_TRUE(r.Done());
        EXPECT_EQ(steps, (std::vector<float>{1}));
    }
}

TEST_F(AnimTest, Easings) {
    // 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975, already past the target halfway through.
    EXPECT_NEAR(Anim::EaseOutBack(0.5f), 1.0876975f, 1e-6f);
    EXPECT_NEAR(Anim::EaseOutBack(0), 0, 1e-6f);
    EXPECT_FLOAT_EQ(Anim::EaseOutBack(1), 1);
    EXPECT_FLOAT_EQ(Anim::EaseOut(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Anim::EaseOut(0), 0);
    EXPECT_FLOAT_EQ(Anim::EaseOut(1), 1);
}

TEST_F(AnimTest, PopupPanelOvershootsThenSettles) {
    Popup::Show(*canvas, "Titre", "", nullptr, {Popup::Choice("OK")});
    Node& panel = *canvas->Find("Fenêtre/Panneau");
    auto& group = *canvas->Find("Fenêtre")->Get<CanvasGroup>();
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.85f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        host.Step(1.0 / 120);
        peak = std::max(peak, panel.LocalScale().x);
    }
    // The scale runs from 0.85 to 1 and the curve overshoots by about a tenth: 0.85 + 0.15 * 1.1 =
    // 1.015. Steps of 1/120 s sample finely enough to catch that peak.
    EXPECT_NEAR(peak, 1.015f, 0.002f);
    EXPECT_EQ(panel.LocalScale(), Vec3::One());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST_F(AnimTest, ScaleFadeAndShake) {
    Node& n = Ui::At(Ui::Node("Cible", *canvas), {0.5f, 0.5f}, {10, 20}, {100, 100});
    auto& group = n.Add<CanvasGroup>();

    Start(Anim::Scale(n, {0, 0, 0}, {2, 2, 2}, 0.5f));
    EXPECT_EQ(n.LocalScale(), (Vec3{0, 0, 0}));
    host.Step(0.25);
    EXPECT_FLOAT_EQ(n.LocalScale().x, 2 * Anim::EaseOut(0.5f));
    host.Step(0.25);
    EXPECT_EQ(n.LocalScale(), (Vec3{2, 2, 2}));

    Start(Anim::Fade(group, 1, 0.5f, 0.2f));
    host.Step(0.1);
    // Halfway from 1 to 0.5 is 0.75: the fade is linear, whereas the scale above is eased.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
    host.Step(0.1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);

    Random::Seed(7);
    const RoutineHandle shake = Start(Anim::Shake(n, 0.4f, 30));
    bool moved = false;
    // Ten steps of 0.03 s stay inside the 0.4 s shake. One offset could be nil, so a move in any
    // frame is enough.
    for (int i = 0; i < 10; ++i) {
        host.Step(0.03);
        const Vec2 p = n.Transform().AnchoredPosition();
        moved = moved || p != Vec2{10, 20};
        EXPECT_LE(std::abs(p.x - 10), 30.001f);
        EXPECT_LE(std::abs(p.y - 20), 30.001f);
    }
    EXPECT_TRUE(moved);
    host.Run(0.5);
    EXPECT_FALSE(shake.IsRunning());
    // Exact equality: a shake must give back the resting position, or repeated shakes would make
    // the node drift.
    EXPECT_EQ(n.Transform().AnchoredPosition(), (Vec2{10, 20}));
}

TEST_F(AnimTest, AnimationOfADestroyedNodeEndsQuietly) {
    Node& n = Ui::At(Ui::Node("Cible", *canvas), {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Each animation lasts 1 s and only 0.3 s pass, so a stopped handle can only come from the
    // destruction.
    const RoutineHandle scale = Start(Anim::Scale(n, {1, 1, 1}, {2, 2, 2}, 1));
    const RoutineHandle shake = Start(Anim::Shake(n, 1, 5));
    const RoutineHandle fade = Start(Anim::Fade(n.Add<CanvasGroup>(), 0, 1, 1));
    host.Step(0.1);
    n.Destroy();
    host.Step(0.1);
    host.Step(0.1);
    EXPECT_FALSE(scale.IsRunning());
    EXPECT_FALSE(shake.IsRunning());
    EXPECT_FALSE(fade.IsRunning());
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
