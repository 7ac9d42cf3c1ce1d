// Memory taken by reading a large save: the peak of live heap bytes while the JSON tree is built
// (Json::Parse) and while the whole save is read (SaveGame::Load), per byte of save text. The text
// itself is not counted. "per_byte" counts the bytes asked for; "heap_per_byte" what the C
// library's allocator takes for them (a 16-byte-aligned chunk with an 8-byte header, 32 at least). The argument is the number of cards owned, counted per card and variant
// combination (10,000 gives about 1 MB of text). Read the "per_byte" counters; the time is only
// there because the framework needs one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>

#include "core/base/format.h"
#include "formats/json.h"
#include "formats/save_game.h"

namespace {

// Single-threaded: the benchmarks below run on one thread.
size_t live = 0, peak = 0;
size_t liveHeap = 0, peakHeap = 0;

// Each block carries its size in front, so that delete knows what it frees.
constexpr size_t Header = alignof(std::max_align_t);

size_t ChunkOf(size_t size) {
    const size_t chunk = (size + 8 + 15) & ~size_t{15};
    return chunk < 32 ? 32 : chunk;
}

void* Allocate(size_t size) {
    void* block = std::malloc(size + Header);
    if (block == nullptr) throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    live += size;
    liveHeap += ChunkOf(size);
    if (live > peak) peak = live;
    if (liveHeap > peakHeap) peakHeap = liveHeap;
    return static_cast<char*>(block) + Header;
}

void Release(void* p) {
    if (p == nullptr) return;
    void* block = static_cast<char*>(p) - Header;
    const size_t size = *static_cast<size_t*>(block);
    live -= size;
    liveHeap -= ChunkOf(size);
    std::free(block);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }

using namespace ZimbryCards::Core;

namespace {

PlayerState LargePlayer(int owned) {
    PlayerState player(250, UtcTime::FromCivil(2024, 1, 1));
    // Each card in one to four combinations, some with several finishes.
    const Variant combos[] = {Variant::Normal, Variant::Shiny, Variant::Foil | Variant::Holo,
                              Variant::Shiny | Variant::Glitched | Variant::IridescentGold};
    int added = 0;
    for (int k = 0; added < owned; ++k) {
        const std::string id = FormatIn(Culture::Invariant(), "{0:00000}", k);
        for (int v = 0; v <= k % 4 && added < owned; ++v, ++added)
            player.Collection().Add(id, combos[v], 1 + (k + v) % 7);
        if (k % 50 == 0) player.CompletedSeries().insert("serie-" + id);
    }
    return player;
}

// Peak live bytes above what was live before `read` ran, per byte of text.
template <class Read>
void MeasurePeak(benchmark::State& state, Read read) {
    const std::string text = SaveGame::Save(LargePlayer(static_cast<int>(state.range(0))));
    const double bytes = static_cast<double>(text.size());
    double perByte = 0, heapPerByte = 0;
    for (auto _ : state) {
        const size_t before = live, beforeHeap = liveHeap;
        peak = before;
        peakHeap = beforeHeap;
        read(text);
        perByte = static_cast<double>(peak - before) / bytes;
        heapPerByte = static_cast<double>(peakHeap - beforeHeap) / bytes;
    }
    state.counters["per_byte"] = perByte;
    state.counters["heap_per_byte"] = heapPerByte;
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_JsonParsePeak(benchmark::State& state) {
    MeasurePeak(state, [](const std::string& text) { benchmark::DoNotOptimize(Json::Parse(text)); });
}

void BM_SaveLoadPeak(benchmark::State& state) {
    MeasurePeak(state, [](const std::string& text) { benchmark::DoNotOptimize(SaveGame::Load(text)); });
}

}  // namespace

BENCHMARK(BM_JsonParsePeak)->Arg(10'000)->Arg(400'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveLoadPeak)->Arg(10'000)->Arg(400'000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
