// Mixing eight voices for one second of output, in device-sized blocks. The time per
// iteration divided by one second is the share of one core the audio thread needs.
#include <benchmark/benchmark.h>

#include <chrono>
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
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Pitches off unity force interpolation on every voice.
        for (int v = 0; v < Voices; ++v) mixer.Play(v, clips[static_cast<size_t>(v)], 0.97f + 0.01f * static_cast<float>(v));
        for (size_t done = 0; done < static_cast<size_t>(AudioRate); done += Block) {
            mixer.Mix(out.data(), Block, Channels);
            benchmark::DoNotOptimize(out.data());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Each iteration is one second of audio, so its time in seconds is the share of a core.
    state.counters["core_percent"] = 100.0 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MixEightVoicesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
