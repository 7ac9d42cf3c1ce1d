// Looks of a card, the showcase and the registry totals.
#include <algorithm>
#include <array>

#include "core/badges.h"
#include "core/looks.h"
#include "core/zimbry_game.h"

namespace ZimbryCards::Core {

namespace {

// An empty mask is satisfied by any variant, whereas SharesBit is false as soon as one side is
// Normal. For Shiny against Shiny | Foil, this is false and SharesBit is true.
bool HasAllBits(Variant variant, Variant mask) { return (variant & mask) == mask; }

bool SharesBit(Variant a, Variant b) { return (a & b) != Variant::Normal; }

}  // namespace

double ZimbryGame::LookChance(Variant variant) const { return Core::LookChance(Config().VariantChances, variant); }

// Lists one half of the card's looks, shiny or not: the base, the base with each visible badge,
// then owned combinations not yet in the list. Looks without a copy stay in, with a count of 0.
std::vector<CardLook> ZimbryGame::Looks(const PlayerState& player, const std::string& cardId, bool shiny) const {
    const CardDefinition& card = Catalog().Get(cardId);
    const Collection& collection = player.Collection();
    const Variant base = shiny ? Variant::Shiny : Variant::Normal;

    std::vector<Variant> combos{base};
    for (Variant badge : Variants::VisibleBadges)
        if (badge != Variant::Shiny) combos.push_back(base | badge);
    // Brings in the mixed finishes. With shiny false, an owned Foil | Holo is appended, an owned
    // Foil is already there, and an owned Shiny | Foil belongs to the other half.
    for (Variant owned : collection.Combinations(card.Id()))
        if (((owned & Variant::Shiny) == Variant::Shiny) == shiny &&
            std::find(combos.begin(), combos.end(), owned) == combos.end())
            combos.push_back(owned);

    std::vector<CardLook> looks;
    looks.reserve(combos.size());
    for (Variant v : combos) looks.emplace_back(card.Id(), v, collection.Count(card.Id(), v));
    SortMostCommonFirst(Config().VariantChances, looks);
    return looks;
}

// Lists Normal first, owned or not, then the owned combinations, then a zero-count entry for each
// visible badge the card has never had. Owning only Shiny | Foil gives no separate Foil entry,
// since that badge is already held.
std::vector<CardLook> ZimbryGame::Looks(const PlayerState& player, const std::string& cardId) const {
    const CardDefinition& card = Catalog().Get(cardId);
    const Collection& collection = player.Collection();
    std::vector<CardLook> looks{CardLook(card.Id(), Variant::Normal, collection.Count(card.Id(), Variant::Normal))};
    for (Variant owned : collection.Combinations(card.Id()))
        if (owned != Variant::Normal) looks.emplace_back(card.Id(), owned, collection.Count(card.Id(), owned));
    for (Variant badge : Variants::VisibleBadges)
        if (!collection.HasBadge(card.Id(), badge)) looks.emplace_back(card.Id(), badge, 0);
    SortMostCommonFirst(Config().VariantChances, looks);
    return looks;
}

// Scans the owned combinations for the lowest chance among those passing both filters. An absent
// or Normal mustHave filters nothing. Normal is also the answer when nothing qualifies, so a
// caller cannot tell the two cases apart from the result alone.
Variant ZimbryGame::RarestLook(const PlayerState& player, const std::string& cardId, std::optional<Variant> mustHave,
                               Variant mustNotHave) const {
    bool found = false;
    Variant best = Variant::Normal;
    double bestChance = 0.0;
    const Collection& collection = player.Collection();
    for (Variant v : collection.Combinations(cardId)) {
        if (collection.Count(cardId, v) < 1) continue;
        if (mustHave && *mustHave != Variant::Normal && !HasAllBits(v, *mustHave)) continue;
        if (SharesBit(v, mustNotHave)) continue;
        const double chance = LookChance(v);
        // The found flag is needed because bestChance starts at 0, which no chance could beat.
        // Equal chances go to the higher numeric value, so the result does not depend on the order
        // in which combinations were added.
        if (!found || chance < bestChance ||
            (chance == bestChance && ToInt(v) > ToInt(best))) {
            found = true;
            best = v;
            bestChance = chance;
        }
    }
    return best;
}

bool ZimbryGame::PinToShowcase(PlayerState& player, int32_t slot, const std::string& cardId, Variant variant) {
    if (slot < 0 || slot >= Config().ShowcaseSlots) return false;
    if (player.Collection().Count(cardId, variant) == 0) return false;
    // Pins made here carry a count of 0, so recognising an earlier pin of the same look does not
    // hinge on how many copies are owned.
    const CardLook look(cardId, variant, 0);
    auto& showcase = player.Showcase();
    // Erasing first keeps a look in one slot at most: pinning to slot 4 what sits in slot 1
    // empties slot 1. Whatever slot 4 held is replaced.
    std::erase_if(showcase, [&](const auto& place) { return place.second == look; });
    showcase.insert_or_assign(slot, look);
    return true;
}

void ZimbryGame::ClearShowcaseSlot(PlayerState& player, int32_t slot) { player.Showcase().erase(slot); }

// With one of the two slots empty this is a move; with both empty it returns false and changes
// nothing.
bool ZimbryGame::SwapShowcaseSlots(PlayerState& player, int32_t a, int32_t b) {
    const int32_t slots = Config().ShowcaseSlots;
    if (a < 0 || b < 0 || a == b || a >= slots || b >= slots) return false;
    auto& showcase = player.Showcase();
    auto take = [&](int32_t slot) -> std::optional<CardLook> {
        auto it = showcase.find(slot);
        if (it == showcase.end()) return std::nullopt;
        // The look is copied out before the erase, which invalidates the iterator.
        CardLook look = it->second;
        showcase.erase(it);
        return look;
    };
    if (!showcase.contains(a) && !showcase.contains(b)) return false;
    // Both looks are lifted out before either is put back, so writing slot b cannot overwrite the
    // look still due to go to slot a.
    std::optional<CardLook> fromA = take(a);
    std::optional<CardLook> fromB = take(b);
    if (fromA) showcase.insert_or_assign(b, *fromA);
    if (fromB) showcase.insert_or_assign(a, *fromB);
    return true;
}

int32_t ZimbryGame::SeriesProgress(const PlayerState& player, const SeriesDefinition& series) const {
    int32_t owned = 0;
    // Counts distinct cards, not copies, and never goes down when duplicates are removed, since
    // Owns reads the permanent badges.
    for (const std::string& id : series.CardIds())
        if (player.Collection().Owns(id)) ++owned;
    return owned;
}

RegistryProgress ZimbryGame::Progress(const PlayerState& player) const {
    const Collection& collection = player.Collection();
    int32_t owned = 0;
    int64_t badges = 0;
    int32_t secrets = 0;
    // One pass: each card's badges are read once and tested against every visible finish.
    for (const CardDefinition& card : Catalog().All()) {
        if (!collection.Owns(card.Id())) continue;
        ++owned;
        const Variant held = collection.Badges(card.Id());
        // A card holding Foil and Holo adds 1 to owned but one per visible finish here, which is
        // why the matching total is the card count times the number of visible finishes.
        for (Variant badge : Variants::VisibleBadges)
            if (Variants::Has(held, badge)) ++badges;
        if (Variants::Has(held, Variant::Glitched)) ++secrets;
    }
    const auto total = static_cast<int32_t>(Catalog().All().size());
    const auto visible = static_cast<int32_t>(std::size(Variants::VisibleBadges));
    return RegistryProgress(owned, total, static_cast<int32_t>(badges), total * visible, secrets);
}

std::vector<Badge> ZimbryGame::Badges(const PlayerState& player) const { return BadgeBook::Evaluate(*this, player); }

}  // namespace ZimbryCards::Core
