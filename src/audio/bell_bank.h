#pragma once
// Bells for one synthesis pass. A bell is its rise times its decay times its tone times the volume;
// the rise and the modulation depth depend only on time, the decay only on the duration and the
// tone only on the pitch, so each part is computed once and shared by every bell that needs it.
// The samples are bit for bit those of a bell computed alone.
#include <map>

#include "audio/sound.h"

namespace ZimbryCards::App::Synth {

class BellBank {
public:
    // A bell-like FM tone with a 2.5 ms rise and an exponential decay over the duration.
    Sound Bell(float freq, float duration, float volume);

private:
    const Sound& Rise(int n);
    const Sound& Depth(int n);
    const Sound& Decay(float duration, int n);
    const Sound& Tone(float freq, int n);

    Sound _rise;          // grows until the rise has reached exactly 1
    bool _riseDone = false;
    Sound _depth;         // modulation index over time
    std::map<float, Sound> _decays;
    std::map<float, Sound> _tones;
};

}  // namespace ZimbryCards::App::Synth
