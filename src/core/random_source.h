#pragma once
// The only source of chance for the rules.
#include <cstdint>
#include <random>

namespace ZimbryCards::Core {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A uniform double in [0, 1).
    virtual double NextDouble() = 0;
    // A uniform int in [0, maxExclusive); maxExclusive is at least 1.
    virtual int NextInt(int maxExclusive) = 0;
};

// Seeded differently on every run.
class SystemRandomSource final : public IRandomSource {
public:
    SystemRandomSource();
    // The same sequence on every run (scripted runs).
    explicit SystemRandomSource(uint64_t seed);
    double NextDouble() override;
    int NextInt(int maxExclusive) override;

private:
    std::mt19937_64 _random;
};

}  // namespace ZimbryCards::Core
