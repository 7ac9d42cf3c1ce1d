/*
 * Turns number and date texts into values without consulting the locale. Both parsers move one
 * index forward through the text, take a piece only when it matches, and succeed only if the index
 * ends exactly at the end of the text. Malformed input gives nullopt, so the caller words the
 * error. A number is reduced to a digit string and a power of ten for DecimalToDouble; a date is
 * reduced to a tick count from which the zone offset is subtracted.
 */
#include "formats/invariant_parse.h"

#include <cstdint>
#include <string>

#include "core/base/text.h"
#include "formats/decimal_to_double.h"

namespace ZimbryCards::Core {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ParseInvariantDouble(std::string_view text) {
    // Only this shape is read, so no white space, "inf", "nan", hexadecimal or locale-dependent
    // separator ever reaches the conversion.
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    int64_t fractionDigits = 0;
    while (i < text.size() && IsAsciiDigit(text[i])) digits += text[i++];
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsAsciiDigit(text[i]); ++i, ++fractionDigits) digits += text[i];
    }
    // Either side of the point may be empty, but not both: "5." and ".5" pass, "." and "e3" do
    // not.
    if (digits.empty()) return std::nullopt;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const size_t exponentStart = i;
        // Any text shorter than this many digits is zero or infinite past it, so larger exponents saturate.
        constexpr int64_t ExponentLimit = 1'000'000'000'000;
        // Digits beyond the limit are still consumed, otherwise the end check would refuse the
        // text. The last step that counts starts below 10^12, so the result stays below 10^13 and
        // cannot overflow.
        for (; i < text.size() && IsAsciiDigit(text[i]); ++i)
            if (exponent < ExponentLimit) exponent = exponent * 10 + (text[i] - '0');
        if (i == exponentStart) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    // The point is dropped and made up for in the exponent: "12.5e3" gives digits "125", one
    // fraction digit and exponent 3, so 125 × 10^2 is converted.
    const double value = DecimalToDouble(digits, exponent - fractionDigits);
    // Applying the sign last keeps it on a zero: "-0" gives -0.0.
    return negative ? -value : value;
}

std::optional<UtcTime> ParseInvariantDate(std::string_view input) {
    const std::string trimmed = Trim(input);
    std::string_view s = trimmed;
    size_t i = 0;
    // Exactly `count` ASCII digits as a number, or -1.
    auto number = [&](size_t count) -> int {
        if (i + count > s.size()) return -1;
        int v = 0;
        for (size_t k = 0; k < count; ++k) {
            char c = s[i + k];
            if (!IsAsciiDigit(c)) return -1;
            v = v * 10 + (c - '0');
        }
        // The index moves only once every digit has been accepted, so a failed read leaves it in
        // place.
        i += count;
        return v;
    };
    auto take = [&](char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    };

    const int year = number(4);
    if (year < 0 || !take('-')) return std::nullopt;
    const int month = number(2);
    if (month < 0 || !take('-')) return std::nullopt;
    const int day = number(2);
    if (day < 0 || !IsValidCivilDate(year, month, day)) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (take('T') || take(' ')) {
        hour = number(2);
        if (hour < 0 || hour > 23 || !take(':')) return std::nullopt;
        minute = number(2);
        if (minute < 0 || minute > 59) return std::nullopt;
        if (take(':')) {
            second = number(2);
            if (second < 0 || second > 59) return std::nullopt;
            if (take('.')) {
                int digits = 0;
                // An eighth fraction digit is left unread and then fails the end check.
                while (i < s.size() && IsAsciiDigit(s[i]) && digits < 7) {
                    fraction = fraction * 10 + (s[i++] - '0');
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
                // Padding to seven places turns the digits into ticks: ".5" reads 5 and becomes
                // 5,000,000.
                for (int k = digits; k < 7; ++k) fraction *= 10;
            }
        }
    }

    int64_t offsetTicks = 0;
    if (take('Z')) {
    } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        const bool negative = s[i++] == '-';
        const int offsetHours = number(2);
        if (offsetHours < 0 || offsetHours > 14) return std::nullopt;
        int offsetMinutes = 0;
        // "+05:30", "+0530" and "+05" all pass; "+05:" fails because the colon demands two digits.
        if (take(':')) {
            offsetMinutes = number(2);
            if (offsetMinutes < 0) return std::nullopt;
        } else if (i < s.size()) {
            offsetMinutes = number(2);
            if (offsetMinutes < 0) return std::nullopt;
        }
        if (offsetMinutes > 59) return std::nullopt;
        offsetTicks = offsetHours * Duration::TicksPerHour + offsetMinutes * Duration::TicksPerMinute;
        if (negative) offsetTicks = -offsetTicks;
    }
    if (i != s.size()) return std::nullopt;

    const int64_t local = DaysFromCivil(year, month, day) * Duration::TicksPerDay + hour * Duration::TicksPerHour +
                          minute * Duration::TicksPerMinute + second * Duration::TicksPerSecond + fraction;
    // The clock reading minus its offset is the UTC instant.
    const int64_t utc = local - offsetTicks;
    // The offset can carry a valid local reading past either end of the range, so the test has to
    // follow the subtraction.
    if (utc < 0 || utc > UtcTime::MaxTicks) return std::nullopt;
    return UtcTime::FromTicks(utc);
}

}  // namespace ZimbryCards::Core
