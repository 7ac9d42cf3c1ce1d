#pragma once
// Frame-driven animation routines on unscaled time: a step function over a duration, scale, fade,
// shake, and two easing curves. A routine whose target node is gone ends quietly.
#include <functional>

#include "platform/routine/routine.h"
#include "platform/scene/vec3.h"

namespace ZimbryCards::Platform {
class CanvasGroup;
class Node;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class Anim {
public:
    using Step = std::function<void(float)>;
    using Ease = std::function<float(float)>;

    // 1 - (1 - t)^2.
    static float EaseOut(float t);
    // Overshoots to about 1.1 near t = 0.58 and settles at 1.
    static float EaseOutBack(float t);

    // Calls step with the progress once per frame: first 0 (synchronously), last exactly 1.
    // A duration of 0 or less calls step(1) at once and ends without waiting a frame.
    static Platform::Routine Over(float duration, Step step);
    // The target's local scale from -> to, eased (EaseOut when no ease is given).
    static Platform::Routine Scale(Platform::Node& target, Platform::Vec3 from, Platform::Vec3 to, float duration,
                                   Ease ease = nullptr);
    // The group's alpha from -> to, linear.
    static Platform::Routine Fade(Platform::CanvasGroup& group, float from, float to, float duration);
    // Shakes the target around its anchored position, strongest at mid-time, and puts it back.
    static Platform::Routine Shake(Platform::Node& target, float duration, float strength);
};

}  // namespace ZimbryCards::App
