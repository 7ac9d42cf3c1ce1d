/*
 * Checks that ParseInvariantDouble, which returns a double or nothing, keeps to its grammar,
 * handles the ends of the range and rounds correctly. Results are compared as bit patterns through
 * Bits, because == treats -0 and +0 as equal. Tables cover the known hard cases; MidpointAbove
 * then computes exact decimal midpoints between neighbouring doubles, and the last test reads back
 * 17-digit texts. The random tests use fixed seeds, so a failure can be repeated on the same
 * platform.
 */
#include "formats/invariant_parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace ZimbryCards::Core {
namespace {

uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(ParseInvariantDouble, AcceptsOnlyItsOwnShape) {
    struct Case {
        const char* text;
        double value;
    };
    // Digits may be missing on one side of the point but not on both: "1." and ".5" are read, "."
    // is refused. Leading zeros are allowed in the number and in the exponent.
    const Case accepted[] = {
        {"0", 0},       {"+1", 1},        {"-2", -2},      {"1.", 1},       {".5", 0.5},    {"-.5", -0.5},
        {"007", 7},     {"1e5", 1e5},     {"1E+5", 1e5},   {"1e-5", 1e-5},  {"2.5e0003", 2500},
        {"1.5E-0", 1.5}, {"0.000", 0},
    };
    for (const Case& c : accepted) {
        const std::optional<double> value = ParseInvariantDouble(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(Bits(*value), Bits(c.value)) << c.text;
    }
    // Forms that some C libraries and runtimes read and this parser must not.
    const char* refused[] = {"",     "+",      "-",    ".",     "-.",    "e5",        "1e",       "1e+",
                             "1.2.3", "--1",   "+-1",  "1+2",   " 1",    "1 ",        "\t1",      "0x10",
                             "0X1P3", "0x1p-2", "inf", "-inf",  "+INF",  "Infinity",  "infinity", "nan",
                             "NaN",  "-nan",   "1,5",  "1_000", "1e5.0", "\u0661",    "1d",       "1f"};
    // U+0661 is a decimal digit in Unicode, but only the ASCII digits count here.
    for (const char* text : refused) EXPECT_FALSE(ParseInvariantDouble(text).has_value()) << "text: " << text;
}

TEST(ParseInvariantDouble, SignsZerosAndTheEdgesOfTheRange) {
    struct Case {
        std::string text;
        uint64_t bits;
    };
    const uint64_t max = Bits(DBL_MAX), inf = Bits(Infinity);
    // The sign bit alone, which is the pattern of -0. Joined to the pattern of a positive value it
    // gives the negative one.
    const uint64_t negative = uint64_t{1} << 63;
    // A well-formed text outside the range still gives a value, infinity or a zero with its sign,
    // not an empty result. Some exponents here do not fit in 64 bits, so they must not wrap
    // around, and a zero mantissa wins over any exponent. Nor can the exponent be judged alone: a
    // 1 in decimal place 1001 times 10^1001 is exactly 1.
    const Case cases[] = {
        {"-0", negative},
        {"-0.0e5", negative},
        {"0e999999999999999999999", 0},
        {"1e-400", 0},
        {"-1e-400", negative},
        {"1e-99999999999999999999", 0},
        // Subnormals keep their value instead of flushing to zero.
        {"4.9406564584124654e-324", 1},
        {"5e-324", 1},
        {"-5e-324", negative | 1},
        {"1e-320", 2024},
        {"2.2250738585072009e-308", 0x000F'FFFF'FFFF'FFFF},
        // The value that once hung some libraries: the largest subnormal.
        {"2.2250738585072011e-308", 0x000F'FFFF'FFFF'FFFF},
        {"2.2250738585072014e-308", 0x0010'0000'0000'0000},
        // Half the smallest subnormal is at 2.4703282292062327208...e-324.
        {"2.4703282292062327e-324", 0},
        {"2.4703282292062328e-324", 1},
        {"1.7976931348623157e308", max},
        {"1.7976931348623158e308", max},
        {"-1.7976931348623158e308", negative | max},
        // Past the midpoint between the largest double and 2^1024.
        {"1.7976931348623159e308", inf},
        {"1e309", inf},
        {"-1e309", negative | inf},
        {"1e99999999999999999999", inf},
        // Exponents offset by long runs of digits.
        {"0." + std::string(1000, '0') + "1e1001", Bits(1.0)},
        {"1" + std::string(1000, '0') + "e-1000", Bits(1.0)},
        {"0." + std::string(400, '0') + "1e400", Bits(0.1)},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = ParseInvariantDouble(c.text);
        // Some texts run to more than a thousand characters, so failure output shows only their
        // first 60.
        ASSERT_TRUE(value.has_value()) << c.text.substr(0, 60);
        EXPECT_EQ(Bits(*value), c.bits) << c.text.substr(0, 60);
    }
}

TEST(ParseInvariantDouble, RoundsToNearestWithTiesToEven) {
    // This is 1 + 2^-52, the upper neighbour of the tie below.
    const double aboveOne = std::nextafter(1.0, 2.0);
    // 1 + 2^-53, exactly halfway between 1 and the next double.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    struct Case {
        std::string text;
        double value;
    };
    // From 2^53 on doubles are 2 apart, so odd integers are exact ties: ...993 lies between ...992
    // and ...994 and goes to ...992, whose last mantissa bit is 0. A single 1 in the 25th decimal
    // place turns that same tie upwards, so digits cannot be dropped without noting whether any
    // was nonzero.
    const Case cases[] = {
        {"9007199254740993", 9007199254740992.0},  // 2^53 + 1: a tie, down to the even neighbour
        {"9007199254740995", 9007199254740996.0},  // a tie, up to the even neighbour
        {"9007199254740993.0000000000000000000000001", 9007199254740994.0},
        {"9007199254740992.9999999999999999999999999", 9007199254740992.0},
        {"1e23", 1e23},
        {"8.589973e9", 8589973000.0},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.1 + 0.2},
        {half, 1.0},
        {"1.00000000000000011102230246251565404236316680908203124", 1.0},
        {"1.00000000000000011102230246251565404236316680908203126", aboveOne},
        // A nonzero digit far past the first 800 still breaks the tie.
        {half + std::string(2000, '0') + "1", aboveOne},
        {half + std::string(2000, '0'), 1.0},
        {half + std::string(2000, '9'), aboveOne},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = ParseInvariantDouble(c.text);
        ASSERT_TRUE(value.has_value()) << c.text.substr(0, 60);
        EXPECT_EQ(Bits(*value), Bits(c.value)) << c.text.substr(0, 60);
    }
    // The table compares the parser with the compiler's own reading of 1e23, so an error common to
    // both would pass there. The fixed pattern rules that out.
    EXPECT_EQ(Bits(1e23), 0x44B5'2D02'C7E1'4AF6u);
}

// Decimal digits, most significant first, multiplied in place by a small factor.
void MultiplyDigits(std::string& digits, uint64_t factor) {
    // The carry stays below the factor, so t stays below ten times the factor: about 1.2 × 10^10
    // for the largest one used here, too big for 32 bits but far from overflowing 64.
    uint64_t carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const uint64_t t = static_cast<uint64_t>(*it - '0') * factor + carry;
        *it = static_cast<char>('0' + t % 10);
        carry = t / 10;
    }
    // The carry left over can have several digits. They come out lowest first and each goes in
    // front of the one before.
    for (; carry; carry /= 10) digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
}

// The exact decimal text of the midpoint between x > 0 and the next double up, as digits × 10^-scale.
struct Decimal {
    std::string digits;
    int scale;
    // The sign is fixed, so scale must not be negative; it starts at 0 and only grows. A scale of
    // 0 gives "e-0", a form the parser accepts.
    std::string Text() const { return digits + "e-" + std::to_string(scale); }
};

// x must be finite and have a clear sign bit, since the shift below would take that bit into the
// exponent. Zero works too: it gives 1 × 2^-1075, half the smallest subnormal.
Decimal MidpointAbove(double x) {
    const uint64_t bits = Bits(x);
    const int biased = static_cast<int>(bits >> 52);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    // Subnormals all use this exponent and have no implied leading bit. Normal numbers add that
    // bit, and the smallest of them get 1 - 1075 = -1074 as well, so the two ranges join without a
    // gap.
    int exponent = -1074;
    if (biased > 0) {
        mantissa |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    // (2 × mantissa + 1) × 2^(exponent - 1)
    Decimal d{std::to_string(2 * mantissa + 1), 0};
    // For x = 1 the digits start as 2^53 + 1 and power is -53. Four rounds of 13 and one single
    // step multiply by 5^53 and set scale to 53, which gives 1 + 2^-53, the tie called half above.
    int power = exponent - 1;
    for (; power >= 30; power -= 30) MultiplyDigits(d.digits, uint64_t{1} << 30);
    for (; power > 0; --power) MultiplyDigits(d.digits, 2);
    // 2^-k = 5^k × 10^-k
    for (; power <= -13; power += 13) MultiplyDigits(d.digits, 1'220'703'125), d.scale += 13;
    for (; power < 0; ++power) MultiplyDigits(d.digits, 5), d.scale += 1;
    return d;
}

TEST(ParseInvariantDouble, ExactMidpointsAndTheirNeighboursAcrossTheRange) {
    // The fixed samples sit where the format changes: zero, the smallest and largest subnormals,
    // the smallest normal number and DBL_MAX. Above DBL_MAX the next value is infinity, so the
    // same three checks also cover rounding into overflow.
    std::vector<double> samples = {0.0, std::numeric_limits<double>::denorm_min(), 3 * std::numeric_limits<double>::denorm_min(),
                                   std::nextafter(DBL_MIN, 0.0), DBL_MIN, 1.0, 0.1, 9007199254740992.0,
                                   std::nextafter(DBL_MAX, 0.0), DBL_MAX};
    std::mt19937_64 random(27);
    // 2046 is the highest exponent field of a finite double; 2047 would give infinity or NaN.
    std::uniform_int_distribution<uint64_t> biased(0, 2046), mantissa(0, (uint64_t{1} << 52) - 1);
    for (int i = 0; i < 300; ++i) samples.push_back(std::bit_cast<double>(biased(random) << 52 | mantissa(random)));

    for (double x : samples) {
        const double next = std::nextafter(x, Infinity);
        // The patterns of neighbouring doubles differ by one, so exactly one of the two has a
        // lowest bit of 0, and a tie must go to that one.
        const double even = (Bits(x) & 1) == 0 ? x : next;
        const Decimal mid = MidpointAbove(x);
        // Just above: one more digit 1; just below: the last digit one less, followed by a 9.
        const Decimal above{mid.digits + "1", mid.scale + 1};
        // Borrows as in written subtraction: 1250 with scale 3 becomes 1249, then 12499 with scale
        // 4, so 1.250 turns into 1.2499. The loop stops because a midpoint is above zero and so
        // has a nonzero digit.
        Decimal below{mid.digits, mid.scale + 1};
        size_t k = below.digits.size() - 1;
        while (below.digits[k] == '0') below.digits[k--] = '9';
        --below.digits[k];
        below.digits += '9';

        const std::optional<double> tie = ParseInvariantDouble(mid.Text());
        const std::optional<double> up = ParseInvariantDouble(above.Text());
        const std::optional<double> down = ParseInvariantDouble(below.Text());
        ASSERT_TRUE(tie && up && down) << mid.Text();
        EXPECT_EQ(Bits(*tie), Bits(even)) << "tie above " << Bits(x);
        EXPECT_EQ(Bits(*up), Bits(next)) << "above the midpoint above " << Bits(x);
        EXPECT_EQ(Bits(*down), Bits(x)) << "below the midpoint above " << Bits(x);
    }
}

TEST(ParseInvariantDouble, ReadsBackSeventeenDigitsOfAnyDouble) {
    std::mt19937_64 random(2701);
    // The upper limit is the pattern of DBL_MAX, so each value drawn is finite and has a clear
    // sign bit.
    std::uniform_int_distribution<uint64_t> finite(0, 0x7FEF'FFFF'FFFF'FFFF);
    for (int i = 0; i < 2000; ++i) {
        const double x = std::bit_cast<double>(finite(random));
        // The longest text takes 23 characters: one digit, the point, 16 digits and an exponent
        // such as "e-308". to_chars writes no terminator, so one place is held back for it.
        char text[40];
        *std::to_chars(text, text + sizeof text - 1, x, std::chars_format::scientific, 16).ptr = '\0';
        const std::optional<double> value = ParseInvariantDouble(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(Bits(*value), Bits(x)) << text;
    }
}

}  // namespace
}  // namespace ZimbryCards::Core
