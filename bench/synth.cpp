// The synthesis of the twenty sound effects, which runs at every start-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "audio/bell_bank.h"
#include "audio/placeholder_audio.h"
#include "audio/sound_recipes.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"

namespace {

using namespace ZimbryCards;

class SilentVoices final : public App::IVoiceOutput {
public:
    void PlayOneShot(int, const Platform::ClipRef&, float) override {}
};

// The twenty recipes and their softening on one thread, from a generator seeded with 7: what
// start-up would cost without the helper threads.
void BM_SynthesiseTwentyClipsOneThread(benchmark::State& state) {
    for (auto _ : state) {
        App::SubtractiveRandom random(7);
        App::Synth::BellBank bells;
        bells.Prepare(App::SoundRecipeBells(), 1);
        std::vector<Platform::ClipRef> clips;
        for (const App::SoundRecipe& recipe : App::SoundRecipes())
            clips.push_back(Platform::AudioClip::Create(std::string(recipe.name), App::SynthesiseClip(recipe, random, bells)));
        benchmark::DoNotOptimize(clips.data());
    }
}
BENCHMARK(BM_SynthesiseTwentyClipsOneThread)->Unit(benchmark::kMillisecond);

// The start-up figure: the whole creation of the sound player (recorded-clip lookups, the
// synthesis of the twenty clips with its helper threads, subscriptions).
void BM_CreateSoundPlayer(benchmark::State& state) {
    Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
    for (auto _ : state) {
        Platform::Scene scene;
        auto& audio = scene.CreateNode("Zimbry Cards").Add<App::PlaceholderAudio>(std::make_unique<SilentVoices>());
        benchmark::DoNotOptimize(&audio);
    }
}
BENCHMARK(BM_CreateSoundPlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
