/*
 * Builds bells by multiplying tables sampled over time: one rise, one decay per duration and one
 * tone per pitch, the tone itself shaped by a depth table. Prepare sizes the tables from a list of
 * needs and fills them, the tones and decays in parallel; without it, Bell first has Grow extend
 * them. Where a shared table is still too short, Bell computes a private one and leaves the shared
 * one alone. The Extend helpers append only the missing samples, and depth has to be extended
 * before tone, because each tone sample reads the depth at its own index.
 */
#include "audio/bell_bank.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "audio/parallel_work.h"

namespace ZimbryCards::App::Synth {

namespace {

constexpr float Rate = static_cast<float>(SoundRate);

// Time comes from the index rather than a running sum, so a table extended in several steps holds
// the same samples as one filled in one go.
float Time(std::size_t i) { return static_cast<float>(i) / Rate; }

// expf((-4.5 t) / D) up to n samples.
void ExtendDecay(Sound& decay, float duration, std::size_t n) {
    while (decay.size() < n) decay.push_back(std::exp((-4.5f * Time(decay.size())) / duration));
}

// sinf(w t + sinf(3.5 w t) * depth) up to n samples; depth must hold n samples.
void ExtendTone(Sound& tone, float freq, const Sound& depth, std::size_t n) {
    const float omega = freq * 6.2831855f;
    const float modOmega = 3.5f * omega;
    tone.reserve(n);
    while (tone.size() < n) {
        const float t = Time(tone.size());
        tone.push_back(std::sin(omega * t + std::sin(modOmega * t) * depth[tone.size()]));
    }
}

// 1 - expf(-400 t). Past a few milliseconds it rounds to exactly 1; stopping there also avoids
// expf's slow underflow path.
void ExtendRise(Sound& rise, bool& done, std::size_t n) {
    while (!done && rise.size() < n) {
        const float e = std::exp(-400.0f * Time(rise.size()));
        rise.push_back(1.0f - e);
        // e drops below 2^-30 about 0.052 s in (20.8 / 400). From then on the table stays short
        // and Bell takes 1 for the samples past its end.
        done = e < 0x1p-30f;
    }
}

// expf(-6 t) * 2.2: the modulation index falls from 2.2.
void ExtendDepth(Sound& depth, std::size_t n) {
    while (depth.size() < n) depth.push_back(std::exp(-6.0f * Time(depth.size())) * 2.2f);
}

// A negative sample count becomes 0 before the cast; cast directly, it would wrap to a huge size.
std::size_t Length(float duration) { return static_cast<std::size_t>(std::max(SampleCount(duration), 0)); }

}  // namespace

void BellBank::Prepare(std::span<const BellNeed> needs, unsigned threads) {
    std::map<float, std::size_t> toneLengths, decayLengths;
    std::size_t longest = 0;
    for (const BellNeed& need : needs) {
        const std::size_t n = Length(need.duration);
        // Needs that share a pitch share one table of the longest length: bells of 0.3 s and 0.8 s
        // at the same pitch give one 0.8 s tone.
        toneLengths[need.freq] = std::max(toneLengths[need.freq], n);
        decayLengths[need.duration] = std::max(decayLengths[need.duration], n);
        longest = std::max(longest, n);
    }
    ExtendRise(_rise, _riseDone, longest);
    ExtendDepth(_depth, longest);

    // Every table is inserted first, so the jobs below only fill their own vector.
    struct Job {
        std::size_t length;
        std::function<void()> fill;
    };
    std::vector<Job> jobs;
    for (const auto& [freq, n] : toneLengths) {
        // Map elements stay where they are when others are inserted, so this pointer remains valid
        // for the job.
        Sound* tone = &_tones[freq];
        jobs.push_back({n, [this, tone, f = freq, n = n] { ExtendTone(*tone, f, _depth, n); }});
    }
    for (const auto& [duration, n] : decayLengths) {
        Sound* decay = &_decays[duration];
        // A decay sample takes one exp where a tone sample takes two sines, so it is weighted at a
        // third; the weight only affects the sort.
        jobs.push_back({n / 3, [decay, d = duration, n = n] { ExtendDecay(*decay, d, n); }});
    }
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.length > b.length; });
    ParallelFor(jobs.size(), threads, [&](std::size_t i) { jobs[i].fill(); });
    _prepared = true;
}

void BellBank::Grow(float freq, float duration, std::size_t n) {
    ExtendRise(_rise, _riseDone, n);
    ExtendDepth(_depth, n);
    ExtendDecay(_decays[duration], duration, n);
    ExtendTone(_tones[freq], freq, _depth, n);
}

Sound BellBank::Bell(float freq, float duration, float volume) {
    const std::size_t n = Length(duration);
    if (n == 0) return {};
    if (!_prepared) Grow(freq, duration, n);

    // From here on the shared tables are only read; what they lack is computed privately.
    Sound ownRise, ownDepth, ownDecay, ownTone;
    const Sound* rise = &_rise;
    // A short rise is still complete once _riseDone is set; only an unfinished one has to be
    // computed again.
    if (!_riseDone && _rise.size() < n) {
        bool done = false;
        ExtendRise(ownRise, done, n);
        rise = &ownRise;
    }
    const Sound* depth = &_depth;
    if (_depth.size() < n) {
        ExtendDepth(ownDepth, n);
        depth = &ownDepth;
    }
    const auto decayIt = _decays.find(duration);
    const Sound* decay = decayIt != _decays.end() && decayIt->second.size() >= n ? &decayIt->second : nullptr;
    if (!decay) {
        ExtendDecay(ownDecay, duration, n);
        decay = &ownDecay;
    }
    const auto toneIt = _tones.find(freq);
    const Sound* tone = toneIt != _tones.end() && toneIt->second.size() >= n ? &toneIt->second : nullptr;
    if (!tone) {
        // The tone reads the depth chosen above, which by now has at least n samples.
        ExtendTone(ownTone, freq, *depth, n);
        _unprepared += n;
        tone = &ownTone;
    }

    Sound out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float attack = i < rise->size() ? (*rise)[i] : 1.0f;
        out[i] = attack * (*decay)[i] * (*tone)[i] * volume;
    }
    return out;
}

}  // namespace ZimbryCards::App::Synth
