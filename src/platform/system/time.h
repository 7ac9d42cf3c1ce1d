#pragma once
// Wall-clock and frame time. UTC now is injectable. The frame clock (unscaled time since launch,
// frame delta, frame index) is the one source of unscaled time for animation, audio, routines,
// pointer events and the tap cooldown: the host starts it and advances it once per frame, and it
// stays constant during a frame.
#include <cstdint>
#include <functional>

#include "core/base/time.h"

namespace ZimbryCards::Platform {

class Time {
public:
    using NowSource = std::function<Core::UtcTime()>;

    // The current instant in 100-ns ticks (system clock unless a source is injected).
    static Core::UtcTime UtcNow();
    // Replaces the source of UtcNow; an empty source restores the system clock.
    static void SetUtcNowSource(NowSource source);
    // Convenience for tests: UtcNow returns this fixed instant until changed.
    static void SetFixedUtcNow(Core::UtcTime now);

    // Unscaled seconds since launch, as of the current frame.
    static double SinceLaunch();
    // Unscaled seconds between the last two frames.
    static double FrameDelta();
    // Index of the current frame (0 before the first).
    static uint64_t FrameCount();
    // Starts a frame delta seconds after the last one (a negative delta counts as 0: the clock
    // never runs backwards).
    static void AdvanceFrame(double deltaSeconds);
    // Time since launch, delta and frame index back to zero (a host starting).
    static void ResetFrameClock();

    // The system clock as an instant, ignoring any injected source.
    static Core::UtcTime SystemUtcNow();

    // System clock, time since launch and delta back to zero.
    static void Reset();
};

}  // namespace ZimbryCards::Platform
