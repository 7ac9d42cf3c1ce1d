/*
 * Turns numbers and durations into text for a chosen Culture, and fills "{index}" templates with
 * the results. Integers and doubles first become a Decimal, a sign with decimal digits and the
 * place of the point, so that rounding and layout work on digits rather than on binary fractions.
 * FormatInteger and FormatNumber hand it to RenderStandard or RenderCustom, which round where the
 * format asks for it before SplitDigits cuts it in two. Durations take their own path, without a
 * culture. FormatList parses a template and calls FormatArg::Render for each item. The current
 * culture is the only shared state that can change.
 */
#include "core/base/format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/base/errors.h"
#include "core/base/text.h"

namespace ZimbryCards::Core {

// ---- Cultures --------------------------------------------------------------------------------

const Culture& Culture::Invariant() {
    // The values follow the order of the fields in Culture, so reordering that struct would
    // silently shift them.
    static const Culture c{"", ".", ",", "-", " %", "Infinity", "-Infinity", "NaN"};
    return c;
}

const Culture& Culture::French() {
    static const Culture c{"fr-FR", ",", "\u202F", "-", "\u202F%", "\u221E", "-\u221E", "NaN"};
    return c;
}

const Culture& Culture::ForLocale(std::string_view localeName) {
    // Only the first two bytes count, and case matters: "fr_FR.UTF-8" gives French, "FR" gives the
    // invariant culture.
    return localeName.substr(0, 2) == "fr" ? French() : Invariant();
}

namespace {
Culture& CurrentStorage() {
    // The lambda runs once, on the first use. A first use through SetCurrent also reads the
    // environment, then overwrites the result.
    static Culture current = [] {
        for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(var);
            // A variable that is set but empty is passed over, so the next one in the list
            // decides.
            if (value != nullptr && *value != '\0') return Culture::ForLocale(value);
        }
        return Culture::Invariant();
    }();
    return current;
}
}  // namespace

const Culture& Culture::Current() { return CurrentStorage(); }
// Assigns into the stored object, so references obtained earlier from Current() see the new
// culture.
void Culture::SetCurrent(const Culture& culture) { CurrentStorage() = culture; }

// ---- Decimal digits --------------------------------------------------------------------------

namespace {

[[noreturn]] void BadFormat() { throw FormatError("Chaîne de format invalide."); }

// value = 0.d1d2...dn x 10^point; no leading or trailing zero digit; zero has no digits.
struct Decimal {
    // Examples: 1200 is digits "12" with point 4, 12.5 is "125" with point 2, and 0.05 is "5" with
    // point -1.
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }

    // Restores the invariant after digits have changed. Dropping a leading zero moves the point,
    // dropping a trailing one does not: "0050" with point 2 becomes "5" with point 0, still 0.5.
    // The sign is left alone, so a negative zero stays recognisable.
    void Normalize() {
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) point = 0;
    }

    // Keeps `count` significant digits, rounding half away from zero.
    void RoundSignificant(int count) {
        if (count < 0) count = 0;
        // With no digit to drop there is nothing to round, and the missing places are padded later
        // by SplitDigits.
        if (static_cast<size_t>(count) >= digits.size()) return;
        const bool up = digits[static_cast<size_t>(count)] >= '5';
        digits.resize(static_cast<size_t>(count));
        if (up) {
            // The carry turns trailing nines into zeros until it meets a smaller digit.
            int i = count - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            // The carry ran off the front, so the number gains a place: "9996" with point 3 kept
            // to three digits becomes "1000" with point 4, which Normalize shortens to "1".
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
        Normalize();
    }
    // Keeps `fraction` digits after the decimal point.
    void RoundFraction(int fraction) {
        // The digits to keep are those before the point plus the wanted fraction: 12.345 has point
        // 2, so two fraction digits keep four, giving 12.35.
        const int count = point + fraction;
        // The value is below a tenth of the last place and cannot round up: 0.004 to one digit has
        // point -2, so count is -1.
        if (count < 0) {
            digits.clear();
            point = 0;
            return;
        }
        if (count == 0 && !digits.empty()) {  // below one unit of the last place: 0 or 1 unit
            // The first digit alone tells whether the value reaches half a unit: 0.05 to one digit
            // becomes "1" with point 0, that is 0.1.
            const bool up = digits[0] >= '5';
            digits = up ? "1" : "";
            point = up ? point + 1 : 0;
            return;
        }
        RoundSignificant(count);
    }
};

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negated as unsigned, because the smallest int64_t has no positive counterpart and negating
    // it as signed would overflow.
    uint64_t u = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.digits = std::to_string(u);
    d.point = static_cast<int>(d.digits.size());
    d.Normalize();
    return d;
}

