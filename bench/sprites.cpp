// Generation time of creature sprites: every sprite of the sample catalog (three frames in plain,
// shiny and silhouette), generated afresh each iteration, outside the cache.
#include <benchmark/benchmark.h>

#include "cards/placeholder_sprites.h"
#include "formats/sample_catalog.h"

using namespace ZimbryCards;

namespace {

void BM_EverySpriteOfTheSampleCatalog(benchmark::State& state) {
    const Core::CardCatalog catalog = Core::SampleCatalog::Create(1);
    int64_t sprites = 0;
    for (auto _ : state) {
        for (const Core::CardDefinition& card : catalog.All())
            for (int frame = 0; frame < 3; ++frame) {
                benchmark::DoNotOptimize(App::PlaceholderSprites::Generate(card, false, false, frame));
                benchmark::DoNotOptimize(App::PlaceholderSprites::Generate(card, true, false, frame));
                benchmark::DoNotOptimize(App::PlaceholderSprites::Generate(card, false, true, frame));
                sprites += 3;
            }
    }
    state.SetItemsProcessed(sprites);
    // Time of one sprite, the figure that must stay under 50 us.
    state.counters["per_sprite"] =
        benchmark::Counter(static_cast<double>(sprites), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EverySpriteOfTheSampleCatalog)->Unit(benchmark::kMillisecond);

void BM_OneSprite(benchmark::State& state) {
    const Core::CardDefinition card("abc", "Nom", "Famille", Core::Rarity::Rare, "");
    for (auto _ : state) benchmark::DoNotOptimize(App::PlaceholderSprites::Generate(card, false, false, 0));
}
BENCHMARK(BM_OneSprite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
