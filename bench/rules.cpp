// Rules operations on the sample catalog (100 cards) and on one of 10,000 cards, with a
// collection holding every card. The argument is the catalog scale: 1 or 100.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/badges.h"
#include "core/looks.h"
#include "core/zimbry_game.h"
#include "formats/sample_catalog.h"
#include "support/settable_clock.h"

using namespace ZimbryCards::Core;

namespace {

// An engine and a player who owns every card of the catalog once in Normal, and some in a finish
// (or nothing, for the pack opened into an empty collection).
struct World {
    explicit World(int scale, bool filled = true)
        : catalog(SampleCatalog::Create(scale)), game(catalog, config, random, clock), player(game.NewPlayer()) {
        if (!filled) return;
        int i = 0;
        for (const CardDefinition& card : catalog.All()) {
            player.Collection().Add(card.Id(), Variant::Normal, 1);
            if (i % 7 == 0) player.Collection().Add(card.Id(), Variant::Foil, 1);
            if (i % 31 == 0) player.Collection().Add(card.Id(), Variant::Shiny | Variant::Holo, 1);
            ++i;
        }
    }
    int Cards() const { return static_cast<int>(catalog.All().size()); }

    CardCatalog catalog;
    GameConfig config;
    SystemRandomSource random;
    ZimbryCards::Testing::SettableClock clock;
    ZimbryGame game;
    PlayerState player;
};

void Label(benchmark::State& state, const World& world) {
    state.SetLabel(std::to_string(world.Cards()) + " cards");
    state.SetItemsProcessed(state.iterations());
}

// The second argument is 0 for a player who starts with an empty collection.
void OpenPack(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(world.game.OpenPack(world.player, true));
    Label(state, world);
}

void RecycleAllDuplicates(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    int64_t recycled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const CardDefinition& card : world.catalog.All()) world.player.Collection().Add(card.Id(), Variant::Normal, 2);
        state.ResumeTiming();
        recycled += world.game.RecycleAll(world.player).first;
    }
    state.SetLabel(std::to_string(world.Cards()) + " cards, items = duplicates");
    state.SetItemsProcessed(recycled);
}

void LooksOfACard(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const std::string& id = world.catalog.All()[i++ % world.catalog.All().size()].Id();
        benchmark::DoNotOptimize(world.game.Looks(world.player, id, false));
        benchmark::DoNotOptimize(world.game.Looks(world.player, id, true));
    }
    Label(state, world);
}

void RegistryTotals(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(world.game.Progress(world.player));
    Label(state, world);
}

void BadgeBookEvaluate(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(world.game.Badges(world.player));
    Label(state, world);
}

}  // namespace

BENCHMARK(OpenPack)->Args({1, 1})->Args({100, 1})->Args({100, 0});
BENCHMARK(RecycleAllDuplicates)->Arg(1)->Arg(100);
BENCHMARK(LooksOfACard)->Arg(1)->Arg(100);
BENCHMARK(RegistryTotals)->Arg(1)->Arg(100);
BENCHMARK(BadgeBookEvaluate)->Arg(1)->Arg(100);

BENCHMARK_MAIN();
