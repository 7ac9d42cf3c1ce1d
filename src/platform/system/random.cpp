#include "platform/system/random.h"

#include <random>

namespace ZimbryCards::Platform {
namespace {

struct State {
    std::mt19937_64 engine{std::random_device{}()};
    Random::BitSource source;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

uint64_t Random::NextBits() { return S().source ? S().source() : S().engine(); }

float Random::Value() {
    // 24 bits over 2^24 - 1: every float step in [0, 1] including 1 itself.
    constexpr uint32_t Max24 = (1u << 24) - 1;
    const uint32_t bits = static_cast<uint32_t>(NextBits() >> 40);
    return static_cast<float>(bits) / static_cast<float>(Max24);
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0);  // 53 bits / 2^53
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    const float v = min + (max - min) * Value();
    // Rounding may step a hair outside the range.
    return v < min ? min : (v > max ? max : v);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-high of 32 random bits by the span: no modulo bias beyond 2^-32.
    const uint64_t pick = ((NextBits() >> 32) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

void Random::Seed(uint64_t seed) {
    S().source = nullptr;
    S().engine.seed(seed);
}

void Random::SetBitSource(BitSource source) { S().source = std::move(source); }

void Random::Reset() {
    S().source = nullptr;
    S().engine.seed(std::random_device{}());
}

}  // namespace ZimbryCards::Platform
