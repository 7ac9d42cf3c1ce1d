#pragma once
// The only seeded pseudo-random generator of the system: the subtractive method with a
// 56-slot state. Creatures and synthesised sounds depend on its exact sequence of draws.
#include <array>
#include <cstdint>

namespace ZimbryCards::App {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    // 0 to 2147483646; advances the state by one step.
    int32_t RawSample();
    // [0, 1): RawSample times the reciprocal of the modulus.
    double Sample();
    double NextDouble();
    // 0 to maxExclusive - 1; a negative bound is an argument error.
    int32_t Next(int32_t maxExclusive);
    // min to maxExclusive - 1; min above maxExclusive is an argument error naming min.
    int32_t Next(int32_t min, int32_t maxExclusive);
    // [0, 1) from two raw samples, for ranges wider than the modulus.
    double LargeRangeSample();

private:
    std::array<int32_t, 56> _seedArray{};
    int32_t _inext = 0;
    int32_t _inextp = 21;
};

}  // namespace ZimbryCards::App
