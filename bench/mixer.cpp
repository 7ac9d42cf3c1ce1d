// Mixing eight voices for one second of output, in device-sized blocks. The time per
// iteration divided by one second is the share of one core the audio thread needs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/mixer.h"

namespace {
using namespace ZimbryCards::Platform;

void BM_MixEightVoicesOneSecond(benchmark::State& state) {
    constexpr int Voices = 8;
    constexpr size_t Block = 1024;
    constexpr int Channels = 2;
    std::vector<ClipRef> clips;
    for (int v = 0; v < Voices; ++v) {
        std::vector<float> s(2 * AudioRate);  // two seconds, so no voice ends within the run
        for (size_t i = 0; i < s.size(); ++i) s[i] = 0.1f * std::sin(0.01f * static_cast<float>(i * (v + 1)));
        clips.push_back(AudioClip::Create("v", std::move(s)));
    }
    Mixer mixer(Voices);
    std::vector<float> out(Block * Channels);
    for (auto _ : state) {
        // Pitches off unity force interpolation on every voice.
        for (int v = 0; v < Voices; ++v) mixer.Play(v, clips[static_cast<size_t>(v)], 0.97f + 0.01f * static_cast<float>(v));
        for (size_t done = 0; done < static_cast<size_t>(AudioRate); done += Block) {
            mixer.Mix(out.data(), Block, Channels);
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Share of one core = seconds of CPU per second of audio.
    state.counters["core_percent"] = benchmark::Counter(
        0.01 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixEightVoicesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
