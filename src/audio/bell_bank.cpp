#include "audio/bell_bank.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "audio/parallel_work.h"

namespace ZimbryCards::App::Synth {

namespace {

constexpr float Rate = static_cast<float>(SoundRate);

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

std::size_t Length(float duration) { return static_cast<std::size_t>(std::max(SampleCount(duration), 0)); }

}  // namespace

void BellBank::Prepare(std::span<const BellNeed> needs, unsigned threads) {
    std::map<float, std::size_t> toneLengths, decayLengths;
    std::size_t longest = 0;
    for (const BellNeed& need : needs) {
        const std::size_t n = Length(need.duration);
        toneLengths[need.freq] = std::max(toneLengths[need.freq], n);
        decayLengths[need.duration] = std::max(decayLengths[need.duration], n);
        longest = std::max(longest, n);
    }
    Rise(longest);
    const Sound& depth = Depth(longest);

    // Every table is inserted first, so the jobs below only fill their own vector.
    struct Job {
        std::size_t length;
        std::function<void()> fill;
    };
    std::vector<Job> jobs;
    for (const auto& [freq, n] : toneLengths) {
        Sound* tone = &_tones[freq];
        jobs.push_back({n, [tone, f = freq, n = n, &depth] { ExtendTone(*tone, f, depth, n); }});
    }
    for (const auto& [duration, n] : decayLengths) {
        Sound* decay = &_decays[duration];
        jobs.push_back({n / 3, [decay, d = duration, n = n] { ExtendDecay(*decay, d, n); }});
    }
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.length > b.length; });
    ParallelFor(jobs.size(), threads, [&](std::size_t i) { jobs[i].fill(); });
}

Sound BellBank::Bell(float freq, float duration, float volume) {
    const std::size_t n = Length(duration);
    if (n == 0) return {};
    const Sound& rise = Rise(n);
    const Sound& depth = Depth(n);
    Sound& decay = _decays[duration];
    ExtendDecay(decay, duration, n);
    Sound& tone = _tones[freq];
    if (tone.size() < n) _unprepared += n - tone.size();
    ExtendTone(tone, freq, depth, n);

    Sound out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float attack = i < rise.size() ? rise[i] : 1.0f;
        out[i] = attack * decay[i] * tone[i] * volume;
    }
    return out;
}

// 1 - expf(-400 t). Past a few milliseconds it rounds to exactly 1; stopping there also avoids
// expf's slow underflow path.
const Sound& BellBank::Rise(std::size_t n) {
    while (!_riseDone && _rise.size() < n) {
        const float e = std::exp(-400.0f * Time(_rise.size()));
        _rise.push_back(1.0f - e);
        _riseDone = e < 0x1p-30f;
    }
    return _rise;
}

// expf(-6 t) * 2.2: the modulation index falls from 2.2.
const Sound& BellBank::Depth(std::size_t n) {
    while (_depth.size() < n) _depth.push_back(std::exp(-6.0f * Time(_depth.size())) * 2.2f);
    return _depth;
}

}  // namespace ZimbryCards::App::Synth
