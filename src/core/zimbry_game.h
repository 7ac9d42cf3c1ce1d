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
    // Regenerates energy in segments split at the boosts' end times, then rolls the day over.
    void Refresh(PlayerState& player);
    // The energy ceiling in force at `at` (stops at the int maximum).
    int EnergyMax(const PlayerState& player, UtcTime at) const;
    int EnergyMax(PlayerState& player);
    // The time per regenerated point at `at`; the halved interval is never below one tick.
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

    // Energy for a score between the game's two rewards: the score is clamped to [0, 1] (NaN
    // counts as 0) and the result rounded half away from zero.
    int MiniGameEnergy(MiniGame game, double score) const;
    // Extra energy for good actions, capped.
    int MiniGameActionBonus(int goodActions) const;
    // Pays and clears the pending mini-game within the daily allowance; the energy added, 0
    // when no game is pending.
    int CompleteMiniGame(PlayerState& player, double score, int goodActions);
    void SkipMiniGame(PlayerState& player);
    // Makes `game` the pending mini-game (development menu).
    void ForcePendingMiniGame(PlayerState& player, MiniGame game);
    // Recycling energy still allowed in the current day cycle; refreshes first.
    int RecycleCapRemaining(PlayerState& player);
    // Recycles one duplicate of that exact combination; the energy added. An unknown id raises
    // KeyNotFoundError before anything is removed.
    int Recycle(PlayerState& player, const std::string& cardId, Variant variant);
    // Normal duplicates of the catalog cards of that rarity.
    int RecyclableDuplicates(const PlayerState& player, Rarity rarity) const;
    // What recycling every Normal duplicate would pay now, within the day's allowance.
    int RecycleAllValue(PlayerState& player);
    // Recycles Normal duplicates, lowest rarity first, until none is left or the allowance is
    // used up; (cards recycled, energy gained).
    std::pair<int, int> RecycleAll(PlayerState& player);
    // Alchemy points of a recipe (negative counts are worth nothing).
    int RecipePoints(const Recipe& recipe) const;
    // Points needed to craft the target.
    int CraftCost(const std::string& targetCardId) const;
    // The variant-chance multiplier the sacrifice gives, capped.
    double RecipeBoost(const Recipe& recipe) const;
    // A crafted card's chance of one base variant under a boost, capped.
    double CraftVariantChance(Variant badge, double boost) const;
    // Every count is within the player's Normal duplicates and the points cover the cost.
    bool CanCraft(const PlayerState& player, const std::string& targetCardId, const Recipe& recipe) const;
    // Adds up to `count` free Normal duplicates of that rarity, one at a time to the card with
    // the most free ones (smallest id among equals); the copies added.
    int AddToRecipe(const PlayerState& player, Recipe& recipe, Rarity rarity, int count) const;
    // Takes up to `count` copies of that rarity out, from the largest entry first.
    void RemoveFromRecipe(Recipe& recipe, Rarity rarity, int count) const;
    // The lowest rarities first, one copy at a time, until the cost is reached; nothing when the
    // duplicates cannot cover it.
    std::optional<Recipe> CheapestRecipe(const PlayerState& player, const std::string& targetCardId) const;
    // Sacrifices the recipe and adds the target with its nine variant draws; nothing (and no
    // draw) when CanCraft refuses. `completedSeries` receives the series the craft completed.
    std::optional<PulledCard> Craft(PlayerState& player, const std::string& targetCardId, const Recipe& recipe,
                                    std::vector<const SeriesDefinition*>& completedSeries);

    // Looks, showcase and registry progress.

    // The chance of a combination: the product of its base variants' chances; lower is rarer.
    double LookChance(Variant variant) const;
    // One side of the card sheet (plain or shiny): its base, the base with each other visible
    // finish, and every owned combination of that side; most common first.
    std::vector<CardLook> Looks(const PlayerState& player, const std::string& cardId, bool shiny) const;
    // Normal, every owned combination and a locked look per visible badge not yet unlocked;
    // most common first.
    std::vector<CardLook> Looks(const PlayerState& player, const std::string& cardId) const;
    // The rarest owned combination holding every bit of `mustHave` (Normal filters nothing) and
    // none of `mustNotHave`; Normal when there is none.
    Variant RarestLook(const PlayerState& player, const std::string& cardId, std::optional<Variant> mustHave,
                       Variant mustNotHave) const;
    // Pins an owned look to a place, moving it when it was pinned elsewhere; false when refused.
    bool PinToShowcase(PlayerState& player, int slot, const std::string& cardId, Variant variant);
    void ClearShowcaseSlot(PlayerState& player, int slot);
    // Swaps two places, or moves a look into an empty one; false when refused.
    bool SwapShowcaseSlots(PlayerState& player, int a, int b);
    // The series' cards the player owns.
    int SeriesProgress(const PlayerState& player, const SeriesDefinition& series) const;
    // The registry totals over the catalog.
    RegistryProgress Progress(const PlayerState& player) const;
    // The badge book for this player.
    std::vector<Badge> Badges(const PlayerState& player) const;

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
