/*
 * Points the process-wide data folder, resource folder, preferences and clock at values owned by
 * one test, and puts them back in TearDown. The helpers write card lots and saves under the same
 * root that SetUp hands to the platform classes, so a session reads what the test wrote. Because
 * these settings are shared by the whole process, two such fixtures cannot be live in it at once.
 */
#pragma once
// A session over a temporary data folder and resource folder, preferences in memory and a fixed
// time; files are read and written around the session with plain streams.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "formats/save_game.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resources.h"
#include "platform/system/time.h"

namespace ZimbryCards::Testing {

namespace fs = std::filesystem;
using Core::Duration;
using Core::UtcTime;
using App::GameSession;

inline const UtcTime Now = UtcTime::FromCivil(2025, 6, 1, 12);
inline const std::string OffsetKey(GameSession::ClockOffsetKey);

// A file that is missing or cannot be opened gives an empty string, the same as an empty file, so
// a test that cares must check that the file exists.
inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder must exist already and a failed write goes unreported. The text is flushed when the
// stream closes on return, so it can be read right after the call.
inline void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The id is pasted in without escaping, so a quote or backslash in it would break the JSON.
inline std::string Card(const std::string& id) {
    return R"({"id": ")" + id + R"(", "nom": "N", "famille": "F", "rarete": "rare"})";
}

class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter does so
        // for fixtures within one process: the names end in _0, _1 and so on.
        _root = fs::temp_directory_path() / ("zc_session_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(_root / "data");
        fs::create_directories(_root / "res" / "Cartes");
        Platform::DataFolder::SetRoot((_root / "data").string());
        Platform::Resources::SetRoot((_root / "res").string());
        auto store = std::make_unique<Platform::MemoryPreferenceStore>();
        // The pointer is taken before the move, which hands ownership to Preferences. It serves
        // only while that store is the one in use.
        _prefs = store.get();
        Platform::Preferences::Use(std::move(store));
        Platform::Time::SetFixedUtcNow(Now);
    }

    void TearDown() override {
        // SetUp installs no hook, but a test may, and one left in place would act on the writes of
        // the next test.
        Platform::Files::SetAtomicWriteHook(nullptr);
        Platform::DataFolder::Reset();
        Platform::Resources::Reset();
        Platform::Preferences::Reset();
        Platform::Time::Reset();
        fs::remove_all(_root);
    }

    void WriteLot(const std::string& name, const std::string& text) { WriteFile(_root / "res" / "Cartes" / name, text); }
    fs::path SaveFile() const { return _root / "data" / "sauvegarde.json"; }
    void WriteSave(const std::string& text) { WriteFile(SaveFile(), text); }
    // Only builds the text; pass it to WriteSave to put it on disk. The player state is built with
    // 29 May 2025 at noon, three days before Now.
    std::string SaveWithLastSeen(UtcTime lastSeen) {
        Core::PlayerState p(42, Now - Duration::FromDays(3));
        p.SetLastSeenUtc(lastSeen);
        p.SetBonusPacks(5);
        return Core::SaveGame::Save(p);
    }

    // Bonus packs then change only by the session's own doing: no gift is due and every series
    // already paid its reward.
    static void NoBonusPacksOnTheWay(GameSession& session) {
        session.Player().SetPacksUntilAdOffer(100);
        for (const Core::SeriesDefinition& series : session.Game().Catalog().Series())
            session.Player().CompletedSeries().insert(series.Id());
    }

    fs::path _root;
    Platform::MemoryPreferenceStore* _prefs = nullptr;
};

}  // namespace ZimbryCards::Testing
