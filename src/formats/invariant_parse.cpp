#include "formats/invariant_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/base/text.h"

namespace ZimbryCards::Core {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Rough decimal magnitude of a well-formed number text, enough to tell an overflow from an
// underflow when the exact value is out of the double range.
bool MagnitudeIsLarge(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    long long magnitude = 0;
    bool seenNonZero = false;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        if (text[i] != '0') seenNonZero = true;
        if (seenNonZero) ++magnitude;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsAsciiDigit(text[i]); ++i) {
            if (seenNonZero) continue;
            if (text[i] != '0') seenNonZero = true;
            else --magnitude;
        }
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        for (; i < text.size() && IsAsciiDigit(text[i]); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

}  // namespace

std::optional<double> ParseInvariantDouble(std::string_view text) {
    // Validate the shape first: from_chars knows no leading plus and accepts "inf"/"nan".
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t mantissaStart = i, mantissaDigits = 0;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsAsciiDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < text.size() && IsAsciiDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    bool negative = !text.empty() && text[0] == '-';
    std::string_view body = text.substr(mantissaStart);
    double value = 0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        value = MagnitudeIsLarge(body) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != body.data() + body.size()) {
        return std::nullopt;
    }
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
                while (i < s.size() && IsAsciiDigit(s[i]) && digits < 7) {
                    fraction = fraction * 10 + (s[i++] - '0');
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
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
    if (utc < 0 || utc > UtcTime::MaxTicks) return std::nullopt;
    return UtcTime::FromTicks(utc);
}

}  // namespace ZimbryCards::Core
