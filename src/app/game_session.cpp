#include "app/game_session.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <new>

#include "core/base/errors.h"
#include "core/base/format.h"
#include "core/base/text.h"
#include "formats/catalog_json.h"
#include "formats/sample_catalog.h"
#include "formats/save_game.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resources.h"
#include "platform/system/log.h"
#include "platform/system/time.h"

namespace ZimbryCards::App {

using namespace Core;
using Platform::FileKind;
using Platform::Files;
using Platform::Log;
using Platform::Preferences;

namespace {

constexpr const char* SaveFileName = "sauvegarde.json";
constexpr const char* CatalogFolder = "Cartes";

constexpr const char* FolderUnusable = "Dossier de données inaccessible : ";
constexpr const char* ResumedUnsaved = "Dossier de données inaccessible : partie reprise non enregistrée.";
constexpr const char* NewUnsaved = "Dossier de données inaccessible : nouvelle partie non enregistrée.";
constexpr const char* UnreadableNewGame = "Sauvegarde illisible : nouvelle partie.";

bool IsAsciiWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<int64_t> ParseClockOffset(std::string_view text) {
    while (!text.empty() && IsAsciiWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhiteSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Parsed as a magnitude so that the most negative value fits too.
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (magnitude > limit) return std::nullopt;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

UtcTime GameSession::TestClock::UtcNow() {
    const UtcTime now = Platform::Time::UtcNow();
    return now.CanAdd(Offset) ? now + Offset : now;
}

std::unique_ptr<GameSession> GameSession::Load(bool editorOrDebugBuild, Platform::Disk& disk,
                                               Core::IRandomSource* random) {
    return std::unique_ptr<GameSession>(new GameSession(editorOrDebugBuild, disk, random));
}

GameSession::GameSession(bool editorOrDebugBuild, Platform::Disk& disk, Core::IRandomSource* random) : _disk(disk) {
    const std::string stored = Preferences::Store().GetString(std::string(ClockOffsetKey), "0");
    if (const std::optional<int64_t> ticks = ParseClockOffset(stored)) {
        const Duration offset = Duration::FromTicks(*ticks);
        // An offset that takes the clock out of the instant range is ignored like bad text.
        if (Platform::Time::UtcNow().CanAdd(offset)) _clock.Offset = offset;
    }

    std::string catalogMessage;
    _catalog = std::make_unique<CardCatalog>(LoadCatalog(catalogMessage));
    _game = std::make_unique<ZimbryGame>(*_catalog, _config, random ? *random : _random, _clock);

    std::string playerMessage;
    _player = LoadPlayer(playerMessage);
    _startupMessage = catalogMessage + " " + playerMessage;

    if (editorOrDebugBuild && _game->IsClockBehind(*_player)) ShiftClock(_player->LastSeenUtc() - _clock.UtcNow());
}

std::string GameSession::SavePath() {
    // A full path, so that the log names the copy of an unreadable save wherever the folder was set.
    const std::string path = Platform::DataFolder::PathOf(SaveFileName);
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

CardCatalog GameSession::LoadCatalog(std::string& message) {
    std::vector<Platform::TextAsset> assets = Platform::Resources::TextAssets(CatalogFolder);
    std::stable_sort(assets.begin(), assets.end(), [](const Platform::TextAsset& a, const Platform::TextAsset& b) {
        return OrdinalLess(a.name, b.name);
    });
    if (assets.empty()) {
        message = "Aucun lot de cartes : catalogue provisoire.";
        return SampleCatalog::Create(1);
    }
    std::vector<std::string> lots;
    lots.reserve(assets.size());
    for (Platform::TextAsset& asset : assets) lots.push_back(WithoutByteOrderMark(std::move(asset.text)));
    try {
        CardCatalog catalog = CatalogJson::Load(lots);
        message = FormatIn(Culture::Invariant(), "{0} cartes chargées.", catalog.All().size());
        return catalog;
    } catch (const FormatError& e) {
        Log::Error(std::string("Lots de cartes invalides : ") + e.what());
    } catch (const InvalidArgumentError& e) {
        Log::Error("Lots de cartes invalides : " + e.WithParameter());
    }
    message = "Lots de cartes invalides : catalogue provisoire.";
    return SampleCatalog::Create(1);
}

std::unique_ptr<PlayerState> GameSession::LoadPlayer(std::string& message) {
    const auto newPlayer = [this] { return std::make_unique<PlayerState>(_game->NewPlayer()); };
    std::string path;
    try {
        path = SavePath();
        Platform::DataFolder::Ensure(_disk);
    } catch (const IoError& e) {
        // The game runs on in memory; every commit tries the folder again.
        Log::Error(FolderUnusable + std::string(e.what()));
        message = NewUnsaved;
        return newPlayer();
    }

    switch (Files::KindOf(path)) {
        case FileKind::Missing:
            message = CanWriteBeside(path) ? "Nouvelle partie." : NewUnsaved;
            return newPlayer();
        case FileKind::File:
            break;
        default:
            // A folder (or anything but a file) in the save's place: every save would fail.
            Log::Error("Sauvegarde inaccessible : " + path + " n'est pas un fichier.");
            message = "Sauvegarde inaccessible : nouvelle partie non enregistrée.";
            return newPlayer();
    }

    std::string failure;
    try {
        const uint64_t size = Files::Size(path);
        if (size <= MaxSaveBytes) {
            auto player = std::make_unique<PlayerState>(SaveGame::Load(WithoutByteOrderMark(Files::ReadAllText(path))));
            message = CanWriteBeside(path) ? "Partie reprise." : ResumedUnsaved;
            return player;
        }
        failure = "Sauvegarde trop volumineuse : " + std::to_string(size) + " octets, au plus " +
                  std::to_string(MaxSaveBytes) + ".";
    } catch (const FormatError& e) {
        failure = e.what();
    } catch (const IoError& e) {
        failure = e.what();
    } catch (const std::bad_alloc&) {
        failure = "Mémoire insuffisante pour lire la sauvegarde.";
    }
    message = SetAside(path, failure);
    return newPlayer();
}

std::string GameSession::SetAside(const std::string& path, const std::string& failure) {
    // The unreadable file stays in place until the next save replaces it; a copy is kept aside.
    const std::string copy = path + ".abimee";
    std::string copyError;
    try {
        Files::Copy(path, copy, true, _disk);
        Log::Error("Sauvegarde illisible, copiée dans " + copy + " : " + failure);
        return UnreadableNewGame;
    } catch (const IoError& e) {
        copyError = e.what();
    }

    // A rename needs no room on the disk. Whatever holds the usual name (an older copy, a
    // folder) is left alone and the next free name is taken.
    std::string aside = copy;
    for (int n = 1; Files::KindOf(aside) != FileKind::Missing && n < 100; ++n) aside = copy + "." + std::to_string(n);
    try {
        Files::Move(path, aside, _disk);
        Log::Error("Sauvegarde illisible, déplacée dans " + aside + " (copie impossible : " + copyError + ") : " + failure);
        return UnreadableNewGame;
    } catch (const IoError& e) {
        // No copy exists: the file is the player's only record, so nothing writes over it.
        _keepUnreadable = true;
        Log::Error("Sauvegarde illisible laissée en place et protégée, la partie ne sera pas enregistrée (copie "
                   "impossible : " + copyError + " ; déplacement impossible : " + e.what() + ") : " + failure);
    }
    return "Sauvegarde illisible protégée : nouvelle partie non enregistrée.";
}

bool GameSession::CanWriteBeside(const std::string& path) {
    // The save's own temporary file, written empty and removed: every save replaces it anyway.
    const std::string probe = path + ".tmp";
    try {
        Files::WriteAllText(probe, "", _disk);
        Files::Delete(probe);
        return true;
    } catch (const IoError& e) {
        Log::Error(FolderUnusable + std::string(e.what()));
        return false;
    }
}

GameSession::Subscription GameSession::SubscribeChanged(ChangedHandler handler) {
    const Subscription id = _nextSubscription++;
    _changed.push_back({id, std::make_shared<const ChangedHandler>(std::move(handler))});
    return id;
}

void GameSession::UnsubscribeChanged(Subscription subscription) {
    std::erase_if(_changed, [subscription](const ChangedEntry& e) { return e.id == subscription; });
}

void GameSession::RaiseChanged() {
    // A snapshot: handlers may subscribe or unsubscribe while the event runs.
    const std::vector<ChangedEntry> snapshot = _changed;
    for (const ChangedEntry& entry : snapshot)
        if (*entry.handler) (*entry.handler)();
}

void GameSession::Commit() {
    Save();
    RaiseChanged();
}

void GameSession::Save() {
    const std::string path = SavePath();
    if (_keepUnreadable)
        throw IoError("Partie non enregistrée : " + path + " garde une sauvegarde illisible qui n'a pu être mise de côté.");
    Platform::DataFolder::Ensure(_disk);
    Files::WriteAllTextAtomic(path, SaveGame::Save(*_player), path + ".tmp", _disk);
}

std::optional<PackResult> GameSession::OpenNextPack() {
    if (std::optional<PackResult> pack = _game->TryOpenFrenzyPack(*_player)) return pack;
    if (std::optional<PackResult> pack = _game->TryOpenBonusPack(*_player)) return pack;
    if (_unlimitedEnergy) {
        // Wide, and added in int-sized steps, so that a negative energy read from a save still
        // ends at exactly the pack cost.
        int64_t shortfall = int64_t{_game->Config().PackCost} - _player->Energy().Current();
        while (shortfall > 0) {
            const int step = ClampToInt(shortfall);
            _player->Energy().AddBonus(step);
            shortfall -= step;
        }
    }
    return _game->TryBuyAndOpenPack(*_player);
}

int GameSession::PacksAvailable() const {
    // Counts read from a save may be anything: the sum stops at the ends of the int range.
    return ClampToInt(int64_t{_player->BonusPacks()} + _player->Energy().Current() / _game->Config().PackCost);
}

bool GameSession::CanOpenPack() { return _unlimitedEnergy || _game->IsFrenzyActive(*_player) || PacksAvailable() > 0; }

std::pair<int, int> GameSession::RecycleAllDuplicates() { return _game->RecycleAll(*_player); }

void GameSession::ShiftClock(Duration by) {
    // Saturating, so that no sequence of shifts can overflow the tick count.
    constexpr int64_t Largest = std::numeric_limits<int64_t>::max();
    constexpr int64_t Smallest = std::numeric_limits<int64_t>::min();
    const int64_t a = _clock.Offset.ticks, b = by.ticks;
    const int64_t ticks = b > 0 && a > Largest - b ? Largest : b < 0 && a < Smallest - b ? Smallest : a + b;
    _clock.Offset = Duration::FromTicks(ticks);
    Platform::IPreferenceStore& store = Preferences::Store();
    store.SetString(std::string(ClockOffsetKey), std::to_string(ticks));
    try {
        store.Flush();
    } catch (const IoError& e) {
        // The clock holds for this run and the next flush of the store tries again; start-up
        // in a debug build must not stop on it.
        Log::Error(std::string("Décalage de l'horloge de test non enregistré : ") + e.what());
    }
    RaiseChanged();
}

void GameSession::ResetProgress() {
    _clock.Offset = Duration::Zero();
    Preferences::Store().DeleteKey(std::string(ClockOffsetKey));
    if (!_keepUnreadable) {
        try {
            // Only a file: whatever else stands in the save's place is not the game's to remove.
            const std::string path = SavePath();
            if (Files::KindOf(path) == FileKind::File) Files::Delete(path);
        } catch (const IoError& e) {
            // The next commit writes the new player over it.
            Log::Error(std::string("Sauvegarde non supprimée : ") + e.what());
        }
    }
    _player = std::make_unique<PlayerState>(_game->NewPlayer());
    RaiseChanged();
}

}  // namespace ZimbryCards::App
