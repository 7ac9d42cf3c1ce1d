/*
 * Keeps the injectable UTC source and the frame clock in one function-local static that the
 * methods below read and write. AdvanceFrame and the resets alone move the clock, so readers
 * between those calls see equal values.
 */
#include "platform/system/time.h"

#include <chrono>

namespace ZimbryCards::Platform {
namespace {

struct State {
    Time::NowSource source;
    double sinceLaunch = 0;
    double delta = 0;
    uint64_t frame = 0;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

Core::UtcTime Time::SystemUtcNow() {
    using namespace std::chrono;
    // system_clock counts from the Unix epoch; 100-ns ticks from year 1 add the epoch offset.
    int64_t sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
                             system_clock::now().time_since_epoch())
                             .count();
    return Core::UtcTime::FromTicks(Core::UtcTime::UnixEpochTicks + sinceEpoch);
}

Core::UtcTime Time::UtcNow() { return S().source ? S().source() : SystemUtcNow(); }

void Time::SetUtcNowSource(NowSource source) { S().source = std::move(source); }

void Time::SetFixedUtcNow(Core::UtcTime now) {
    S().source = [now] { return now; };
}

double Time::SinceLaunch() { return S().sinceLaunch; }
double Time::FrameDelta() { return S().delta; }
uint64_t Time::FrameCount() { return S().frame; }

void Time::AdvanceFrame(double deltaSeconds) {
    // The negated test also turns NaN into 0; NaN added once would stay in sinceLaunch until a
    // reset.
    if (!(deltaSeconds > 0)) deltaSeconds = 0;
    S().delta = deltaSeconds;
    S().sinceLaunch += deltaSeconds;
    ++S().frame;
}

void Time::ResetFrameClock() {
    S().sinceLaunch = 0;
    S().delta = 0;
    S().frame = 0;
}

// A fresh State also empties the source and returns the frame index to zero.
void Time::Reset() { S() = State{}; }

}  // namespace ZimbryCards::Platform
