#pragma once
// Composite formatting ("{0}", "{1,5}", "{0:000}", "{0:N0}", "{0:P0}", "{0:0.##}", "{0:mm\:ss}")
// with the invariant and French cultures.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/base/time.h"

namespace ZimbryCards::Core {

// The number conventions of one culture.
struct Culture {
    std::string Name;                // "" for the invariant culture, "fr-FR"
    std::string DecimalSeparator;
    std::string GroupSeparator;
    std::string NegativeSign;
    std::string PercentSuffix;       // what follows the number in the "P" format
    std::string PositiveInfinity;
    std::string NegativeInfinity;
    std::string NaN;

    static const Culture& Invariant();
    // fr-FR: decimal comma, U+202F as group separator.
    static const Culture& French();
    // The device's culture: French when the locale (LC_ALL, else LC_NUMERIC, else LANG) starts
    // with "fr", else invariant. Read once from the environment unless set.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    // The culture a locale name stands for (French for "fr...", else invariant).
    static const Culture& ForLocale(std::string_view localeName);
};

// One argument of a composite format: an integer, a double, a text or a duration.
// Any value with a ToString found by argument-dependent lookup is taken as its text.
class FormatArg {
public:
    enum class Kind { Integer, Double, Text, Duration };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : _kind(Kind::Integer), _int(static_cast<int64_t>(v)) {}
    FormatArg(bool v) : _kind(Kind::Text), _text(v ? "True" : "False") {}
    FormatArg(char c) : _kind(Kind::Text), _text(1, c) {}
    FormatArg(double v) : _kind(Kind::Double), _double(v) {}
    FormatArg(float v) : _kind(Kind::Double), _double(static_cast<double>(v)) {}
    FormatArg(std::string_view v) : _kind(Kind::Text), _text(v) {}
    FormatArg(const std::string& v) : _kind(Kind::Text), _text(v) {}
    FormatArg(const char* v) : _kind(Kind::Text), _text(v) {}
    FormatArg(Duration v) : _kind(Kind::Duration), _int(v.ticks) {}
    template <class T>
        requires requires(const T& t) {
            { ToString(t) } -> std::convertible_to<std::string>;
        }
    FormatArg(const T& v) : _kind(Kind::Text), _text(ToString(v)) {}

    // The argument written with a format string (may be empty) in a culture.
    std::string Render(std::string_view format, const Culture& culture) const;

private:
    Kind _kind;
    int64_t _int = 0;
    double _double = 0;
    std::string _text;
};

// Composite formatting over a list of arguments; a malformed template or an index past the
// arguments raises FormatError.
std::string FormatList(const Culture& culture, std::string_view tmpl, std::span<const FormatArg> args);

// Composite formatting in the current culture.
template <class... A>
std::string Format(std::string_view tmpl, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatList(Culture::Current(), tmpl, list);
}

// Composite formatting in a given culture.
template <class... A>
std::string FormatIn(const Culture& culture, std::string_view tmpl, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatList(culture, tmpl, list);
}

// One number with a standard ("N0", "P1", "F2", "D3", "G", "X") or custom ("000", "0.##", "0.#%") format.
std::string FormatInteger(int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);
// The shortest text that reads back as the same double, in the general layout
// (scientific when the exponent is 15 or more, or below -5: "1E+15", "1E-05").
std::string FormatDouble(double value, const Culture& culture);
// A duration with a custom format ("mm\:ss", "m\:ss", "hh", "h\:mm\:ss") or, for an empty
// format or "c", the constant form [-][d.]hh:mm:ss[.fffffff].
std::string FormatDuration(Duration value, std::string_view format);

}  // namespace ZimbryCards::Core
