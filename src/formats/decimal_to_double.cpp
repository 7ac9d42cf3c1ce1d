#include "formats/decimal_to_double.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <limits>
#include <vector>

namespace ZimbryCards::Core {

namespace {

// The exact decimal text of a midpoint between two doubles has at most 767 significant digits, so
// 800 digits followed by a nonzero one stand for any longer text without changing its rounding.
constexpr size_t MaxDigits = 800;

constexpr uint32_t SmallPowersOfTen[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000,
                                         1'000'000'000};

// Unsigned integer of any size, 32-bit limbs from the least significant, no leading zero limb.
class BigInt {
public:
    explicit BigInt(uint32_t value) {
        if (value) _limbs.push_back(value);
    }

    // this = this × factor + addend.
    void MultiplyAdd(uint32_t factor, uint32_t addend) {
        uint64_t carry = addend;
        for (uint32_t& limb : _limbs) {
            const uint64_t t = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) _limbs.push_back(static_cast<uint32_t>(carry));
    }

    void MultiplyByPowerOfTen(int64_t power) {
        for (; power >= 9; power -= 9) MultiplyAdd(SmallPowersOfTen[9], 0);
        if (power > 0) MultiplyAdd(SmallPowersOfTen[power], 0);
    }

    void ShiftLeft(int64_t bits) {
        if (_limbs.empty() || bits == 0) return;
        const auto limbShift = static_cast<size_t>(bits / 32);
        const int bitShift = static_cast<int>(bits % 32);
        if (bitShift) {
            uint32_t carry = 0;
            for (uint32_t& limb : _limbs) {
                const uint32_t next = limb >> (32 - bitShift);
                limb = (limb << bitShift) | carry;
                carry = next;
            }
            if (carry) _limbs.push_back(carry);
        }
        _limbs.insert(_limbs.begin(), limbShift, 0);
    }

    void ShiftRightOne() {
        for (size_t i = 0; i < _limbs.size(); ++i) {
            const uint32_t high = i + 1 < _limbs.size() ? _limbs[i + 1] << 31 : 0;
            _limbs[i] = (_limbs[i] >> 1) | high;
        }
        Trim();
    }

    // this -= other; other must not be larger.
    void Subtract(const BigInt& other) {
        int64_t borrow = 0;
        for (size_t i = 0; i < _limbs.size(); ++i) {
            int64_t t = int64_t{_limbs[i]} - borrow - (i < other._limbs.size() ? int64_t{other._limbs[i]} : 0);
            borrow = t < 0;
            if (borrow) t += int64_t{1} << 32;
            _limbs[i] = static_cast<uint32_t>(t);
        }
        Trim();
    }

    int64_t BitLength() const {
        if (_limbs.empty()) return 0;
        return static_cast<int64_t>(_limbs.size() - 1) * 32 + static_cast<int64_t>(std::bit_width(_limbs.back()));
    }

    bool IsZero() const { return _limbs.empty(); }

    friend bool operator>=(const BigInt& a, const BigInt& b) {
        if (a._limbs.size() != b._limbs.size()) return a._limbs.size() > b._limbs.size();
        for (size_t i = a._limbs.size(); i-- > 0;)
            if (a._limbs[i] != b._limbs[i]) return a._limbs[i] > b._limbs[i];
        return true;
    }

private:
    void Trim() {
        while (!_limbs.empty() && _limbs.back() == 0) _limbs.pop_back();
    }

    std::vector<uint32_t> _limbs;
};

// The double nearest to (q + f) × 2^e2, where q ≥ 2^62 and 0 ≤ f < 1 with f > 0 exactly when
// inexact: ties to even, subnormals and overflow included.
double RoundToDouble(uint64_t q, int64_t e2, bool inexact) {
    const int64_t top = static_cast<int64_t>(std::bit_width(q)) - 1 + e2;  // the value lies in [2^top, 2^(top+1))
    if (top > 1023) return std::numeric_limits<double>::infinity();
    int64_t lsb = std::max<int64_t>(top - 52, -1074);  // weight of the double's last bit
    const int64_t drop = lsb - e2;                     // bits of q below that last bit, at least 10
    uint64_t mantissa = 0;
    bool up = false;
    if (drop <= 64) {
        const uint64_t rest = drop == 64 ? q : q & ((uint64_t{1} << drop) - 1);
        const uint64_t half = uint64_t{1} << (drop - 1);
        mantissa = drop == 64 ? 0 : q >> drop;
        up = rest > half || (rest == half && (inexact || (mantissa & 1)));
    }
    mantissa += up;
    if (mantissa >> 53) {  // rounding up carried into a new bit
        mantissa >>= 1;
        ++lsb;
    }
    constexpr uint64_t Hidden = uint64_t{1} << 52;
    if (mantissa < Hidden) return std::bit_cast<double>(mantissa);  // subnormal or zero
    const int64_t biased = lsb + 1075;
    if (biased >= 2047) return std::numeric_limits<double>::infinity();
    return std::bit_cast<double>(static_cast<uint64_t>(biased) << 52 | (mantissa - Hidden));
}

}  // namespace

double DecimalToDouble(std::string_view digits, int64_t exponent) {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return 0.0;
    const size_t last = digits.find_last_not_of('0');
    std::string_view significant = digits.substr(first, last - first + 1);
    exponent += static_cast<int64_t>(digits.size() - 1 - last);
    // The significant digits end with a nonzero one, so cutting any of them off loses a nonzero tail.
    const bool cut = significant.size() > MaxDigits;
    if (cut) {
        exponent += static_cast<int64_t>(significant.size() - MaxDigits);
        significant = significant.substr(0, MaxDigits);
    }

    // The value lies in [10^(count - 1 + exponent), 10^(count + exponent)).
    const auto count = static_cast<int64_t>(significant.size());
    if (count + exponent >= 310) return std::numeric_limits<double>::infinity();
    if (count + exponent <= -324) return 0.0;

#if FLT_EVAL_METHOD == 0
    // Both operands exact, so the one rounding of the product or quotient is the right one.
    static constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!cut && count <= 15 && exponent >= -22 && exponent <= 22) {
        uint64_t integer = 0;
        for (char c : significant) integer = integer * 10 + static_cast<uint64_t>(c - '0');
        const auto value = static_cast<double>(integer);
        return exponent < 0 ? value / ExactPowersOfTen[-exponent] : value * ExactPowersOfTen[exponent];
    }
#endif

