#pragma once
// Wall-clock and frame time. UTC now is injectable; the unscaled time since launch and the
// frame delta are advanced by the host once per frame and stay constant during a frame.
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
    // Called by the host at the start of a frame: adds delta to the time since launch.
    static void AdvanceFrame(double deltaSeconds);

    // The system clock as an instant, ignoring any injected source.
    static Core::UtcTime SystemUtcNow();

    // System clock, time since launch and delta back to zero.
    static void Reset();
};

}  // namespace ZimbryCards::Platform