// Digits of a finite double: the shortest round-trip digits, or `precision` significant ones.
Decimal FromDouble(double v, std::optional<int> precision) {
    // Expects a finite value, since the parsing below relies on an exponent; the callers answer
    // NaN and the infinities beforehand.
    char buf[64];
    // In scientific notation to_chars counts the digits after the point, hence one less than the
    // significant digits wanted.
    auto res = precision ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, *precision - 1)
                         : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    Decimal d;
    if (!s.empty() && s[0] == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    const size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits += c;
    int exp = 0;
    std::string_view es = s.substr(e + 1);
    // from_chars does not accept a leading plus sign, which to_chars writes for exponents of zero
    // or more.
    if (!es.empty() && es[0] == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp);
    // Scientific text has one digit before the point, while Decimal has none: 1234.5 arrives as
    // 1.2345e+03 and becomes "12345" with point 4.
    d.point = exp + 1;
    d.Normalize();
    return d;
}

std::string GroupDigits(const std::string& intDigits, const std::string& separator) {
    std::string out;
    const size_t n = intDigits.size();
    for (size_t i = 0; i < n; ++i) {
        // Counts from the right: in "1234567" a separator goes in where six and then three digits
        // remain, giving 1, 234 and 567.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += intDigits[i];
    }
    return out;
}

// The integer digits of d (at least minInt of them, zero-padded) and its fraction digits
// (at least minFrac, zero-padded).
void SplitDigits(const Decimal& d, int minInt, int minFrac, std::string& intPart, std::string& fracPart) {
    intPart.clear();
    fracPart.clear();
    // Places beyond the stored digits are the zeros that Normalize removed: "12" with point 4
    // gives "1200".
    for (int i = 0; i < d.point; ++i)
        intPart += static_cast<size_t>(i) < d.digits.size() ? d.digits[static_cast<size_t>(i)] : '0';
    if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');
    // A negative point yields the zeros right after the decimal separator: "5" with point -1 gives
    // "05", as in 0.05. No fraction digit is dropped here, so callers must round first.
    for (int i = d.point; i < static_cast<int>(d.digits.size()); ++i)
        fracPart += i < 0 ? '0' : d.digits[static_cast<size_t>(i)];
    if (static_cast<int>(fracPart.size()) < minFrac) fracPart.append(static_cast<size_t>(minFrac) - fracPart.size(), '0');
}

std::string FixedText(const Decimal& d, int fraction, bool group, const Culture& c) {
    std::string ip, fp;
    SplitDigits(d, 1, fraction, ip, fp);
    // The sign is tested on the rounded value, so -0.001 with two fraction digits reads 0.00 and
    // not -0.00.
    std::string out = d.negative && !d.IsZero() ? c.NegativeSign : "";
    out += group ? GroupDigits(ip, c.GroupSeparator) : ip;
    if (!fp.empty()) out += c.DecimalSeparator + fp;
    return out;
}

// The general layout of a digit string: fixed, or scientific with at least two exponent digits.
std::string GeneralText(const Decimal& d, int sciAbove, const Culture& c) {
    // Unlike FixedText, this layout keeps the sign of a negative zero.
    if (d.IsZero()) return d.negative ? c.NegativeSign + "0" : "0";
    std::string out = d.negative ? c.NegativeSign : "";
    const int n = static_cast<int>(d.digits.size());
    // A number whose stored digits reach the units place stays fixed even past sciAbove. With
    // sciAbove at 15, 1e15 has one digit and point 16, so it becomes 1E+15; 0.0001 has point -3
    // and stays fixed, while 0.00001 becomes 1E-05.
    if (d.point > std::max(n, sciAbove) || d.point < -3) {
        out += d.digits[0];
        if (n > 1) out += c.DecimalSeparator + d.digits.substr(1);
        const int exp = d.point - 1;
        out += exp < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(exp));
        if (e.size() < 2) e = "0" + e;
        return out + e;
    }
    std::string ip, fp;
    SplitDigits(d, 1, 0, ip, fp);
    out += ip;
    if (!fp.empty()) out += c.DecimalSeparator + fp;
    return out;
}

