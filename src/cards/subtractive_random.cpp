/*
 * Fills slots 1 to 55 of a table from the seed, then makes each number by subtracting two slots
 * that stay 21 apart on that ring. The result overwrites its slot, so adding, dropping or
 * reordering a draw changes the sequence from there on. The other methods scale raw samples to a
 * fraction or a range.
 */
#include "cards/subtractive_random.h"

#include "core/base/errors.h"

namespace ZimbryCards::App {
namespace {

constexpr int32_t Max = 2147483647;
constexpr int32_t Seed = 161803398;

// Signed 32-bit arithmetic with two's-complement wrap-around, free of overflow UB.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // Negating INT32_MIN would overflow, so it counts as Max; 42 and -42 give the same sequence.
    const int32_t d = seed == INT32_MIN ? Max : (seed < 0 ? -seed : seed);
    int32_t mj = WrapSub(Seed, d);
    _seedArray[55] = mj;
    int32_t mk = 1;
    int32_t ii = 0;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the 54 steps fill slots 1 to 54 once each; slot 0 stays
        // unused.
        ii = (ii + 21) % 55;
        _seedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, Max);
        mj = _seedArray[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            int32_t v = WrapSub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (v < 0) v = WrapAdd(v, Max);
            _seedArray[i] = v;
        }
    }
    _inext = 0;
    _inextp = 21;
}

int32_t SubtractiveRandom::RawSample() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    int32_t r = WrapSub(_seedArray[_inext], _seedArray[_inextp]);
    // Max itself would turn Sample into 1, outside its range.
    if (r == Max) r = Max - 1;
    if (r < 0) r = WrapAdd(r, Max);
    _seedArray[_inext] = r;
    return r;
}

double SubtractiveRandom::Sample() {
    return RawSample() * (1.0 / Max);
}

double SubtractiveRandom::NextDouble() {
    return Sample();
}

int32_t SubtractiveRandom::Next(int32_t maxExclusive) {
    if (maxExclusive < 0)
        throw Core::OutOfRangeError("maxExclusive", "La borne supérieure ne peut pas être négative.");
    return static_cast<int32_t>(Sample() * maxExclusive);
}

int32_t SubtractiveRandom::Next(int32_t min, int32_t maxExclusive) {
    if (min > maxExclusive)
        throw Core::OutOfRangeError("min", "La borne inférieure ne peut pas dépasser la borne supérieure.");
    // Needs 64 bits: from -2000000000 to 2000000000 the range is 4000000000.
    const int64_t range = static_cast<int64_t>(maxExclusive) - min;
    if (range <= Max) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + min;
    const auto offset = static_cast<int64_t>(LargeRangeSample() * static_cast<double>(range));
    return static_cast<int32_t>(offset + min);
}

double SubtractiveRandom::LargeRangeSample() {
    int32_t r = RawSample();
    const bool negate = RawSample() % 2 == 0;
    if (negate) r = -r;
    // Shifts -2147483646..2147483646 to 0..4294967292, so the quotient stays below 1.
    return (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
}

}  // namespace ZimbryCards::App
