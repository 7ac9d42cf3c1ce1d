#pragma once
// Invariant-culture parsing of the numbers and dates stored in JSON texts.
#include <optional>
#include <string_view>

#include "core/base/time.h"

namespace ZimbryCards::Core {

// Parses the whole text as a double: optional leading sign, digits with an optional
// decimal point, optional exponent. No white space, no thousands separator, no "inf", "nan" or
// hexadecimal. The nearest double, ties to even, the same on every platform; values too large
// become infinities, values too small become zero. Nothing on any other text.
std::optional<double> ParseInvariantDouble(std::string_view text);

// Parses "yyyy-MM-dd[(T| )HH:mm[:ss[.f..fffffff]]][Z|+HH:mm|+HHmm|+HH]" (or "-" offsets),
// white space allowed around it. No zone means UTC; an offset is converted to UTC.
// Nothing when the text has another form or the instant falls outside the range.
std::optional<UtcTime> ParseInvariantDate(std::string_view text);

}  // namespace ZimbryCards::Core
