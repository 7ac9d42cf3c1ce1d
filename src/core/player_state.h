#pragma once
// The persistent player record.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/base/text.h"
#include "core/base/time.h"
#include "core/card_look.h"
#include "core/collection.h"
#include "core/daily_counters.h"
#include "core/energy_wallet.h"
#include "core/variant.h"

namespace ZimbryCards::Core {

class PlayerState {
public:
    // First launch, last seen and last regeneration at `time`; every end time never.
    PlayerState(int initialEnergy, UtcTime time) : _firstLaunchUtc(time), _lastSeenUtc(time), _energy(initialEnergy, time) {}

    UtcTime FirstLaunchUtc() const { return _firstLaunchUtc; }
    void SetFirstLaunchUtc(UtcTime v) { _firstLaunchUtc = v; }
    UtcTime LastSeenUtc() const { return _lastSeenUtc; }
    void SetLastSeenUtc(UtcTime v) { _lastSeenUtc = v; }

    Core::Collection& Collection() { return _collection; }
    const Core::Collection& Collection() const { return _collection; }
    EnergyWallet& Energy() { return _energy; }
    const EnergyWallet& Energy() const { return _energy; }
    DailyCounters& Daily() { return _daily; }
    const DailyCounters& Daily() const { return _daily; }

    // Packs in a row without a Legendary card.
    int PacksSinceLegendary() const { return _packsSinceLegendary; }
    void SetPacksSinceLegendary(int v) { _packsSinceLegendary = v; }
    int PacksOpened() const { return _packsOpened; }
    void SetPacksOpened(int v) { _packsOpened = v; }
    int SheetPacksOpened() const { return _sheetPacksOpened; }
    void SetSheetPacksOpened(int v) { _sheetPacksOpened = v; }

    UtcTime ReserveBoostUntilUtc() const { return _reserveBoostUntilUtc; }
    void SetReserveBoostUntilUtc(UtcTime v) { _reserveBoostUntilUtc = v; }
    UtcTime RegenBoostUntilUtc() const { return _regenBoostUntilUtc; }
    void SetRegenBoostUntilUtc(UtcTime v) { _regenBoostUntilUtc = v; }
    UtcTime FrenzyUntilUtc() const { return _frenzyUntilUtc; }
    void SetFrenzyUntilUtc(UtcTime v) { _frenzyUntilUtc = v; }
    // Instant from which a new frenzy may start.
    UtcTime FrenzyReadyUtc() const { return _frenzyReadyUtc; }
    void SetFrenzyReadyUtc(UtcTime v) { _frenzyReadyUtc = v; }

    // Counted packs left before a mini-game is announced; 0 or less draws a new countdown.
    int PacksUntilMiniGame() const { return _packsUntilMiniGame; }
    void SetPacksUntilMiniGame(int v) { _packsUntilMiniGame = v; }
    // Counted packs left before bonus packs are gifted; 0 or less draws a new countdown.
    int PacksUntilAdOffer() const { return _packsUntilAdOffer; }
    void SetPacksUntilAdOffer(int v) { _packsUntilAdOffer = v; }

    // Pinned looks by place; an absent place is empty.
    std::map<int, CardLook>& Showcase() { return _showcase; }
    const std::map<int, CardLook>& Showcase() const { return _showcase; }
    // The announced mini-game not yet played or skipped.
    std::optional<MiniGame> PendingMiniGame() const { return _pendingMiniGame; }
    void SetPendingMiniGame(std::optional<MiniGame> v) { _pendingMiniGame = v; }
    // Free packs in stock.
    int BonusPacks() const { return _bonusPacks; }
    void SetBonusPacks(int v) { _bonusPacks = v; }
    // Ids of the series already completed and paid.
    std::set<std::string, OrdinalLessThan>& CompletedSeries() { return _completedSeries; }
    const std::set<std::string, OrdinalLessThan>& CompletedSeries() const { return _completedSeries; }
    UtcTime QuickRevealUntilUtc() const { return _quickRevealUntilUtc; }
    void SetQuickRevealUntilUtc(UtcTime v) { _quickRevealUntilUtc = v; }

private:
    UtcTime _firstLaunchUtc;
    UtcTime _lastSeenUtc;
    Core::Collection _collection;
    EnergyWallet _energy;
    DailyCounters _daily;
    int _packsSinceLegendary = 0;
    int _packsOpened = 0;
    int _sheetPacksOpened = 0;
    UtcTime _reserveBoostUntilUtc = UtcTime::Never();
    UtcTime _regenBoostUntilUtc = UtcTime::Never();
    UtcTime _frenzyUntilUtc = UtcTime::Never();
    UtcTime _frenzyReadyUtc = UtcTime::Never();
    int _packsUntilMiniGame = 0;
    int _packsUntilAdOffer = 0;
    std::map<int, CardLook> _showcase;
    std::optional<MiniGame> _pendingMiniGame;
    int _bonusPacks = 0;
    std::set<std::string, OrdinalLessThan> _completedSeries;
    UtcTime _quickRevealUntilUtc = UtcTime::Never();
};

}  // namespace ZimbryCards::Core
