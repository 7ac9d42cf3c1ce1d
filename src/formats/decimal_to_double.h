#pragma once
// Correctly rounded conversion of a decimal number to a double. It uses neither the C library's
// strtod nor std::from_chars: the first depends on the locale and the second is missing from some
// standard libraries (libc++ 14), and with our own the result is the same on every platform.
#include <cstdint>
#include <string_view>

namespace ZimbryCards::Core {

// The double nearest to digits × 10^exponent, ties to even. digits holds ASCII digits only, any
// number of them, leading zeros allowed. Beyond the largest double: infinity; at or below half
// the smallest subnormal: zero.
double DecimalToDouble(std::string_view digits, int64_t exponent);

}  // namespace ZimbryCards::Core