    BigInt numerator(0);
    for (size_t i = 0; i < significant.size(); i += 9) {
        const std::string_view chunk = significant.substr(i, 9);
        uint32_t value = 0;
        for (char c : chunk) value = value * 10 + static_cast<uint32_t>(c - '0');
        numerator.MultiplyAdd(SmallPowersOfTen[chunk.size()], value);
    }
    if (cut) {  // a final 1 stands for the nonzero digits cut off
        numerator.MultiplyAdd(10, 1);
        --exponent;
    }
    BigInt denominator(1);
    if (exponent >= 0) numerator.MultiplyByPowerOfTen(exponent);
    else denominator.MultiplyByPowerOfTen(-exponent);

    // Scaled by 2^shift so that the quotient has 63 or 64 bits, found one bit at a time.
    const int64_t shift = denominator.BitLength() + 63 - numerator.BitLength();
    if (shift > 0) numerator.ShiftLeft(shift);
    else denominator.ShiftLeft(-shift);
    denominator.ShiftLeft(63);
    uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (numerator >= denominator) {
            numerator.Subtract(denominator);
            quotient |= uint64_t{1} << bit;
        }
        denominator.ShiftRightOne();
    }
    return RoundToDouble(quotient, -shift, !numerator.IsZero());
}

}  // namespace ZimbryCards::Core
