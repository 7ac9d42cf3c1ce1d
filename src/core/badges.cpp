/*
 * Turns a player's collection into a list of badges, each with a progress and a goal. Evaluate
 * walks the catalog's series and families, then the visible variants, the rarities and the secret
 * badges, and appends in that order, which is also the order of the result. It keeps nothing
 * between calls, so progress follows the collection and can go down again, except for a series
 * already recorded as completed.
 */
#include "core/badges.h"

#include <algorithm>

#include "core/base/format.h"
#include "core/zimbry_game.h"

namespace ZimbryCards::Core {

std::string ToString(BadgeKind kind) {
    // Indexed by the enumerator's value, so the names must stay in the order of BadgeKind.
    static constexpr const char* Names[] = {"Series",        "Family",        "VariantTier", "FirstOfRarity",
                                            "AllOfRarity",   "FirstGlitched", "SheetPack",   "UltimateCard"};
    const auto i = static_cast<int32_t>(kind);
    if (i >= 0 && i < static_cast<int32_t>(std::size(Names))) return Names[i];
    return std::to_string(i);
}

// The cap compares the parameters, not the members: _progress is declared before _goal and is
// therefore initialised first.
Badge::Badge(BadgeKind kind, std::string id, int32_t progress, int32_t goal, std::string subject,
             Core::Variant variant, Core::Rarity rarity)
    : _kind(kind), _id(std::move(id)), _subject(std::move(subject)), _variant(variant), _rarity(rarity),
      _progress(std::min(progress, goal)), _goal(goal) {}

bool Badge::Secret() const {
    return _kind == BadgeKind::FirstGlitched || _kind == BadgeKind::SheetPack || _kind == BadgeKind::UltimateCard;
}

namespace BadgeBook {

namespace {

// Counts distinct cards, not copies: three copies of one card add 1.
int32_t OwnedAmong(const Collection& collection, const std::vector<const CardDefinition*>& cards) {
    int32_t owned = 0;
    for (const CardDefinition* card : cards)
        if (collection.Owns(card->Id())) ++owned;
    return owned;
}

bool OwnsUltimate(const CardCatalog& catalog, const Collection& collection) {
    for (const CardDefinition* card : catalog.ByRarity(Rarity::Legendary)) {
        // A first filter only. The flags found here may come from different copies, so the loop
        // below looks for a single combination that carries all three at once and is still held.
        if (!Variants::Has(collection.Badges(card->Id()), Ultimate)) continue;
        for (Variant combination : collection.Combinations(card->Id()))
            if (Variants::Has(combination, Ultimate) && collection.Count(card->Id(), combination) > 0) return true;
    }
    return false;
}

}  // namespace

std::vector<Badge> Evaluate(const ZimbryGame& game, const PlayerState& player) {
    const CardCatalog& catalog = game.Catalog();
    const Collection& collection = player.Collection();
    std::vector<Badge> badges;

    for (const SeriesDefinition& series : catalog.Series()) {
        const auto goal = static_cast<int32_t>(series.CardIds().size());
        // A series in CompletedSeries shows its full goal without being counted again, so its
        // badge stays earned even if a card has since left the collection.
        const int32_t progress =
            player.CompletedSeries().contains(series.Id()) ? goal : game.SeriesProgress(player, series);
        badges.emplace_back(BadgeKind::Series, "serie:" + series.Id(), progress, goal, series.Name());
    }

    for (const std::string& family : catalog.Families()) {
        const auto& cards = catalog.ByFamily(family);
        badges.emplace_back(BadgeKind::Family, "famille:" + family, OwnedAmong(collection, cards),
                            static_cast<int32_t>(cards.size()), family);
    }

    // How many catalog cards hold each base variant, counted in one pass.
    std::array<int32_t, Variants::Badges.size()> holding{};
    for (const CardDefinition& card : catalog.All()) {
        const Variant held = collection.Badges(card.Id());
        // One card can raise several counters: held as Shiny and as Glitched, it adds 1 to each.
        for (size_t i = 0; i < Variants::Badges.size(); ++i)
            if (Variants::Has(held, Variants::Badges[i])) ++holding[i];
    }
    auto holdingOf = [&](Variant badge) {
        // Expects a member of Variants::Badges; for another value std::find returns the end, an
        // index outside the array.
        const auto at = std::find(Variants::Badges.begin(), Variants::Badges.end(), badge) - Variants::Badges.begin();
        return holding[static_cast<size_t>(at)];
    };

    const auto cardCount = static_cast<int32_t>(catalog.All().size());
    // Tiers that reach the catalog size are dropped, since the closing badge covers them: 50 cards
    // give the goals 10 and 50, the latter only as "toutes", and 8 cards give just 8.
    for (Variant badge : Variants::VisibleBadges) {
        // The variant's name becomes part of the badge id, so renaming it changes the key.
        const std::string name = ToString(badge);
        for (int32_t tier : VariantTiers)
            if (tier < cardCount)
                badges.emplace_back(BadgeKind::VariantTier, Format("variante:{0}:{1}", name, tier), holdingOf(badge),
                                    tier, std::string{}, badge);
        badges.emplace_back(BadgeKind::VariantTier, Format("variante:{0}:toutes", name), holdingOf(badge), cardCount,
                            std::string{}, badge);
    }

    const auto& epics = catalog.ByRarity(Rarity::Epic);
    if (!epics.empty())
        badges.emplace_back(BadgeKind::FirstOfRarity, "premiere:Epic", OwnedAmong(collection, epics) > 0 ? 1 : 0, 1,
                            std::string{}, Variant::Normal, Rarity::Epic);
    // Without this test an empty rarity would give a goal of 0, and Earned would be true at once
    // because 0 >= 0.
    const auto& legendaries = catalog.ByRarity(Rarity::Legendary);
    if (!legendaries.empty()) {
        // Serves both badges below: 3 of 12 owned gives 1 of 1 for the first and 3 of 12 for the
        // whole set.
        const int32_t ownedLegendaries = OwnedAmong(collection, legendaries);
        badges.emplace_back(BadgeKind::FirstOfRarity, "premiere:Legendary", ownedLegendaries > 0 ? 1 : 0, 1,
                            std::string{}, Variant::Normal, Rarity::Legendary);
        badges.emplace_back(BadgeKind::AllOfRarity, "toutes:Legendary", ownedLegendaries,
                            static_cast<int32_t>(legendaries.size()), std::string{}, Variant::Normal,
                            Rarity::Legendary);
    }

    // The secret badges are added whatever the progress; Secret tells them apart by kind.
    badges.emplace_back(BadgeKind::FirstGlitched, "secret:glitchee", std::min(1, holdingOf(Variant::Glitched)), 1,
                        std::string{}, Variant::Glitched);
    badges.emplace_back(BadgeKind::SheetPack, "secret:planche", std::min(1, player.SheetPacksOpened()), 1);
    badges.emplace_back(BadgeKind::UltimateCard, "secret:ultime", OwnsUltimate(catalog, collection) ? 1 : 0, 1,
                        std::string{}, Ultimate, Rarity::Legendary);
    return badges;
}

}  // namespace BadgeBook

}  // namespace ZimbryCards::Core
