/*
 * Checks text formatting against tables of expected strings for the invariant and the French
 * culture. Composite strings go through FormatIn, which takes a culture, or Format, which uses the
 * current one; numbers also go straight to FormatInteger, FormatNumber and FormatDouble. The tests
 * share no state except the current culture, which the last one changes and puts back.
 */
#include <gtest/gtest.h>

#include "core/base/errors.h"
#include "core/base/format.h"
#include "core/variant.h"

using namespace ZimbryCards::Core;

namespace {
const Culture& Inv = Culture::Invariant();
const Culture& Fr = Culture::French();
}  // namespace

TEST(Format, CompositeItems) {
    EXPECT_EQ(FormatIn(Inv, "{0} {1} ({2}, {3})", "001", "Prout", Rarity::Legendary, "F"),
              "001 Prout (Legendary, F)");
    EXPECT_EQ(FormatIn(Inv, "{1}{0}{1}", 1, "x"), "x1x");
    EXPECT_EQ(FormatIn(Inv, "{{{0}}}", 7), "{7}");
    // A positive width pads on the left, a negative one on the right. Width counts characters, not
    // bytes: é still gets two spaces to reach 3.
    EXPECT_EQ(FormatIn(Inv, "[{0,4}|{1,-3}]", 12, "é"), "[  12|é  ]");
    EXPECT_EQ(FormatIn(Inv, "{0}", Variant::Shiny | Variant::Foil), "Shiny, Foil");
    EXPECT_EQ(FormatIn(Inv, "{0} {1}", true, 'c'), "True c");
    for (const char* bad : {"{", "}", "{a}", "{0", "{0,}", "{-1}"})
        EXPECT_THROW(FormatIn(Inv, bad, 1), FormatError) << bad;
    EXPECT_THROW(FormatIn(Inv, "{1}", 1), FormatError);
}

