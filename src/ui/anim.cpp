/*
 * Turns a duration and a step function into a routine that advances once per frame. Over, Scale,
 * Fade and Shake all run through Drive and differ in the step they pass and in the node that
 * guards it. Steps hold a node reference and look the node up on each call, so an animation can
 * outlive its target.
 */
#include "ui/anim.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/system/random.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_group.h"

namespace ZimbryCards::App {

using Platform::NextFrame;
using Platform::NodeRef;
using Platform::Routine;
using Platform::Vec3;

namespace {

// Over, ending early once the guard node is gone (an empty guard never ends it).
Routine Drive(float duration, Anim::Step step, NodeRef guard) {
    // An empty reference means no guard was given, while a non-empty one that tests false means
    // its node has been destroyed.
    const auto gone = [&guard] { return !guard.IsEmpty() && !guard; };
    double t = 0;
    while (t < duration) {
        if (gone()) co_return;
        step(static_cast<float>(std::clamp(t / duration, 0.0, 1.0)));
        co_await NextFrame();
        t += Platform::Time::FrameDelta();
    }
    if (gone()) co_return;
    // The loop stops short of the end, so the exact final value is set here, whatever the frame
    // lengths were.
    step(1);
}

Routine ShakeRoutine(NodeRef target, float duration, float strength) {
    Platform::Node* node = target.Get();
    if (!node) co_return;
    const Platform::Vec2 origin = node->Transform().AnchoredPosition();
    // Named before the await: GCC 12 destroys a temporary there twice.
    const auto jolt = [target, origin, strength](float t) {
        // A parabola that is 0 at both ends: t = 0.25 gives 0.75 of the strength, t = 0.5 the full
        // strength.
        const float a = 4 * strength * t * (1 - t);
        const float x = Platform::Random::Range(-a, a);
        const float y = Platform::Random::Range(-a, a);
        if (Platform::Node* n = target.Get()) n->Transform().SetAnchoredPosition(origin + Platform::Vec2{x, y});
    };
    co_await Drive(duration, jolt, target);
    if (Platform::Node* n = target.Get()) n->Transform().SetAnchoredPosition(origin);
}

}  // namespace

float Anim::EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

float Anim::EaseOutBack(float t) {
    const float u = t - 1;
    // Gives 0 at t = 0, about 1.09 at t = 0.5 and 1 at t = 1.
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

Routine Anim::Over(float duration, Step step) { return Drive(duration, std::move(step), {}); }

Routine Anim::Scale(Platform::Node& target, Vec3 from, Vec3 to, float duration, Ease ease) {
    if (!ease) ease = EaseOut;
    const NodeRef ref = target.Ref();
    return Drive(
        duration,
        [ref, from, to, ease](float t) {
            const float e = ease(t);
            if (Platform::Node* n = ref.Get()) n->SetLocalScale(from + (to - from) * e);
        },
        ref);
}

Routine Anim::Fade(Platform::CanvasGroup& group, float from, float to, float duration) {
    const NodeRef ref = group.NodeHandle();
    return Drive(
        duration,
        [ref, from, to](float t) {
            const float c = std::clamp(t, 0.0f, 1.0f);
            if (Platform::Node* n = ref.Get())
                if (auto* g = n->Get<Platform::CanvasGroup>()) g->SetAlpha(from + (to - from) * c);
        },
        ref);
}

Routine Anim::Shake(Platform::Node& target, float duration, float strength) {
    return ShakeRoutine(target.Ref(), duration, strength);
}

}  // namespace ZimbryCards::App
