// Reading and writing the save of a large collection: the JSON reader alone, the whole save
// reader, and the writers. The argument is the number of cards owned, counted per card and
// variant combination (10,000 gives about 1 MB of text); the MB/s counter should stay flat
// across sizes, since the cost must grow linearly with the text. On a shared machine, run with
// --benchmark_repetitions=9 and read the medians.
#include <benchmark/benchmark.h>

#include <string>

#include "core/base/format.h"
#include "formats/json.h"
#include "formats/save_game.h"

using namespace ZimbryCards::Core;

namespace {

PlayerState LargePlayer(int owned) {
    PlayerState player(250, UtcTime::FromCivil(2024, 1, 1));
    player.SetPendingMiniGame(MiniGame::AuraBattle);
    player.SetFrenzyUntilUtc(UtcTime::FromCivil(2024, 1, 2, 10, 30, 0, 125));
    // Each card in one to four combinations, some with several finishes.
    const Variant combos[] = {Variant::Normal, Variant::Shiny, Variant::Foil | Variant::Holo,
                              Variant::Shiny | Variant::Glitched | Variant::IridescentGold};
    int added = 0;
    for (int k = 0; added < owned; ++k) {
        const std::string id = FormatIn(Culture::Invariant(), "{0:00000}", k);
        for (int v = 0; v <= k % 4 && added < owned; ++v, ++added)
            player.Collection().Add(id, combos[v], 1 + (k + v) % 7);
        if (k < 6) player.Showcase().insert_or_assign(k, CardLook(id, Variant::Normal, 0));
        if (k % 50 == 0) player.CompletedSeries().insert("serie-" + id);
    }
    return player;
}

void SetRate(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["KB"] = static_cast<double>(bytes) / 1e3;
    state.SetComplexityN(static_cast<int64_t>(bytes));
}

void BM_JsonParse(benchmark::State& state) {
    const std::string text = SaveGame::Save(LargePlayer(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    SetRate(state, text.size());
}

void BM_SaveLoad(benchmark::State& state) {
    const std::string text = SaveGame::Save(LargePlayer(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(SaveGame::Load(text));
    SetRate(state, text.size());
}

void BM_JsonWrite(benchmark::State& state) {
    const std::string text = SaveGame::Save(LargePlayer(static_cast<int>(state.range(0))));
    const JsonValue tree = Json::Parse(text);
    for (auto _ : state) benchmark::DoNotOptimize(Json::Write(tree));
    SetRate(state, text.size());
}

void BM_SaveWrite(benchmark::State& state) {
    const PlayerState player = LargePlayer(static_cast<int>(state.range(0)));
    const size_t bytes = SaveGame::Save(player).size();
    for (auto _ : state) benchmark::DoNotOptimize(SaveGame::Save(player));
    SetRate(state, bytes);
}

}  // namespace

BENCHMARK(BM_JsonParse)->Arg(2'500)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SaveLoad)->Arg(2'500)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_JsonWrite)->Arg(2'500)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SaveWrite)->Arg(2'500)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
