#pragma once
// The application's holder of the game: the rules engine over the loaded catalog, the current
// player, the save file and the test clock. Screens call an operation of Game() on Player(),
// then Commit(). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalog.h"
#include "core/clock.h"
#include "core/game_config.h"
#include "core/pack_result.h"
#include "core/player_state.h"
#include "core/random_source.h"
#include "core/zimbry_game.h"
#include "platform/storage/disk.h"
#include "platform/system/app_info.h"

namespace ZimbryCards::App {

class GameSession {
public:
    // Preference holding the test-clock offset, in ticks as decimal text.
    static constexpr std::string_view ClockOffsetKey = "ZimbryCards.DecalageHorlogeTest";
    // Saves above this size are not read: far beyond any real collection, they are treated as
    // unreadable (copied aside, new game) instead of exhausting memory.
    static constexpr uint64_t MaxSaveBytes = 64u << 20;

    // Reads the clock offset, the catalog lots of "Cartes" (or the sample catalog) and the save
    // (or starts a new game). In editor or debug builds a clock that reads earlier than the
    // player's last visit is moved forward onto it. No disk fault stops it: a data folder that
    // cannot be made or written, a save that is a folder, an unreadable save that cannot be set
    // aside all start a game held in memory, logged and told in the start-up message. The save
    // file is written through `disk`, which must outlive the session; so must `random`, the
    // rules' source of chance when given (tests script it), else one seeded from the system.
    static std::unique_ptr<GameSession> Load(bool editorOrDebugBuild = Platform::IsEditorOrDebugBuild(),
                                             Platform::Disk& disk = Platform::Disk::Real(),
                                             Core::IRandomSource* random = nullptr);

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Core::ZimbryGame& Game() { return *_game; }
    // The current player; replaced by ResetProgress, so read it again each time.
    Core::PlayerState& Player() { return *_player; }
    // What the two loads gave, shown as a toast by the home screen.
    const std::string& StartupMessage() const { return _startupMessage; }
    void SetStartupMessage(std::string message) { _startupMessage = std::move(message); }
    // Test mode of the development menu: energy is topped up to the pack cost. Never saved.
    bool UnlimitedEnergy() const { return _unlimitedEnergy; }
    void SetUnlimitedEnergy(bool on) { _unlimitedEnergy = on; }

    // The Changed event: raised after Commit, ShiftClock and ResetProgress.
    using ChangedHandler = std::function<void()>;
    using Subscription = uint64_t;
    Subscription SubscribeChanged(ChangedHandler handler);
    void UnsubscribeChanged(Subscription subscription);

    // Save, then Changed (only once the file is on disk).
    void Commit();
    // Writes the player to the save file, replacing it atomically (the data folder is made first
    // when missing). Errors reach the caller; so does a refusal, for the whole run, when an
    // unreadable save could be neither copied nor moved aside.
    void Save();
    // A frenzy pack, else a bonus pack, else a pack paid with energy; nothing saved.
    std::optional<Core::PackResult> OpenNextPack();
    // Bonus packs plus the packs the stored energy pays for.
    int PacksAvailable() const;
    bool CanOpenPack();
    // Recycles every Normal duplicate within the day's allowance; (cards, energy). Not saved.
    std::pair<int, int> RecycleAllDuplicates();
    // Moves the test clock, stores its offset at once and raises Changed. A store that cannot
    // be written is logged; the clock still moves for this run.
    void ShiftClock(Core::Duration by);
    // A new player and no clock offset; the save file is deleted (unless it is an unreadable save
    // kept in place), the new player is written by the next save. Raises Changed.
    void ResetProgress();

    // The test clock's current offset.
    Core::Duration ClockOffset() const { return _clock.Offset; }
    // The save file in the data folder, as a full path.
    static std::string SavePath();

private:
    // The platform's UTC time plus a stored offset; an offset that would leave the instant
    // range is not applied.
    class TestClock final : public Core::IClock {
    public:
        Core::UtcTime UtcNow() override;
        Core::Duration Offset{};
    };

    GameSession(bool editorOrDebugBuild, Platform::Disk& disk, Core::IRandomSource* random);
    static Core::CardCatalog LoadCatalog(std::string& message);
    std::unique_ptr<Core::PlayerState> LoadPlayer(std::string& message);
    // Copies an unreadable save aside, else moves it aside; else keeps it from being written
    // over. Returns the start-up message.
    std::string SetAside(const std::string& path, const std::string& failure);
    // Whether a file can be written beside the save; logs why not.
    bool CanWriteBeside(const std::string& path);
    void RaiseChanged();

    TestClock _clock;
    Platform::Disk& _disk;
    // An unreadable save is still the only copy of the player's progress.
    bool _keepUnreadable = false;
    std::unique_ptr<Core::CardCatalog> _catalog;
    Core::GameConfig _config;
    Core::SystemRandomSource _random;
    std::unique_ptr<Core::ZimbryGame> _game;
    std::unique_ptr<Core::PlayerState> _player;
    std::string _startupMessage;
    bool _unlimitedEnergy = false;

    struct ChangedEntry {
        Subscription id;
        std::shared_ptr<const ChangedHandler> handler;
    };
    std::vector<ChangedEntry> _changed;
    Subscription _nextSubscription = 1;
};

// The offset preference's text as ticks: ASCII white space around an optional sign and
// decimal digits, within 64 bits; nothing otherwise.
std::optional<int64_t> ParseClockOffset(std::string_view text);

}  // namespace ZimbryCards::App
