/*
 * Turns the system clock's time since the Unix epoch into 100-ns ticks and shifts it by
 * UnixEpochTicks.
 */
#include "core/clock.h"

#include <chrono>

namespace ZimbryCards::Core {

UtcTime SystemClock::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return UtcTime{ticks + UtcTime::UnixEpochTicks};
}

}  // namespace ZimbryCards::Core