// ---- Custom numeric formats ------------------------------------------------------------------

struct CustomSection {
    std::string prefix, middle, suffix;  // literals before, between and after the placeholders
    int intPlaceholders = 0;
    int minInt = 0;
    // "0.0#" gives minFrac 1 and maxFrac 2: the value is rounded to two digits, and the second is
    // written only when it is not zero.
    int minFrac = 0;
    int maxFrac = 0;
    bool grouping = false;
    bool percent = false;
    bool hasPlaceholder = false;
};

// Cuts at semicolons outside quotes and escapes. Quotes and backslashes are kept in the pieces
// because ParseSection interprets them again. There is always at least one section, which lets
// RenderCustom read the first without a check.
std::vector<std::string> SplitSections(std::string_view format) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (quote) {
            if (ch == quote) quote = 0;
            sections.back() += ch;
        } else if (ch == '\\' && i + 1 < format.size()) {
            // Both characters are copied together, so an escaped semicolon does not split and an
            // escaped quote does not open a quotation.
            sections.back() += ch;
            sections.back() += format[++i];
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
            sections.back() += ch;
        } else if (ch == ';') {
            sections.emplace_back();
        } else {
            sections.back() += ch;
        }
    }
    return sections;
}

CustomSection ParseSection(std::string_view f) {
    CustomSection s;
    bool afterPoint = false;
    bool firstZeroSeen = false;
    int zerosFromFirst = 0;
    int fracIndex = 0;
    auto literal = [&](std::string_view text) {
        // Literals go to the prefix until the first placeholder or point has been seen, then to
        // the suffix.
        if (!s.hasPlaceholder) s.prefix += text;
        else s.suffix += text;
    };
    for (size_t i = 0; i < f.size(); ++i) {
        const char ch = f[i];
        switch (ch) {
            case '0':
            case '#':
                if (!s.suffix.empty()) {  // a literal between placeholders
                    s.middle += s.suffix;
                    s.suffix.clear();
                }
                s.hasPlaceholder = true;
                if (afterPoint) {
                    ++fracIndex;
                    s.maxFrac = fracIndex;
                    // The last '0' sets the minimum, counting any '#' before it: "0.#0" writes 1.5
                    // as 1.50.
                    if (ch == '0') s.minFrac = fracIndex;
                } else {
                    ++s.intPlaceholders;
                    if (ch == '0') firstZeroSeen = true;
                    // After the first '0', a '#' counts as a required digit too: "0##" writes 5 as
                    // 005, while "#0" requires one digit.
                    if (firstZeroSeen) ++zerosFromFirst;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    s.hasPlaceholder = true;
                }
                break;
            case ',':
                // A comma asks for grouping only between integer placeholders, as in "#,##0";
                // elsewhere it is dropped and is not written as a literal.
                if (!afterPoint && s.intPlaceholders > 0 && i + 1 < f.size() && (f[i + 1] == '0' || f[i + 1] == '#'))
                    s.grouping = true;
                break;
            case '%':
                s.percent = true;
                literal("%");
                break;
            case '\\':
                if (i + 1 < f.size()) literal(f.substr(++i, 1));
                break;
            case '\'':
            case '"': {
                const size_t end = f.find(ch, i + 1);
                if (end == std::string_view::npos) BadFormat();
                literal(f.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                // Copied byte by byte in order, so a multi-byte UTF-8 character comes out whole.
                literal(f.substr(i, 1));
        }
    }
    s.minInt = zerosFromFirst;
    return s;
}

std::string RenderCustom(Decimal d, std::string_view format, const Culture& c) {
    const auto sections = SplitSections(format);
    // A negative zero counts as zero here, so it takes neither the negative section nor a sign.
    const bool negative = d.negative && !d.IsZero();
    std::string_view chosen = sections[0];
    bool ownSign = false;
    // The second section brings its own sign: "0;(0)" writes -5 as (5). When it is empty, the
    // first section is used with the culture's sign.
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        ownSign = true;
    }
    CustomSection s = ParseSection(chosen);
    if (s.percent) d.point += 2;
    d.RoundFraction(s.maxFrac);
    // Tested after rounding, so a value that vanishes at this precision takes the third section:
    // 0.004 with "0.00;-0.00;none" gives "none".
    if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        s = ParseSection(sections[2]);
        ownSign = true;
    }
    std::string out = (d.negative && !d.IsZero() && !ownSign) ? c.NegativeSign : "";
    out += s.prefix;
    if (s.hasPlaceholder) {
        std::string ip, fp;
        SplitDigits(d, s.minInt, s.minFrac, ip, fp);
        out += s.grouping ? GroupDigits(ip, c.GroupSeparator) : ip;
        out += s.middle;
        if (!fp.empty()) out += c.DecimalSeparator + fp;
    }
    return out + s.suffix;
}

