#pragma once
// Instants and durations in 100-ns ticks, counted from 0001-01-01 00:00:00 UTC.
#include <compare>
#include <cstdint>

namespace ZimbryCards::Core {

struct Duration {
    int64_t ticks = 0;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    static constexpr Duration FromTicks(int64_t t) { return Duration{t}; }
    static constexpr Duration FromMilliseconds(int64_t ms) { return Duration{ms * TicksPerMillisecond}; }
    static constexpr Duration FromSeconds(int64_t s) { return Duration{s * TicksPerSecond}; }
    static constexpr Duration FromMinutes(int64_t m) { return Duration{m * TicksPerMinute}; }
    static constexpr Duration FromHours(int64_t h) { return Duration{h * TicksPerHour}; }
    static constexpr Duration FromDays(int64_t d) { return Duration{d * TicksPerDay}; }
    static constexpr Duration Zero() { return Duration{0}; }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }

    constexpr Duration operator+(Duration o) const { return Duration{ticks + o.ticks}; }
    constexpr Duration operator-(Duration o) const { return Duration{ticks - o.ticks}; }
    constexpr Duration operator-() const { return Duration{-ticks}; }
    constexpr Duration& operator+=(Duration o) { ticks += o.ticks; return *this; }
    constexpr Duration& operator-=(Duration o) { ticks -= o.ticks; return *this; }
    // Scaling and division work on ticks and truncate toward zero.
    constexpr Duration operator*(int64_t k) const { return Duration{ticks * k}; }
    constexpr Duration operator/(int64_t k) const { return Duration{ticks / k}; }
    constexpr int64_t operator/(Duration o) const { return ticks / o.ticks; }

    constexpr auto operator<=>(const Duration&) const = default;
};

struct CivilDateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int64_t subSecondTicks = 0;  // 0 .. 9,999,999
};

struct UtcTime {
    int64_t ticks = 0;

    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // Tick 0, the minimum instant, means "never".
    static constexpr UtcTime Never() { return UtcTime{0}; }
    static constexpr UtcTime MinValue() { return UtcTime{0}; }
    static constexpr UtcTime MaxValue() { return UtcTime{MaxTicks}; }
    static constexpr UtcTime FromTicks(int64_t t) { return UtcTime{t}; }

    // Throws OutOfRangeError for a date outside 0001-01-01 .. 9999-12-31.
    static UtcTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                             int millisecond = 0);
    CivilDateTime ToCivil() const;

    constexpr bool IsNever() const { return ticks == 0; }

    // Arithmetic outside [MinValue, MaxValue] throws OutOfRangeError.
    UtcTime operator+(Duration d) const;
    UtcTime operator-(Duration d) const;
    constexpr Duration operator-(UtcTime o) const { return Duration{ticks - o.ticks}; }
    UtcTime& operator+=(Duration d) { return *this = *this + d; }

    // True when adding d stays inside the instant range.
    constexpr bool CanAdd(Duration d) const {
        if (d.ticks >= 0) return ticks <= MaxTicks - d.ticks;
        return d.ticks != INT64_MIN && ticks >= -d.ticks;  // the smallest duration has no negation
    }

    constexpr auto operator<=>(const UtcTime&) const = default;
};

// t + d, or the nearest end of the instant range when the sum falls outside it: the rules'
// timers never raise near the end of time.
constexpr UtcTime SaturatingAdd(UtcTime t, Duration d) {
    if (t.CanAdd(d)) return UtcTime{t.ticks + d.ticks};
    return d.ticks >= 0 ? UtcTime::MaxValue() : UtcTime::MinValue();
}

constexpr UtcTime Max(UtcTime a, UtcTime b) { return a < b ? b : a; }
constexpr UtcTime Min(UtcTime a, UtcTime b) { return a < b ? a : b; }
constexpr Duration Max(Duration a, Duration b) { return a < b ? b : a; }
constexpr Duration Min(Duration a, Duration b) { return a < b ? a : b; }

// Days since 0001-01-01 for a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);
bool IsValidCivilDate(int year, int month, int day);

}  // namespace ZimbryCards::Core
