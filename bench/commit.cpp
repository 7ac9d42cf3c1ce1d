// Time of one GameSession::Commit, including the atomic replace and the flush to disk, for a
// player owning the whole sample catalog and for one owning 10,000 cards. Runs in a temporary
// data folder with in-memory preferences.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "core/base/format.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resources.h"

using namespace ZimbryCards;

namespace {

namespace fs = std::filesystem;

struct TempSessionFolder {
    TempSessionFolder() {
        root = fs::temp_directory_path() / ("zc_bench_commit_" + std::to_string(::getpid()));
        fs::create_directories(root / "data");
        fs::create_directories(root / "res");
        Platform::DataFolder::SetRoot((root / "data").string());
        Platform::Resources::SetRoot((root / "res").string());  // no lots: the sample catalog
        Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
    }
    ~TempSessionFolder() {
        Platform::DataFolder::Reset();
        Platform::Resources::Reset();
        Platform::Preferences::Reset();
        fs::remove_all(root);
    }
    fs::path root;
};

// Every card of the loaded catalog once, then made-up ids up to `owned` entries.
void Fill(Core::PlayerState& player, const Core::CardCatalog& catalog, int owned) {
    int added = 0;
    for (const auto& card : catalog.All()) {
        if (added == owned) return;
        player.Collection().Add(card.Id(), Core::Variant::Normal, 2);
        ++added;
    }
    for (int k = 0; added < owned; ++k, ++added)
        player.Collection().Add(Core::FormatIn(Core::Culture::Invariant(), "x{0:00000}", k),
                                k % 3 == 0 ? Core::Variant::Shiny : Core::Variant::Normal, 1 + k % 4);
}

void BM_Commit(benchmark::State& state) {
    TempSessionFolder folder;
    auto session = App::GameSession::Load(false);
    const int owned = state.range(0) == 0 ? static_cast<int>(session->Game().Catalog().All().size())
                                          : static_cast<int>(state.range(0));
    Fill(session->Player(), session->Game().Catalog(), owned);
    for (auto _ : state) session->Commit();
    state.counters["cards"] = owned;
    state.counters["save KB"] = static_cast<double>(fs::file_size(App::GameSession::SavePath())) / 1e3;
}

}  // namespace

// 0 stands for "the whole sample catalog".
BENCHMARK(BM_Commit)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
