#pragma once
// The rules engine. Every operation on a player takes that PlayerState first; the engine keeps
// no player data beyond the two one-pack test overrides.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ordered_map.h"
#include "core/base/time.h"
#include "core/card_look.h"
#include "core/catalog.h"
#include "core/clock.h"
#include "core/game_config.h"
#include "core/pack_result.h"
#include "core/player_state.h"
#include "core/random_source.h"
#include "core/variant.h"

namespace ZimbryCards::Core {

// Card id to the number of its Normal duplicates to sacrifice, in insertion order.
using Recipe = OrderedMap<std::string, int32_t>;
// Records of the looks and badge operations, defined with them.
class RegistryProgress;
class Badge;

class ZimbryGame {
public:
    // Validates the configuration first (InvalidOperationError on a bad record), then keeps
    // references to the four services for the engine's whole life.
    ZimbryGame(const CardCatalog& catalog, const GameConfig& config, IRandomSource& random, IClock& clock);

    const CardCatalog& Catalog() const { return _catalog; }
    const GameConfig& Config() const { return _config; }

    // One-pack test overrides: a variant ORed into the last card of the next pack, and the
    // finish of the next pack as a sheet pack. Each is cleared by the pack that uses it.
    std::optional<Variant> ForceVariantNextPack;
    std::optional<Variant> ForceSheetNextPack;

    // Game time, energy and day cycles.

    // A new player created at the clock's raw time with the starting energy.
    PlayerState NewPlayer();
    // The game's current time for the player: never earlier than LastSeenUtc, which it advances.
    UtcTime Now(PlayerState& player);
    // The clock reads strictly earlier than the player's last-seen time (no side effect).
    bool IsClockBehind(const PlayerState& player);
    // Regenerates energy piecewise across the boosts' end times, then rolls the day over.
    void Refresh(PlayerState& player);
    // The energy ceiling in force at `at`.
    int EnergyMax(const PlayerState& player, UtcTime at) const;
    int EnergyMax(PlayerState& player);
    // The time per regenerated point at `at`.
    Duration RegenInterval(const PlayerState& player, UtcTime at) const;
    Duration RegenInterval(PlayerState& player);
    // Whole day cycles from the first launch to `now` (0 at or before it).
    int DailyCycle(const PlayerState& player, UtcTime now) const;
    // The instant at which the next day cycle begins.
    UtcTime NextDailyReset(PlayerState& player);

    // Pack opening.

    // Refreshes, pays the pack cost and opens a counted pack; nothing when energy is short.
    std::optional<PackResult> TryBuyAndOpenPack(PlayerState& player);
    // Takes one bonus pack and opens a counted pack; nothing when there is none.
    std::optional<PackResult> TryOpenBonusPack(PlayerState& player);
    // Opens a free pack during a frenzy; it moves neither countdown.
    std::optional<PackResult> TryOpenFrenzyPack(PlayerState& player);
    // Draws and records one pack; `interruptions` makes it count toward the gift and mini-game countdowns.
    PackResult OpenPack(PlayerState& player, bool interruptions);
    // Records and pays every complete series not yet claimed, in catalog order.
    std::vector<const SeriesDefinition*> ClaimCompletedSeries(PlayerState& player);

    // Boosts, quick reveal, frenzy and rewarded-ad rewards. Remaining times are never negative.

    // `until` minus Now when positive, else zero.
    Duration Remaining(PlayerState& player, UtcTime until);
    Duration ReserveBoostRemaining(PlayerState& player);
    Duration RegenBoostRemaining(PlayerState& player);
    Duration QuickRevealRemaining(PlayerState& player);
    Duration FrenzyRemaining(PlayerState& player);
    Duration FrenzyCooldownRemaining(PlayerState& player);
    bool IsFrenzyActive(PlayerState& player);
    bool CanStartFrenzy(PlayerState& player);
    // The quick-reveal boost runs, or a frenzy does.
    bool IsQuickRevealActive(PlayerState& player);
    bool CanWatchReserveBoostAd(PlayerState& player);
    bool CanWatchRegenBoostAd(PlayerState& player);
    // The quick-reveal boost is not running (a frenzy does not matter).
    bool CanWatchQuickRevealAd(PlayerState& player);
    // Refreshes first; true when the daily cap of rewarded energy ads is absent or not reached.
    bool CanWatchRewardedAd(PlayerState& player);
    // Counts the ad and adds its bonus energy (no ceiling) when allowed.
    bool ClaimRewardedAd(PlayerState& player);
    bool ClaimQuickRevealAd(PlayerState& player);
    // Refreshes under the unboosted rules, then starts the boost; refused while it runs.
    bool ClaimReserveBoostAd(PlayerState& player);
    bool ClaimRegenBoostAd(PlayerState& player);
    // Starts a frenzy and its cooldown, both counted from now; refused during the cooldown.
    bool StartFrenzy(PlayerState& player);
    // Lets a new frenzy start at once.
    void ResetFrenzyCooldown(PlayerState& player);

    // Mini-game rewards, recycling and alchemy.

    // Looks, showcase and registry progress.

private:
    std::optional<Variant> SheetRoll();
    Rarity Roll(const RarityOdds& odds);
    Rarity Available(Rarity wanted) const;
    const CardDefinition& PickCard(Rarity rarity);
    Variant RollVariant();
    Variant RollOverSheet();
    Variant RollOver(const Variant* badges, size_t count);
    int GiftCountdown(PlayerState& player);
    std::optional<MiniGame> MiniGameCountdown(PlayerState& player);

    IRandomSource& _random;
    IClock& _clock;
    const CardCatalog& _catalog;
    const GameConfig& _config;
};

}  // namespace ZimbryCards::Core
