// Pack opening. The number and order of draws on the random source is part of the contract:
// every draw is its own statement, in the order the rules give.
#include <algorithm>
#include <climits>

#include "core/base/errors.h"
#include "core/zimbry_game.h"

namespace ZimbryCards::Core {

namespace {
// Counters read from a save may hold any int; they stop at the maximum instead of overflowing.
int Plus(int value, int amount) {
    // The limit is moved to the other side of the comparison so that the test itself cannot
    // overflow.
    if (amount > 0 && value > INT_MAX - amount) return INT_MAX;
    if (amount < 0 && value < INT_MIN - amount) return INT_MIN;
    return value + amount;
}
}  // namespace

std::optional<PackResult> ZimbryGame::TryBuyAndOpenPack(PlayerState& player) {
    Refresh(player);
    if (!player.Energy().TrySpend(_config.PackCost)) return std::nullopt;
    return OpenPack(player, true);
}

std::optional<PackResult> ZimbryGame::TryOpenBonusPack(PlayerState& player) {
    if (player.BonusPacks() <= 0) return std::nullopt;
    // The pack is taken off before opening, because OpenPack may itself add bonus packs from a
    // gift or a completed series.
    player.SetBonusPacks(player.BonusPacks() - 1);
    return OpenPack(player, true);
}

// Costs neither energy nor a bonus pack, and leaves both countdowns where they are. The pack still
// counts for pity, the opened total and the series.
std::optional<PackResult> ZimbryGame::TryOpenFrenzyPack(PlayerState& player) {
    if (!IsFrenzyActive(player)) return std::nullopt;
    return OpenPack(player, false);
}

PackResult ZimbryGame::OpenPack(PlayerState& player, bool interruptions) {
    const int before = player.PacksSinceLegendary();
    // With a threshold of 30, the thirtieth pack in a row without a Legendary is forced: 29 + 1 >=
    // 30. The sum is widened because a counter restored from a save may sit at the int maximum.
    const bool pity = static_cast<int64_t>(before) + 1 >= _config.PityThreshold;
    const std::optional<Variant> sheet = SheetRoll();
    Collection& collection = player.Collection();

    std::vector<PulledCard> cards;
    cards.reserve(static_cast<size_t>(std::max(_config.PackSize, 0)));
    bool anyLegendary = false;
    for (int i = 0; i < _config.PackSize; ++i) {
        const bool last = i == _config.PackSize - 1;
        Rarity rarity = Rarity::Legendary;
        // A forced Legendary makes no rarity draw, so a pity pack consumes one draw fewer than an
        // ordinary one.
        if (!(last && pity)) rarity = Roll(last ? _config.GuaranteedSlotOdds : _config.SlotOdds);
        // Applies to the forced Legendary as well. If the catalog has none, a lower rarity comes
        // out, and the counter below keeps growing because it looks at the card really pulled.
        rarity = Available(rarity);
        const CardDefinition& card = PickCard(rarity);
        Variant variant = Variant::Normal;
        if (sheet) {
            // On a sheet pack every card gets the sheet's finish, and just the two sheet draws are
            // made on top of it.
            variant = RollOverSheet();
            variant |= *sheet;
        } else {
            variant = RollVariant();
        }
        // Merged in after the rolls, so forcing a variant does not shift the sequence of draws. It
        // is cleared on use and serves a single pack.
        if (last && ForceVariantNextPack) {
            variant |= *ForceVariantNextPack;
            ForceVariantNextPack.reset();
        }
        // Ownership must be read before Add, which would make every card look already owned.
        // Adding card by card also means a second copy within the same pack is not reported as
        // new.
        const bool isNewCard = !collection.Owns(card.Id());
        const bool isNewVariant = collection.Count(card.Id(), variant) == 0;
        const Variant badges = collection.Badges(card.Id());
        Variant newBadges = Variant::Normal;
        // A card with the Foil badge pulled as Foil | Holo yields only Holo here, even though the
        // exact combination may be new.
        for (Variant b : Variants::Split(variant))
            if (!Variants::Has(badges, b)) newBadges |= b;
        collection.Add(card.Id(), variant, 1);
        cards.emplace_back(card, variant, isNewCard, isNewVariant, newBadges, last);
        anyLegendary = anyLegendary || card.Rarity() == Rarity::Legendary;
    }

    player.SetPacksOpened(Plus(player.PacksOpened(), 1));
    if (sheet) player.SetSheetPacksOpened(Plus(player.SheetPacksOpened(), 1));
    // A Legendary in any slot resets the count, not just one granted by pity.
    player.SetPacksSinceLegendary(anyLegendary ? 0 : Plus(player.PacksSinceLegendary(), 1));

    int gifted = 0;
    std::optional<MiniGame> miniGame;
    if (interruptions) {
        gifted = GiftCountdown(player);
        miniGame = MiniGameCountdown(player);
    }
    std::vector<const SeriesDefinition*> completed = ClaimCompletedSeries(player);
    return PackResult(std::move(cards), pity, std::move(completed), miniGame, sheet, gifted);
}

// Rewards each series once: the id recorded in CompletedSeries excludes it from later calls. A
// series without cards counts as complete straight away.
std::vector<const SeriesDefinition*> ZimbryGame::ClaimCompletedSeries(PlayerState& player) {
    std::vector<const SeriesDefinition*> selected;
    for (const auto& series : _catalog.Series()) {
        if (player.CompletedSeries().count(series.Id()) != 0) continue;
        const auto& ids = series.CardIds();
        if (std::all_of(ids.begin(), ids.end(), [&](const std::string& id) { return player.Collection().Owns(id); }))
            selected.push_back(&series);
    }
    for (const SeriesDefinition* series : selected) {
        player.CompletedSeries().insert(series->Id());
        player.SetBonusPacks(Plus(player.BonusPacks(), series->RewardPacks()));
    }
    return selected;
}

// Decides whether the whole pack shares a finish. A forced sheet uses no draw, a miss uses one,
// and a hit uses a second to choose the finish. Shiny is never a sheet finish.
std::optional<Variant> ZimbryGame::SheetRoll() {
    if (ForceSheetNextPack) {
        const Variant forced = *ForceSheetNextPack;
        ForceSheetNextPack.reset();
        return forced;
    }
    const double u = _random.NextDouble();
    if (u >= _config.SheetPackChance) return std::nullopt;
    std::vector<std::pair<Variant, double>> candidates;
    double total = 0;
    for (Variant b : Variants::Badges) {
        if (b == Variant::Shiny) continue;
        if (const double* chance = _config.VariantChances.Find(b)) {
            candidates.emplace_back(b, *chance);
            total += *chance;
        }
    }
    if (total <= 0) return std::nullopt;
    const double v = _random.NextDouble();
    // Picks in proportion to the chances. With only Foil at 0.01 and Holo at 0.007, a draw of 0.7
    // gives r = 0.0119; Foil leaves 0.0019, Holo takes it below zero and is chosen.
    double r = total * v;
    for (const auto& [finish, weight] : candidates) {
        r -= weight;
        if (r < 0) return finish;
    }
    // Reached only if rounding leaves r at or above zero after the last weight; the positive total
    // ensures there is a candidate.
    return candidates.back().first;
}

Rarity ZimbryGame::Roll(const RarityOdds& odds) {
    const double u = _random.NextDouble();
    double sum = 0;
    Rarity lastWalked = Rarity::Common;
    // Walks the fixed list of rarities rather than the table, so the order of entries in the
    // configuration does not affect the result. If rounding leaves the sum just under the draw,
    // the last rarity present is returned.
    for (Rarity r : AllRarities) {
        const double* p = odds.Find(r);
        if (p == nullptr) continue;
        sum += *p;
        if (u < sum) return r;
        lastWalked = r;
    }
    return lastWalked;
}

// Falls back downwards first and upwards only when nothing lower exists. A wanted Rare with just
// Common and Legendary in the catalog becomes Common.
Rarity ZimbryGame::Available(Rarity wanted) const {
    if (_catalog.HasRarity(wanted)) return wanted;
    for (int r = static_cast<int>(wanted) - 1; r >= static_cast<int>(Rarity::Common); --r)
        if (_catalog.HasRarity(static_cast<Rarity>(r))) return static_cast<Rarity>(r);
    for (int r = static_cast<int>(wanted) + 1; r <= static_cast<int>(Rarity::Legendary); ++r)
        if (_catalog.HasRarity(static_cast<Rarity>(r))) return static_cast<Rarity>(r);
    throw InvalidOperationError("Catalogue vide.");
}

const CardDefinition& ZimbryGame::PickCard(Rarity rarity) {
    const auto& cards = _catalog.ByRarity(rarity);
    const int index = _random.NextInt(static_cast<int>(cards.size()));
    return *cards.at(static_cast<size_t>(index));
}

// Badges are drawn independently, so several can land on one card. A chance of 0 still consumes a
// draw while a missing entry does not, so removing an entry shifts every later draw and zeroing it
// does not.
Variant ZimbryGame::RollOver(const Variant* badges, size_t count) {
    Variant result = Variant::Normal;
    for (size_t i = 0; i < count; ++i) {
        const double* chance = _config.VariantChances.Find(badges[i]);
        if (chance == nullptr) continue;
        const double draw = _random.NextDouble();
        if (draw < *chance) result |= badges[i];
    }
    return result;
}

Variant ZimbryGame::RollVariant() { return RollOver(Variants::Badges.data(), Variants::Badges.size()); }

Variant ZimbryGame::RollOverSheet() {
    static constexpr Variant sheetDraws[] = {Variant::Shiny, Variant::Glitched};
    return RollOver(sheetDraws, 2);
}

// A stored count of 0 or less means a new interval is due. With a range of 4 to 6 and a draw of 1,
// n is 5 and 4 is stored; the fifth pack, this one included, finds n at 1 and brings the gift.
int ZimbryGame::GiftCountdown(PlayerState& player) {
    int n = player.PacksUntilAdOffer();
    if (n <= 0) {
        const IntRange range = _config.AdOfferEveryPacks;
        const int drawn = _random.NextInt(Plus(range.Max - range.Min, 1));
        n = Plus(range.Min, drawn);
    }
    player.SetPacksUntilAdOffer(n - 1);
    if (n != 1) return 0;
    player.SetBonusPacks(Plus(player.BonusPacks(), _config.AdOfferRewardPacks));
    return _config.AdOfferRewardPacks;
}

std::optional<MiniGame> ZimbryGame::MiniGameCountdown(PlayerState& player) {
    // While a game is pending the countdown stands still and nothing is drawn.
    if (player.PendingMiniGame() || _config.MiniGameRewards.Empty()) return std::nullopt;
    int n = player.PacksUntilMiniGame();
    if (n <= 0) {
        const IntRange range = _config.MiniGameEveryPacks;
        const int drawn = _random.NextInt(Plus(range.Max - range.Min, 1));
        n = Plus(range.Min, drawn);
    }
    player.SetPacksUntilMiniGame(n - 1);
    if (n >= 2) return std::nullopt;
    std::vector<MiniGame> games;
    for (const auto& entry : _config.MiniGameRewards) games.push_back(entry.first);
    // Sorted so that a given draw picks the same game whatever the order of the reward table.
    std::sort(games.begin(), games.end());
    const int index = _random.NextInt(static_cast<int>(games.size()));
    const MiniGame game = games[static_cast<size_t>(index)];
    player.SetPendingMiniGame(game);
    return game;
}

}  // namespace ZimbryCards::Core
