#pragma once
// Bells for one synthesis pass. A bell is its rise times its decay times its tone times the volume;
// the rise and the modulation depth depend only on time, the decay only on the duration and the
// tone only on the pitch, so each part is computed once and shared by every bell that needs it.
// The samples are bit for bit those of a bell computed alone.
#include <atomic>
#include <cstddef>
#include <map>
#include <span>

#include "audio/sound.h"

namespace ZimbryCards::App::Synth {

struct BellNeed {
    float freq;
    float duration;
};

// Unprepared, a bank fills its tables as bells ask for them, on one thread. Prepared, its tables
// are fixed and it serves several threads at once; a part it lacks is computed for that bell alone.
class BellBank {
public:
    // Computes, on up to `threads` threads, every part the listed bells need; afterwards Bell
    // only combines them. Called at most once, before any Bell.
    void Prepare(std::span<const BellNeed> needs, unsigned threads);
    // A bell-like FM tone with a 2.5 ms rise and an exponential decay over the duration.
    Sound Bell(float freq, float duration, float volume);
    // Tone samples a prepared bank had to compute for single bells because Prepare had not.
    std::size_t UnpreparedToneSamples() const { return _unprepared; }

private:
    void Grow(float freq, float duration, std::size_t n);

    Sound _rise;  // grows until the rise has reached exactly 1
    bool _riseDone = false;
    Sound _depth;  // modulation index over time
    std::map<float, Sound> _decays;
    std::map<float, Sound> _tones;
    bool _prepared = false;
    std::atomic<std::size_t> _unprepared{0};
};

}  // namespace ZimbryCards::App::Synth
