#include "core/random_source.h"

namespace ZimbryCards::Core {

SystemRandomSource::SystemRandomSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    _random.seed(seed);
}

SystemRandomSource::SystemRandomSource(uint64_t seed) : _random(seed) {}

double SystemRandomSource::NextDouble() { return static_cast<double>(_random() >> 11) * 0x1.0p-53; }

// Lemire's multiply-and-reject written out rather than std::uniform_int_distribution, whose draws
// differ between standard libraries: a seeded run deals the same packs on every platform (these
// are the draws GCC's library gives).
int SystemRandomSource::NextInt(int maxExclusive) {
    if (maxExclusive <= 1) return 0;
    const uint64_t range = static_cast<uint64_t>(maxExclusive);
    unsigned __int128 product = static_cast<unsigned __int128>(_random()) * range;
    uint64_t low = static_cast<uint64_t>(product);
    if (low < range) {
        const uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(_random()) * range;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<int>(product >> 64);
}

}  // namespace ZimbryCards::Core
