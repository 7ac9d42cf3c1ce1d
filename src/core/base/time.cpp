/*
 * Converts between calendar dates and 100-ns ticks, and guards instant arithmetic against leaving
 * the range. FromCivil validates its fields, then scales a day count and adds the time of day;
 * ToCivil peels the same units off again. The day algorithms work around 1970 and are shifted so
 * that 0001-01-01 is day 0.
 */
#include "core/base/time.h"

#include "core/base/errors.h"

namespace ZimbryCards::Core {

namespace {
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// m must be 1..12, as it indexes the table unchecked.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
// Days from 1970-01-01 (Howard Hinnant's algorithm), shifted to 0001-01-01 below.
int64_t DaysFromEpoch(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year: 1 March gives 0 and 1 January gives 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
constexpr int64_t DaysFrom0001To1970 = 719162;
}  // namespace

bool IsValidCivilDate(int year, int month, int day) {
    // The month test must precede DaysInMonth.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Does not check the date; FromCivil does so before calling.
int64_t DaysFromCivil(int year, int month, int day) {
    return DaysFromEpoch(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysFrom0001To1970;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days - DaysFrom0001To1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections remove leap days, so the last day of an era, 146096, gives year 399 and not
    // 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

UtcTime UtcTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValidCivilDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        throw OutOfRangeError("date");
    return UtcTime{DaysFromCivil(year, month, day) * Duration::TicksPerDay + hour * Duration::TicksPerHour +
                   minute * Duration::TicksPerMinute + second * Duration::TicksPerSecond +
                   millisecond * Duration::TicksPerMillisecond};
}

CivilDateTime UtcTime::ToCivil() const {
    CivilDateTime c;
    // Relies on ticks not being negative, since division truncates toward zero.
    const int64_t days = ticks / Duration::TicksPerDay;
    int64_t rest = ticks % Duration::TicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / Duration::TicksPerHour);
    rest %= Duration::TicksPerHour;
    c.minute = static_cast<int>(rest / Duration::TicksPerMinute);
    rest %= Duration::TicksPerMinute;
    c.second = static_cast<int>(rest / Duration::TicksPerSecond);
    c.subSecondTicks = rest % Duration::TicksPerSecond;
    return c;
}

UtcTime UtcTime::operator+(Duration d) const {
    // Tested before adding, so the sum cannot overflow.
    if (!CanAdd(d)) throw OutOfRangeError("value");
    return UtcTime{ticks + d.ticks};
}

UtcTime UtcTime::operator-(Duration d) const {
    // INT64_MIN has no negation, so it is ruled out before -d.ticks is formed.
    if (d.ticks == INT64_MIN || !CanAdd(Duration{-d.ticks})) throw OutOfRangeError("value");
    return UtcTime{ticks - d.ticks};
}

}  // namespace ZimbryCards::Core