// ---- Standard numeric formats ----------------------------------------------------------------

std::optional<int> StandardPrecision(std::string_view format) {
    // No precision differs from a precision of zero: each format then applies its own default,
    // such as two fraction digits for N, F and P.
    if (format.size() == 1) return std::nullopt;
    int p = 0;
    auto [ptr, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), p);
    if (ec != std::errc() || ptr != format.data() + format.size() || p > 99) return -1;
    return p;
}

// Accepts one letter followed by at most two digits. Everything else, such as "000", is handled as
// a custom format; an unknown letter is still standard and is refused by RenderStandard.
bool IsStandard(std::string_view format) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    for (size_t i = 1; i < format.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
    return format.size() <= 3;
}

// Only X reads intValue; the other formats work on d. FormatNumber passes 0 for it, which is never
// printed because X refuses a value that is not an integer.
std::string RenderStandard(Decimal d, bool isInteger, int64_t intValue, std::string_view format, const Culture& c) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const std::optional<int> precision = StandardPrecision(format);
    if (precision && *precision < 0) BadFormat();
    switch (kind) {
        case 'D': {
            if (!isInteger) BadFormat();
            std::string ip, fp;
            // The precision is a minimum number of digits and the sign is not counted: D5 writes
            // -42 as -00042.
            SplitDigits(d, precision.value_or(1), 0, ip, fp);
            return (d.negative ? c.NegativeSign : "") + ip;
        }
        case 'X': {
            if (!isInteger) BadFormat();
            static constexpr char hexLower[] = "0123456789abcdef";
            static constexpr char hexUpper[] = "0123456789ABCDEF";
            const char* digits = format[0] == 'x' ? hexLower : hexUpper;
            uint64_t u = static_cast<uint64_t>(intValue);
            // Without the mask -1 would print sixteen F digits instead of eight. Values outside
            // the 32-bit range keep all their bits.
            if (intValue >= INT32_MIN && intValue <= INT32_MAX) u &= 0xFFFFFFFFu;  // 32-bit values print as such
            std::string out;
            // The body runs before the test so that zero still yields one digit.
            do {
                out.insert(out.begin(), digits[u & 15]);
                u >>= 4;
            } while (u != 0);
            if (static_cast<int>(out.size()) < precision.value_or(0))
                out.insert(0, static_cast<size_t>(*precision) - out.size(), '0');
            return out;
        }
        case 'N':
        case 'F': {
            const int fraction = precision.value_or(2);
            d.RoundFraction(fraction);
            return FixedText(d, fraction, kind == 'N', c);
        }
        case 'P': {
            const int fraction = precision.value_or(2);
            // A zero keeps its point at 0, because SplitDigits would write "00" for a point of 2.
            d.point += d.IsZero() ? 0 : 2;
            d.RoundFraction(fraction);
            return FixedText(d, fraction, true, c) + c.PercentSuffix;
        }
        case 'G': {
            // A precision of 0 is treated like none, leaving the digits unrounded.
            if (precision && *precision > 0) d.RoundSignificant(*precision);
            return GeneralText(d, precision && *precision > 0 ? *precision : 15, c);
        }
        default:
            BadFormat();
    }
}

}  // namespace

