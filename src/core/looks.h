#pragma once
// How rare a look is, the two orders the screens list looks in, and the registry totals.
#include <cstdint>
#include <vector>

#include "core/game_config.h"
#include "core/card_look.h"
#include "core/variant.h"

namespace ZimbryCards::Core {

using VariantChanceTable = OrderedMap<Variant, double, EnumHash>;

// The product of the chances of the combination's base variants (0 for one without an entry);
// 1 for Normal. Lower is rarer.
double LookChance(const VariantChanceTable& chances, Variant variant);

// Most common first, then by ascending value (the card sheet's order).
void SortMostCommonFirst(const VariantChanceTable& chances, std::vector<CardLook>& looks);

// The registry totals shown by the collection and home screens.
class RegistryProgress {
public:
    RegistryProgress(int32_t cardsOwned, int32_t cardsTotal, int32_t badgesUnlocked, int32_t badgesTotal,
                     int32_t secretsFound)
        : _cardsOwned(cardsOwned), _cardsTotal(cardsTotal), _badgesUnlocked(badgesUnlocked),
          _badgesTotal(badgesTotal), _secretsFound(secretsFound) {}

    // Catalog cards owned.
    int32_t CardsOwned() const { return _cardsOwned; }
    int32_t CardsTotal() const { return _cardsTotal; }
    // Pairs (catalog card, visible badge) unlocked.
    int32_t BadgesUnlocked() const { return _badgesUnlocked; }
    // Cards times the eight visible badges.
    int32_t BadgesTotal() const { return _badgesTotal; }
    // Catalog cards holding the Glitched badge.
    int32_t SecretsFound() const { return _secretsFound; }

    // Share of the cards owned; 0 for an empty catalog.
    double Cards() const;
    // Share of cards and visible badges together; 0 when there is nothing to count.
    double WithBadges() const;

    bool operator==(const RegistryProgress&) const = default;

private:
    int32_t _cardsOwned;
    int32_t _cardsTotal;
    int32_t _badgesUnlocked;
    int32_t _badgesTotal;
    int32_t _secretsFound;
};

}  // namespace ZimbryCards::Core
