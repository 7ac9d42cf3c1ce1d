#include "audio/bell_bank.h"

#include <cmath>

namespace ZimbryCards::App::Synth {

namespace {

constexpr float Rate = static_cast<float>(SoundRate);

float Time(std::size_t i) { return static_cast<float>(i) / Rate; }

}  // namespace

Sound BellBank::Bell(float freq, float duration, float volume) {
    const int n = SampleCount(duration);
    if (n <= 0) return {};
    const Sound& rise = Rise(n);
    const Sound& decay = Decay(duration, n);
    const Sound& tone = Tone(freq, n);
    Sound out(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float attack = i < rise.size() ? rise[i] : 1.0f;
        out[i] = attack * decay[i] * tone[i] * volume;
    }
    return out;
}

// 1 - expf(-400 t). Past a few milliseconds it rounds to exactly 1; stopping there also avoids
// expf's slow underflow path.
const Sound& BellBank::Rise(int n) {
    while (!_riseDone && _rise.size() < static_cast<std::size_t>(n)) {
        const float e = std::exp(-400.0f * Time(_rise.size()));
        _rise.push_back(1.0f - e);
        _riseDone = e < 0x1p-30f;
    }
    return _rise;
}

// expf(-6 t) * 2.2: the modulation index falls from 2.2.
const Sound& BellBank::Depth(int n) {
    while (_depth.size() < static_cast<std::size_t>(n)) _depth.push_back(std::exp(-6.0f * Time(_depth.size())) * 2.2f);
    return _depth;
}

const Sound& BellBank::Decay(float duration, int n) {
    Sound& decay = _decays[duration];
    while (decay.size() < static_cast<std::size_t>(n)) decay.push_back(std::exp((-4.5f * Time(decay.size())) / duration));
    return decay;
}

const Sound& BellBank::Tone(float freq, int n) {
    const Sound& depth = Depth(n);
    Sound& tone = _tones[freq];
    const float omega = freq * 6.2831855f;
    const float modOmega = 3.5f * omega;
    while (tone.size() < static_cast<std::size_t>(n)) {
        const float t = Time(tone.size());
        tone.push_back(std::sin(omega * t + std::sin(modOmega * t) * depth[tone.size()]));
    }
    return tone;
}

}  // namespace ZimbryCards::App::Synth