// ---- Public number entry points --------------------------------------------------------------

std::string FormatInteger(int64_t value, std::string_view format, const Culture& culture) {
    const Decimal d = FromInteger(value);
    // Puts back the trailing zeros that Normalize removed: 1200 is "12" with point 4, so two zeros
    // follow. Zero has no digits and is written separately.
    if (format.empty()) return (d.negative ? culture.NegativeSign : "") + (d.IsZero() ? "0" : d.digits + std::string(static_cast<size_t>(d.point) - d.digits.size(), '0'));
    if (IsStandard(format)) return RenderStandard(d, true, value, format, culture);
    return RenderCustom(d, format, culture);
}

std::string FormatDouble(double value, const Culture& culture) {
    if (std::isnan(value)) return culture.NaN;
    if (std::isinf(value)) return value > 0 ? culture.PositiveInfinity : culture.NegativeInfinity;
    return GeneralText(FromDouble(value, std::nullopt), 15, culture);
}

// The cut to fifteen digits hides binary noise: 2.675 is stored slightly below that value, yet F2
// gives 2.68, because the digits read 2.67500000000000 before rounding.
std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    if (std::isnan(value)) return culture.NaN;
    if (std::isinf(value)) return value > 0 ? culture.PositiveInfinity : culture.NegativeInfinity;
    if (format.empty() || format == "G" || format == "g" || format == "R" || format == "r")
        return FormatDouble(value, culture);
    // Fifteen significant digits first, then rounding half away from zero on them.
    const Decimal d = FromDouble(value, 15);
    if (IsStandard(format)) return RenderStandard(d, false, 0, format, culture);
    return RenderCustom(d, format, culture);
}

// ---- Durations -------------------------------------------------------------------------------

std::string FormatDuration(Duration value, std::string_view format) {
    const bool negative = value.ticks < 0;
    // The magnitude is taken as unsigned so that the smallest tick count does not overflow.
    const uint64_t ticks = negative ? 0 - static_cast<uint64_t>(value.ticks) : static_cast<uint64_t>(value.ticks);
    const uint64_t days = ticks / Duration::TicksPerDay;
    // Each part is what remains after the larger unit: 26 hours give 1 day and 2 hours, so a
    // custom format without 'd' shows only the 2.
    const uint64_t hours = ticks / Duration::TicksPerHour % 24;
    const uint64_t minutes = ticks / Duration::TicksPerMinute % 60;
    const uint64_t seconds = ticks / Duration::TicksPerSecond % 60;
    const uint64_t fraction = ticks % Duration::TicksPerSecond;
    auto padded = [](uint64_t v, size_t width) {
        std::string s = std::to_string(v);
        if (s.size() < width) s = std::string(width - s.size(), '0') + s;
        return s;
    };
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        // Only this constant form writes the sign; the custom formats below work on the magnitude.
        std::string out = negative ? "-" : "";
        if (days > 0) out += std::to_string(days) + ".";
        out += padded(hours, 2) + ":" + padded(minutes, 2) + ":" + padded(seconds, 2);
        if (fraction > 0) {
            out += '.';
            out += padded(fraction, 7);
        }
        return out;
    }
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char ch = format[i];
        // The length of a run of equal letters is the minimum width of that part: "m" writes 5 as
        // 5, "mm" as 05.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        switch (ch) {
            case 'd': out += padded(days, run); break;
            case 'h': if (run > 2) BadFormat(); out += padded(hours, run); break;
            case 'm': if (run > 2) BadFormat(); out += padded(minutes, run); break;
            case 's': if (run > 2) BadFormat(); out += padded(seconds, run); break;
            case 'f':
            case 'F': {
                if (run > 7) BadFormat();
                // Padding to seven digits comes before the cut, so leading zeros survive, and the
                // cut does not round: a fraction of 1290000 with "ff" gives 12.
                std::string f = padded(fraction, 7).substr(0, run);
                if (ch == 'F')
                    while (!f.empty() && f.back() == '0') f.pop_back();
                out += f;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) BadFormat();
                out += format[i + 1];
                // Replaces the counted run, so that exactly the backslash and the character after
                // it are consumed.
                run = 2;
                break;
            case '\'':
            case '"': {
                const size_t end = format.find(ch, i + 1);
                if (end == std::string_view::npos) BadFormat();
                out += format.substr(i + 1, end - i - 1);
                // Covers the opening quote, the text and the closing quote.
                run = end - i + 1;
                break;
            }
            default:
                out += format.substr(i, run);
        }
        i += run;
    }
    return out;
}

