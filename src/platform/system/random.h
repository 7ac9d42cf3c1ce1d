#pragma once
// Unseeded random numbers for decoration and for mini-game placement. Float ranges include
// both ends; int ranges exclude their upper end. The generator can be seeded or replaced in tests.
#include <cstdint>
#include <functional>

namespace ZimbryCards::Platform {

class Random {
public:
    using BitSource = std::function<uint64_t()>;

    // A float in [min, max], both ends reachable; min when max <= min.
    static float Range(float min, float max);
    // An int in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [0, 1], both ends reachable.
    static float Value();
    // A double in [0, 1).
    static double NextDouble();

    // Makes the sequence repeatable.
    static void Seed(uint64_t seed);
    // Replaces the generator by a source of 64 random bits per call; empty restores the default.
    static void SetBitSource(BitSource source);
    // Back to a freshly seeded generator from the system's entropy.
    static void Reset();

    // 64 random bits from the current source.
    static uint64_t NextBits();
};

}  // namespace ZimbryCards::Platform
