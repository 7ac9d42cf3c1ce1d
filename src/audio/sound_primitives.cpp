/*
 * Computes tones sample by sample and combines them as plain arrays. Arp and Mix rely on AddInto,
 * which sums one sound into another without growing it, so they size the output first. Soften
 * works in place and fades the end, so it belongs after every step that lengthens the sound.
 */
#include "audio/sound_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/bell_bank.h"

namespace ZimbryCards::App::Synth {

namespace {

constexpr float Rate = static_cast<float>(SoundRate);
constexpr double TwoPi = 2.0 * std::numbers::pi;

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

}  // namespace

// A negative start drops the whole part, not just the samples before zero.
void AddInto(Sound& out, const Sound& part, int start) {
    if (start < 0) return;
    const auto begin = static_cast<std::size_t>(start);
    if (begin >= out.size()) return;
    const std::size_t count = std::min(part.size(), out.size() - begin);
    for (std::size_t i = 0; i < count; ++i) out[begin + i] += part[i];
}

// The bank lives for this one call, so nothing is kept for the next bell.
Sound Bell(float freq, float duration, float volume) { return BellBank().Bell(freq, duration, volume); }

Sound Bloop(float from, float to, float duration, float volume) {
    // With n at zero or below the loop never runs, so the division by n is never reached.
    const int n = SampleCount(duration);
    Sound out(static_cast<std::size_t>(std::max(n, 0)));
    const float ratio = to / from;
    // Phase counts cycles, not radians. It adds up the changing frequency step by step, in double
    // so that rounding does not build up over thousands of samples.
    double phase = 0.0;
    bool rising = true;
    for (int i = 0; i < n; ++i) {
        const float p = static_cast<float>(i) / static_cast<float>(n);
        const float exponent = std::min(2.5f * p, 1.0f);
        // powf(x, 1) is exactly x, and past the rise 1 - expf(-60 p) is exactly 1.
        const float glide = exponent < 1.0f ? std::pow(ratio, exponent) : ratio;
        phase += glide * from / Rate;
        float rise = 1.0f;
        if (rising) {
            const float e = std::exp(-60.0f * p);
            rise = 1.0f - e;
            // p only grows, so e only shrinks; once it is below 2^-30 (p near 0.35) the rise stays
            // at 1 and the exponential is skipped.
            rising = e >= 0x1p-30f;
        }
        const float envelope = std::exp(-5.0f * p) * rise;
        out[static_cast<std::size_t>(i)] = envelope * std::sin(static_cast<float>(phase * TwoPi)) * volume;
    }
    return out;
}

Sound Arp(std::span<const float> notes, float step, float noteDuration, float volume, bool bloops) {
    BellBank bells;
    return Arp(notes, step, noteDuration, volume, bloops, bells);
}

Sound Arp(std::span<const float> notes, float step, float noteDuration, float volume, bool bloops,
          BellBank& bells) {
    if (notes.empty()) return {};
    // The last note starts after size - 1 steps and still needs its full duration: three notes at
    // 0.06 s lasting 0.6 s give 0.72 s.
    const float length = static_cast<float>(notes.size() - 1) * step + noteDuration;
    Sound out(static_cast<std::size_t>(std::max(SampleCount(length), 0)));
    const float stepSamples = step * Rate;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const float f = notes[k];
        const Sound note = bloops ? Bloop(f, 0.8f * f, noteDuration, volume) : bells.Bell(f, noteDuration, volume);
        AddInto(out, note, static_cast<int>(stepSamples * static_cast<float>(k)));
    }
    return out;
}

Sound Echo(const Sound& dry, float delay, float feedback, int repeats) {
    const int shift = SampleCount(delay);
    // Room for the last copy: a shift of 4410 samples and 3 repeats add 13230.
    Sound out(dry.size() + static_cast<std::size_t>(std::max(repeats, 0) * shift));
    std::copy(dry.begin(), dry.end(), out.begin());
    float gain = 1.0f;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        const std::size_t start = static_cast<std::size_t>(r * shift);
        // Copies are taken from the dry sound, not from the output, so echoes do not echo again. A
        // feedback of 0.3 gives gains 0.3, 0.09, 0.027.
        for (std::size_t i = 0; i < dry.size(); ++i) out[start + i] += dry[i] * gain;
    }
    return out;
}

Sound Delay(const Sound& sound, float seconds) {
    Sound out(static_cast<std::size_t>(std::max(SampleCount(seconds), 0)));
    out.insert(out.end(), sound.begin(), sound.end());
    return out;
}

Sound Mix(const Sound& a, const Sound& b) {
    // Starting from the longer sound means AddInto has nothing to drop.
    Sound out = a.size() >= b.size() ? a : b;
    AddInto(out, a.size() >= b.size() ? b : a, 0);
    return out;
}

Sound& Soften(Sound& sound) {
    const std::size_t n = sound.size();
    float state = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // A one-pole low-pass: the state moves 55 % of the way to each new sample.
        state += (sound[i] - state) * 0.55f;
        // n - i runs down to 1, so the last sample keeps 1/441 of its level.
        const float fade = Clamp01(static_cast<float>(n - i) / 441.0f);
        sound[i] = fade * static_cast<float>(std::tanh(static_cast<double>(state * 1.2f)));
    }
    return sound;
}

}  // namespace ZimbryCards::App::Synth