// ---- Composite formatting --------------------------------------------------------------------

std::string FormatArg::Render(std::string_view format, const Culture& culture) const {
    switch (_kind) {
        case Kind::Integer: return FormatInteger(_int, format, culture);
        case Kind::Double: return FormatNumber(_double, format, culture);
        // For a duration _int holds the ticks.
        case Kind::Duration: return FormatDuration(Duration{_int}, format);
        case Kind::Text: break;
    }
    // A text ignores the format string; only the alignment in FormatList affects it.
    return _text;
}

std::string FormatList(const Culture& culture, std::string_view tmpl, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(tmpl.size() + 16);
    size_t i = 0;
    while (i < tmpl.size()) {
        const char ch = tmpl[i];
        if (ch == '}') {
            if (i + 1 < tmpl.size() && tmpl[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            // A lone closing brace is an error; it must be doubled to be written.
            BadFormat();
        }
        if (ch != '{') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < tmpl.size() && tmpl[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        size_t index = 0;
        bool anyDigit = false;
        while (i < tmpl.size() && tmpl[i] >= '0' && tmpl[i] <= '9') {
            index = index * 10 + static_cast<size_t>(tmpl[i] - '0');
            anyDigit = true;
            // Checked at each digit, so a long index is refused before it can overflow.
            if (index > 1'000'000) BadFormat();
            ++i;
        }
        // Refuses "{}" and also "{ 0}", as spaces are accepted after the index but not before it.
        if (!anyDigit) BadFormat();
        while (i < tmpl.size() && tmpl[i] == ' ') ++i;
        int alignment = 0;
        if (i < tmpl.size() && tmpl[i] == ',') {
            ++i;
            while (i < tmpl.size() && tmpl[i] == ' ') ++i;
            bool left = false;
            if (i < tmpl.size() && tmpl[i] == '-') {
                left = true;
                ++i;
            }
            bool alignDigit = false;
            while (i < tmpl.size() && tmpl[i] >= '0' && tmpl[i] <= '9') {
                alignment = alignment * 10 + (tmpl[i] - '0');
                alignDigit = true;
                if (alignment > 100000) BadFormat();
                ++i;
            }
            if (!alignDigit) BadFormat();
            while (i < tmpl.size() && tmpl[i] == ' ') ++i;
            // The sign carries the side: "{0,5}" puts 42 after three spaces, "{0,-5}" puts the
            // spaces after it.
            if (left) alignment = -alignment;
        }
        std::string format;
        if (i < tmpl.size() && tmpl[i] == ':') {
            ++i;
            // The format ends at the first closing brace, even inside quotes, so it cannot contain
            // one.
            while (i < tmpl.size() && tmpl[i] != '}') {
                if (tmpl[i] == '{') BadFormat();
                format += tmpl[i++];
            }
        }
        if (i >= tmpl.size() || tmpl[i] != '}') BadFormat();
        ++i;
        // Tested once the whole item has been parsed, so a syntax error in the item is reported
        // before a missing argument.
        if (index >= args.size()) throw FormatError("Index de format hors des arguments.");
        std::string text = args[index].Render(format, culture);
        const size_t width = static_cast<size_t>(std::abs(alignment));
        // Counted with CodePointCount rather than in bytes, because a separator such as U+202F
        // takes several bytes in UTF-8. A text already wide enough is left uncut.
        const size_t length = CodePointCount(text);
        if (length < width) {
            if (alignment > 0) text.insert(0, width - length, ' ');
            else text.append(width - length, ' ');
        }
        // The rendered text is appended without being parsed, so braces inside an argument appear
        // as they are.
        out += text;
    }
    return out;
}

}  // namespace ZimbryCards::Core
