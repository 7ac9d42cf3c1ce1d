#include "core/random_source.h"

namespace ZimbryCards::Core {

SystemRandomSource::SystemRandomSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    _random.seed(seed);
}

SystemRandomSource::SystemRandomSource(uint64_t seed) : _random(seed) {}

double SystemRandomSource::NextDouble() { return static_cast<double>(_random() >> 11) * 0x1.0p-53; }

int SystemRandomSource::NextInt(int maxExclusive) {
    if (maxExclusive <= 1) return 0;
    return std::uniform_int_distribution<int>(0, maxExclusive - 1)(_random);
}

}  // namespace ZimbryCards::Core
