/*
 * Synthesises noise-based sounds sample by sample from a caller's generator, which each function
 * advances as it goes. Whoosh, Glitch and Fart run their own loop over the samples, with p or pos
 * giving the place in the sound for sweeps and fades; Bubbles only draws places and pitches and
 * mixes in blips made by Bloop. The order and number of draws are part of the result: moving,
 * adding or skipping one changes the later samples and whatever the same generator feeds next.
 */
#include "audio/noise_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/sound_primitives.h"

namespace ZimbryCards::App::Synth {

namespace {

constexpr float Rate = static_cast<float>(SoundRate);
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr float Pi = std::numbers::pi_v<float>;

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// A negative count gives an empty sound. The loops then do not run, so the divisions by n are
// never reached with n at 0.
Sound Silence(int n) { return Sound(static_cast<std::size_t>(std::max(n, 0))); }

}  // namespace

Sound Whoosh(SubtractiveRandom& random, float duration, float volume, bool rising) {
    const int n = SampleCount(duration);
    Sound out = Silence(n);
    float a = 0.0f;
    float b = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float p = static_cast<float>(i) / static_cast<float>(n);
        // The filter coefficient goes from 0.02 to 0.25 when rising and back down when falling;
        // halfway, both give 0.135.
        const float c = rising ? Clamp01(p) * 0.23f + 0.02f : Clamp01(p) * -0.23f + 0.25f;
        const double r = random.NextDouble();
        const float envelope = rising ? std::sin(p * Pi) : (1.0f - p) * (1.0f - p);
        const float x = static_cast<float>(r + r - 1.0);
        // Two one-pole low-pass filters in series: the second follows the value the first has just
        // taken, so their order matters.
        a += c * (x - a);
        b += c * (a - b);
        out[static_cast<std::size_t>(i)] = ((b * envelope) * volume) * 3.0f;
    }
    return out;
}

Sound Glitch(SubtractiveRandom& random, float duration, float volume) {
    const int n = SampleCount(duration);
    Sound out = Silence(n);
    int pos = 0;
    while (pos < n) {
        const int k = random.Next(70);
        // Gives 882 samples (20 ms) for k = 0 and 3924 (89 ms) for k = 69; the last segment is cut
        // to what is left of the sound.
        const int length = std::min(n - pos, (k * 44100 + 882000) / 1000);
        // The pitch, 120 to 1019 Hz, is drawn even if the segment turns out to be noise, which
        // keeps the draws per segment fixed.
        const int f = random.Next(900);
        const double mode = random.NextDouble();
        const double phaseStep = (f + 120) / 44100.0;
        double phase = 0.0;
        for (int j = 0; j < length; ++j, ++pos) {
            phase += phaseStep;
            float v;
            if (mode < 0.35) {
                const double r = random.NextDouble();
                v = static_cast<float>(2.0 * r - 1.0);
            } else {
                v = std::sin(static_cast<float>(phase * TwoPi));
            }
            // Nine levels; halves go to the even level, as the default rounding mode does.
            const float q = std::nearbyint(v * 4.0f);
            // The fade follows pos, not j, so it runs on across segments instead of restarting
            // with each one.
            const float fade = 1.0f - static_cast<float>(pos) / static_cast<float>(n);
            out[static_cast<std::size_t>(pos)] = fade * ((q * 0.25f) * volume);
        }
    }
    return out;
}

Sound Fart(SubtractiveRandom& random, float duration, float baseFreq, float volume) {
    const int n = SampleCount(duration);
    Sound out = Silence(n);
    float wobble = 0.0f;
    double phase = 0.0;
    float low = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float p = static_cast<float>(i) / static_cast<float>(n);
        // A random walk in steps of at most 0.01, held within 0.3 either way so the pitch cannot
        // drift off.
        wobble = wobble + (static_cast<float>(random.NextDouble()) - 0.5f) * 0.02f;
        wobble = std::clamp(wobble, -0.3f, 0.3f);
        const float flutter = std::sin((p * 56.548668f) * duration);  // 9 Hz: 56.548668 is 18 pi
        const float step =
            (((flutter * 0.12f) + (wobble + 1.0f)) * baseFreq * ((Clamp01(p) * -0.45f) + 1.15f)) / Rate;
        phase += step;
        // High for 18 % of the cycle and low for the rest, which nearly balances: 0.18 - 0.82 *
        // 0.22 is about 0.
        const float pulse = static_cast<float>(phase - std::floor(phase)) < 0.18f ? 1.0f : -0.22f;
        const float r = static_cast<float>(random.NextDouble());
        low += ((pulse + (2.0f * r - 1.0f) * 0.35f) - low) * 0.12f;
        const float buzz = std::sin(p * 194.77875f * duration + wobble * 6.0f);  // 31 Hz: 62 pi
        // The attack reaches full level after 4 % of the duration (25p = 1).
        out[static_cast<std::size_t>(i)] = std::pow(1.0f - p, 0.6f) * std::min(25.0f * p, 1.0f) *
                                           ((buzz * 0.35f + 0.65f) * low) * volume * 2.2f;
    }
    return out;
}

Sound Bubbles(SubtractiveRandom& random, float duration, float volume) {
    Sound out = Silence(SampleCount(duration));
    for (int bubble = 0; bubble < 9; ++bubble) {
        const double r = random.NextDouble();
        const int k = random.Next(500);
        const float f = static_cast<float>(k + 300);
        // The latest start is at 80 % of the duration, so a 0.07 s blip fits completely once the
        // sound lasts at least 0.35 s.
        const int start = static_cast<int>(((static_cast<float>(r) * duration) * 0.8f) * Rate);
        AddInto(out, Bloop(f, 1.6f * f, 0.07f, volume), start);
    }
    return out;
}

}  // namespace ZimbryCards::App::Synth
