/*
 * Checks that UtcTime, a tick count starting at year 1, converts to and from calendar fields, that
 * its operators and FromCivil throw outside the range, and that SaturatingAdd clamps instead. One
 * second is ten million ticks.
 */
#include <gtest/gtest.h>

#include "core/base/errors.h"
#include "core/base/time.h"

using namespace ZimbryCards::Core;

TEST(UtcTime, CivilRoundTripAndKnownTicks) {
    EXPECT_EQ(UtcTime::FromCivil(1970, 1, 1).ticks, UtcTime::UnixEpochTicks);
    EXPECT_EQ(UtcTime::FromCivil(1, 1, 1).ticks, 0);
    // FromCivil stops at milliseconds, which are 10,000 ticks each, so the last tick lies 9,999
    // further on.
    EXPECT_EQ(UtcTime::FromCivil(9999, 12, 31, 23, 59, 59, 999).ticks + 9999, UtcTime::MaxTicks);
    for (int64_t t : {int64_t{0}, UtcTime::UnixEpochTicks, int64_t{638'000'000'000'000'123}, UtcTime::MaxTicks}) {
        CivilDateTime c = UtcTime{t}.ToCivil();
        UtcTime back = UtcTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // The milliseconds were left out above, so subSecondTicks holds the whole rest below one
        // second: 123 for the third value.
        EXPECT_EQ(back.ticks + c.subSecondTicks, t);
    }
    CivilDateTime leap = UtcTime::FromCivil(2024, 2, 29, 13, 5, 7).ToCivil();
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
    EXPECT_EQ(leap.minute, 5);
}

TEST(UtcTime, ArithmeticOutsideRangeThrows) {
    EXPECT_THROW(UtcTime::MaxValue() + Duration::FromTicks(1), OutOfRangeError);
    EXPECT_THROW(UtcTime::MinValue() - Duration::FromTicks(1), OutOfRangeError);
    EXPECT_THROW(UtcTime::FromCivil(2023, 2, 29), OutOfRangeError);
    EXPECT_EQ((UtcTime{10} + Duration{-10}).ticks, 0);
    EXPECT_EQ((Duration::FromSeconds(-7) / 2).ticks, -35'000'000);
}

TEST(UtcTime, SaturatingAddStopsAtTheEnds) {
    const UtcTime last = UtcTime::MaxValue();
    EXPECT_EQ(SaturatingAdd(last - Duration::FromTicks(5), Duration::FromTicks(5)), last);
    EXPECT_EQ(SaturatingAdd(last - Duration::FromTicks(5), Duration::FromTicks(6)), last);
    // The plain sum would overflow 64 bits here, so the clamp cannot add first and compare
    // afterwards.
    EXPECT_EQ(SaturatingAdd(last, Duration::FromTicks(INT64_MAX)), last);
    EXPECT_EQ(SaturatingAdd(UtcTime::FromTicks(5), Duration::FromTicks(-6)), UtcTime::MinValue());
    // INT64_MIN has no positive counterpart, so negating the duration would overflow.
    EXPECT_EQ(SaturatingAdd(UtcTime::FromTicks(5), Duration::FromTicks(INT64_MIN)), UtcTime::MinValue());
    EXPECT_EQ(SaturatingAdd(UtcTime::FromTicks(5), Duration::FromTicks(-5)), UtcTime::MinValue());
    EXPECT_EQ(SaturatingAdd(UtcTime::FromTicks(5), Duration::FromTicks(7)), UtcTime::FromTicks(12));
}
