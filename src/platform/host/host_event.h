#pragma once
// Events a host collects when it polls: pointer input (mouse and touch), wheel, the
// application notifications, and the window's picture lost (Expose: show it again).

#include <cstdint>

#include "platform/gfx/geometry.h"

namespace ZimbryCards::Platform {

enum class PointerPhase { Down, Move, Up, Cancel };

// One pointer change in screen pixels (lower-left origin). Mouse is pointer -1; fingers
// have their own ids.
struct PointerSample {
    int pointerId = -1;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;
};

struct HostEvent {
    enum class Kind { Pointer, Wheel, Pause, Focus, Quit, Resize, Expose };
    Kind kind = Kind::Pointer;
    PointerSample pointer;  // Pointer; Wheel uses its position
    Vec2 wheel;             // Wheel: notches, y positive away from the user
    bool flag = false;      // Pause: paused; Focus: focused
};

}  // namespace ZimbryCards::Platform
