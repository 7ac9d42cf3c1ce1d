// Mini-game rewards, recycling of duplicates and alchemy.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/base/text.h"
#include "core/zimbry_game.h"

namespace ZimbryCards::Core {

namespace {

// Stands for an unlimited daily allowance: taking the minimum with it leaves any int amount
// unchanged.
constexpr int NoCap = INT_MAX;

// Totals here are summed in 64 bits and narrowed once at the end, so an oversized one saturates at
// the int limit instead of wrapping.
int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// Energy per recycled duplicate of a rarity. A rarity missing from the table, or worth nothing,
// is not recyclable: a copy is never destroyed for no energy.
int RecycleValue(const GameConfig& config, Rarity rarity) {
    const int* value = config.RecycleEnergy.Find(rarity);
    return value && *value > 0 ? *value : 0;
}

}  // namespace

// Mini-games.

int ZimbryGame::MiniGameEnergy(MiniGame game, double score) const {
    const IntRange reward = Config().MiniGameRewards.At(game);
    // NaN passes through std::clamp unchanged, and converting it to int below would be undefined,
    // so it is turned into 0 first.
    const double s = std::isnan(score) ? 0.0 : std::clamp(score, 0.0, 1.0);
    // Linear between the two ends: with Min 10 and Max 30, a score of 0.25 gives 10 + 0.25 * 20 =
    // 15. The difference is taken in 64 bits so that distant ends cannot overflow.
    const double energy = reward.Min + s * static_cast<double>(int64_t{reward.Max} - reward.Min);
    return static_cast<int>(std::round(energy));
}

int ZimbryGame::MiniGameActionBonus(int goodActions) const {
    // A negative action count earns nothing. With 5 energy per action and a maximum of 50, 12
    // actions make 60 and pay 50.
    const int64_t bonus = int64_t{std::max(0, goodActions)} * Config().MiniGameEnergyPerAction;
    return ClampToInt(std::min<int64_t>(bonus, Config().MiniGameActionEnergyMax));
}

int ZimbryGame::CompleteMiniGame(PlayerState& player, double score, int goodActions) {
    const std::optional<MiniGame> pending = player.PendingMiniGame();
    if (!pending) return 0;
    // Rolls the daily counters over to the current cycle, so the cap below is not measured against
    // an earlier day's total.
    Refresh(player);
    int64_t points = int64_t{MiniGameEnergy(*pending, score)} + MiniGameActionBonus(goodActions);
    // Cleared whatever the payout turns out to be, so one announced game is completed at most
    // once, even when the cap leaves 0.
    player.SetPendingMiniGame(std::nullopt);
    // The cap trims the payout: with a cap of 100 and 90 already counted, 25 points become 10. The
    // outer max covers a counter already above the cap, where the remainder is negative.
    if (const std::optional<int> cap = Config().MiniGameEnergyPerDay)
        points = std::max<int64_t>(0, std::min<int64_t>(points, int64_t{*cap} - player.Daily().MiniGameEnergy()));
    const int paid = ClampToInt(points);
    if (paid != 0) {
        player.Daily().CountMiniGame(paid);
        player.Energy().AddBonus(paid);
    }
    return paid;
}

void ZimbryGame::SkipMiniGame(PlayerState& player) { player.SetPendingMiniGame(std::nullopt); }

void ZimbryGame::ForcePendingMiniGame(PlayerState& player, MiniGame game) { player.SetPendingMiniGame(game); }

// Recycling.

int ZimbryGame::RecycleCapRemaining(PlayerState& player) {
    // This is why the player is not const: asking for the allowance also settles regeneration and
    // starts a new daily cycle when one is due.
    Refresh(player);
    const std::optional<int> cap = Config().RecycleEnergyPerDay;
    if (!cap) return NoCap;
    return ClampToInt(std::max<int64_t>(0, int64_t{*cap} - player.Daily().RecycleEnergy()));
}

int ZimbryGame::Recycle(PlayerState& player, const std::string& cardId, Variant variant) {
    const int allowance = RecycleCapRemaining(player);
    if (allowance <= 0) return 0;
    // Looked up before anything is removed, so an unknown id costs no copy.
    const int value = RecycleValue(Config(), Catalog().Get(cardId).Rarity());
    if (value == 0) return 0;
    // The last step that can refuse. Once the copy is gone, the counter and the wallet are both
    // updated with the same amount.
    if (!player.Collection().TryRemoveDuplicate(cardId, variant)) return 0;
    // The last duplicate before the cap may pay less than its value.
    const int points = std::min(value, allowance);
    player.Daily().CountRecycle(points);
    player.Energy().AddBonus(points);
    return points;
}

// Counts Normal copies only, and ignores both the recycling value of the rarity and the daily cap,
// so the number can exceed what RecycleAll would take.
int ZimbryGame::RecyclableDuplicates(const PlayerState& player, Rarity rarity) const {
    int64_t total = 0;
    for (const CardDefinition* card : Catalog().ByRarity(rarity))
        total += player.Collection().Duplicates(card->Id(), Variant::Normal);
    return ClampToInt(total);
}

int ZimbryGame::RecycleAllValue(PlayerState& player) {
    int64_t total = 0;
    for (const CardDefinition& card : Catalog().All())
        total += int64_t{player.Collection().Duplicates(card.Id(), Variant::Normal)} *
                 RecycleValue(Config(), card.Rarity());
    // Three duplicates worth 2 and one worth 10 make 16; with 12 left under the cap the result is
    // 12.
    return ClampToInt(std::min<int64_t>(total, RecycleCapRemaining(player)));
}

std::pair<int, int> ZimbryGame::RecycleAll(PlayerState& player) {
    int cards = 0;
    int64_t energy = 0;
    // Rarity by rarity from Common up, catalog order within one: the cheapest copies go first.
    for (Rarity rarity : AllRarities) {
        // Recycle returns 0 for a worthless rarity, which the loop below would take for an
        // exhausted cap and end the whole run, so such rarities are skipped here.
        if (RecycleValue(Config(), rarity) == 0) continue;
        for (const CardDefinition* card : Catalog().ByRarity(rarity)) {
            while (player.Collection().Duplicates(card->Id(), Variant::Normal) > 0) {
                const int e = Recycle(player, card->Id(), Variant::Normal);
                // The card has a value and a duplicate left, so 0 means the cap is reached. With 5
                // remaining and copies worth 2, the payments are 2, 2 and 1, then 0: the result is
                // {3, 5}.
                if (e == 0) return {cards, ClampToInt(energy)};
                ++cards;
                energy += e;
            }
        }
    }
    return {cards, ClampToInt(energy)};
}

// Alchemy.

int ZimbryGame::RecipePoints(const Recipe& recipe) const {
    int64_t points = 0;
    for (const auto& [cardId, count] : recipe)
        points += int64_t{Config().AlchemyPoints.At(Catalog().Get(cardId).Rarity())} * std::max(0, count);
    return ClampToInt(points);
}

int ZimbryGame::CraftCost(const std::string& targetCardId) const {
    return Config().AlchemyCost.At(Catalog().Get(targetCardId).Rarity());
}

// Starts at 1 and adds a bonus per card: three cards at 0.1 give 1.3. A rarity without an entry
// adds nothing.
double ZimbryGame::RecipeBoost(const Recipe& recipe) const {
    double boost = 1.0;
    for (const auto& [cardId, count] : recipe) {
        if (count <= 0) continue;
        if (const double* perCard = Config().AlchemyBoostPerCard.Find(Catalog().Get(cardId).Rarity()))
            boost += *perCard * count;
    }
    return std::min(boost, Config().AlchemyMaxBoost);
}

double ZimbryGame::CraftVariantChance(Variant badge, double boost) const {
    const double* chance = Config().VariantChances.Find(badge);
    // The limit holds without any boost too: a base chance above it is lowered to it. A variant
    // missing from the table cannot be crafted.
    return chance ? std::min(Config().AlchemyMaxVariantChance, *chance * boost) : 0.0;
}

bool ZimbryGame::CanCraft(const PlayerState& player, const std::string& targetCardId, const Recipe& recipe) const {
    for (const auto& [cardId, count] : recipe)
        if (count < 0 || count > player.Collection().Duplicates(cardId, Variant::Normal)) return false;
    // Points above the cost are accepted and give no change.
    return RecipePoints(recipe) >= CraftCost(targetCardId);
}

// Adds one copy at a time, each from the card with the most copies still free, so larger stacks
// shrink first. Returns fewer than count when the rarity runs out.
int ZimbryGame::AddToRecipe(const PlayerState& player, Recipe& recipe, Rarity rarity, int count) const {
    const Collection& collection = player.Collection();
    int added = 0;
    while (added < count) {
        const CardDefinition* best = nullptr;
        int bestFree = 0;
        for (const CardDefinition* card : Catalog().ByRarity(rarity)) {
            const int* inRecipe = recipe.Find(card->Id());
            // Copies already in the recipe are not free, so repeated calls never promise the same
            // duplicate twice.
            const int free = collection.Duplicates(card->Id(), Variant::Normal) - (inRecipe ? *inRecipe : 0);
            if (free <= 0) continue;
            if (!best || free > bestFree || (free == bestFree && OrdinalLess(card->Id(), best->Id()))) {
                best = card;
                bestFree = free;
            }
        }
        if (!best) break;
        recipe[best->Id()] += 1;
        ++added;
    }
    return added;
}

// Takes each copy from the largest entry of the rarity; on a tie the first in recipe order is
// kept, as the comparison is strict.
void ZimbryGame::RemoveFromRecipe(Recipe& recipe, Rarity rarity, int count) const {
    for (int i = 0; i < count; ++i) {
        std::string chosen;
        int chosenCount = 0;
        for (const auto& [cardId, n] : recipe) {
            // Every entry in play is looked up, so an unknown id raises whatever the counts.
            if (n > 0 && Catalog().Get(cardId).Rarity() == rarity && n > chosenCount) {
                chosen = cardId;
                chosenCount = n;
            }
        }
        if (chosenCount == 0) return;
        // The last copy removes the entry, so no zero count stays behind.
        if (chosenCount == 1)
            recipe.Erase(chosen);
        else
            recipe.At(chosen) -= 1;
    }
}

std::optional<Recipe> ZimbryGame::CheapestRecipe(const PlayerState& player, const std::string& targetCardId) const {
    const int cost = CraftCost(targetCardId);
    Recipe recipe;
    for (Rarity rarity : AllRarities)
        while (RecipePoints(recipe) < cost)
            if (AddToRecipe(player, recipe, rarity, 1) == 0) break;
    if (RecipePoints(recipe) >= cost) return recipe;
    return std::nullopt;
}

std::optional<PulledCard> ZimbryGame::Craft(PlayerState& player, const std::string& targetCardId, const Recipe& recipe,
                                            std::vector<const SeriesDefinition*>& completedSeries) {
    completedSeries.clear();
    // Checked before anything is spent: the removal loop ignores failures and relies on these
    // counts being available.
    if (!CanCraft(player, targetCardId, recipe)) return std::nullopt;
    const CardDefinition& target = Catalog().Get(targetCardId);
    const double boost = RecipeBoost(recipe);
    Collection& collection = player.Collection();
    for (const auto& [cardId, count] : recipe)
        for (int i = 0; i < count; ++i) collection.TryRemoveDuplicate(cardId, Variant::Normal);

    // One draw per base variant, also for those whose chance is 0.
    Variant result = Variant::Normal;
    for (Variant badge : Variants::Badges) {
        const double draw = _random.NextDouble();
        // Draws lie in [0, 1) and the comparison is strict, so a chance of 0 never succeeds.
        if (draw < CraftVariantChance(badge, boost)) result |= badge;
    }

    // These three facts are read before the new copy is added; afterwards the card would no longer
    // look new.
    const bool isNewCard = !collection.Owns(target.Id());
    const bool isNewVariant = collection.Count(target.Id(), result) == 0;
    const Variant held = collection.Badges(target.Id());
    Variant newBadges = Variant::Normal;
    for (Variant badge : Variants::Badges)
        if (Variants::Has(result, badge) && !Variants::Has(held, badge)) newBadges |= badge;
    collection.Add(target.Id(), result, 1);
    // Runs after the addition, so the crafted card can complete a series.
    completedSeries = ClaimCompletedSeries(player);
    return PulledCard(target, result, isNewCard, isNewVariant, newBadges, false);
}

}  // namespace ZimbryCards::Core