TEST(Format, IntegerFormats) {
    struct Case {
        int64_t value;
        const char* format;
        const char* invariant;
        const char* french;
    };
    // With three sections the sign picks the text: positive, negative, then zero. The x row
    // expects eight digits, so -1 is written as a 32-bit pattern although the field is int64_t.
    // INT64_MIN has no positive int64_t counterpart, so its digits cannot come from simply
    // negating it.
    const Case cases[] = {
        {7, "000", "007", "007"},
        {1000, "000", "1000", "1000"},
        {-7, "000", "-007", "-007"},
        {0, "0", "0", "0"},
        {0, "#", "", ""},
        {1234567, "N0", "1,234,567", "1\u202F234\u202F567"},
        {-1234, "N0", "-1,234", "-1\u202F234"},
        {12, "N2", "12.00", "12,00"},
        {42, "D5", "00042", "00042"},
        {255, "X", "FF", "FF"},
        {-1, "x", "ffffffff", "ffffffff"},
        {5, "+0;-0;zéro", "+5", "+5"},
        {-5, "+0;-0;zéro", "-5", "-5"},
        {0, "+0;-0;zéro", "zéro", "zéro"},
        {INT64_MIN, "", "-9223372036854775808", "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatInteger(c.value, c.format, Inv), c.invariant) << c.value << " " << c.format;
        EXPECT_EQ(FormatInteger(c.value, c.format, Fr), c.french) << c.value << " " << c.format;
    }
}

TEST(Format, DoubleFormatsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* invariant;
        const char* french;
    };
    // 1.005 is stored slightly below 1.005, so rounding the exact value would give 1. Percent
    // formats scale before rounding: 0.125 becomes 12.5, which P0 rounds to 13. A negative value
    // that rounds to zero loses its sign.
    const Case cases[] = {
        {2.5, "0", "3", "3"},
        {-2.5, "0", "-3", "-3"},
        {0.125, "0.##", "0.13", "0,13"},
        {1.005, "0.##", "1.01", "1,01"},  // on the 15-digit decimal value, as the runtime does
        {2.0, "0.##", "2", "2"},
        {0.05, "0.#", "0.1", "0,1"},
        {0.004, "0.##", "0", "0"},
        {-0.004, "0.##", "0", "0"},
        {0.125, "0.#%", "12.5%", "12,5%"},
        {0.125, "P0", "13 %", "13\u202F%"},
        {0.5, "P1", "50.0 %", "50,0\u202F%"},
        {1234.5, "N0", "1,235", "1\u202F235"},
        {1234.5, "N1", "1,234.5", "1\u202F234,5"},
        {0.999, "F2", "1.00", "1,00"},
        {99.95, "0.0", "100.0", "100,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format, Inv), c.invariant) << c.value << " " << c.format;
        EXPECT_EQ(FormatNumber(c.value, c.format, Fr), c.french) << c.value << " " << c.format;
    }
}

TEST(Format, GeneralDoubleIsShortestRoundTrip) {
    struct Case {
        double value;
        const char* invariant;
    };
    // The switch to an exponent lies between 1e14 and 1e15 at the top and between 0.0001 and
    // 0.00001 at the bottom. Unlike with the custom formats above, negative zero keeps its sign.
    const Case cases[] = {
        {0.1, "0.1"},      {5.0, "5"},         {0.999, "0.999"}, {-0.0, "-0"},    {1e15, "1E+15"},
        {1e14, "100000000000000"}, {0.0001, "0.0001"}, {0.00001, "1E-05"}, {1.5e-10, "1.5E-10"},
        {123456789012345678.0, "1.2345678901234568E+17"}, {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.value, Inv), c.invariant);
    EXPECT_EQ(FormatDouble(0.999, Fr), "0,999");
    EXPECT_EQ(FormatDouble(std::numeric_limits<double>::quiet_NaN(), Inv), "NaN");
    EXPECT_EQ(FormatDouble(-std::numeric_limits<double>::infinity(), Inv), "-Infinity");
    EXPECT_EQ(FormatIn(Fr, "{0}", 1.5), "1,5");
}

TEST(Format, DurationFormats) {
    const Duration d = Duration::FromMinutes(125) + Duration::FromSeconds(7);
    EXPECT_EQ(FormatIn(Inv, "{0:mm\\:ss}", Duration::FromSeconds(65)), "01:05");
    EXPECT_EQ(FormatIn(Inv, "{0:m\\:ss}", Duration::FromSeconds(65)), "1:05");
    EXPECT_EQ(FormatIn(Inv, "{0:hh}", d), "02");
    EXPECT_EQ(FormatIn(Inv, "{0:h\\:mm\\:ss}", d), "2:05:07");
    // mm is the minute within the hour, not the total: 25 h 3 s has minute 0, and the day and hour
    // are dropped without an error.
    EXPECT_EQ(FormatIn(Inv, "{0:mm\\:ss}", Duration::FromHours(25) + Duration::FromSeconds(3)), "00:03");
    EXPECT_EQ(FormatIn(Inv, "{0:'reste 'm' min'}", Duration::FromMinutes(3)), "reste 3 min");
    EXPECT_EQ(FormatIn(Inv, "{0}", d), "02:05:07");
    EXPECT_EQ(FormatIn(Inv, "{0}", -(Duration::FromDays(1) + Duration::FromMilliseconds(5))), "-1.00:00:00.0050000");
    EXPECT_THROW(FormatIn(Inv, "{0:hhh}", d), FormatError);
}

TEST(Format, CurrentCultureComesFromTheLocale) {
    // Addresses are compared: ForLocale must hand back the shared object itself, not an equal
    // copy.
    EXPECT_EQ(&Culture::ForLocale("fr_FR.UTF-8"), &Culture::French());
    EXPECT_EQ(&Culture::ForLocale("fr"), &Culture::French());
    EXPECT_EQ(&Culture::ForLocale("en_US.UTF-8"), &Culture::Invariant());
    EXPECT_EQ(&Culture::ForLocale(""), &Culture::Invariant());
    // A copy, so it keeps the old culture while SetCurrent changes the current one. EXPECT carries
    // on after a failure, so the restore at the end is still reached.
    const Culture saved = Culture::Current();
    Culture::SetCurrent(Culture::French());
    EXPECT_EQ(Format("{0}", 0.5), "0,5");
    Culture::SetCurrent(Culture::Invariant());
    EXPECT_EQ(Format("{0}", 0.5), "0.5");
    Culture::SetCurrent(saved);
}
