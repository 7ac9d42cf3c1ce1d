/*
 * Rates looks by multiplying the chances of their badges, sorts lists of looks by that rating, and
 * turns registry counts into shares between screens' totals and holdings. The sort computes each
 * rating once and keeps it beside its look.
 */
#include "core/looks.h"

#include <algorithm>
#include <utility>

namespace ZimbryCards::Core {

double LookChance(const VariantChanceTable& chances, Variant variant) {
    // Multiplied in the fixed badge order: ties between looks depend on the exact double.
    double chance = 1.0;
    for (Variant badge : Variants::Badges) {
        if (!Variants::Has(variant, badge)) continue;
        const double* c = chances.Find(badge);
        // A badge without an entry makes the whole product 0, so the look sorts among the rarest.
        chance *= c ? *c : 0.0;
    }
    return chance;
}

void SortMostCommonFirst(const VariantChanceTable& chances, std::vector<CardLook>& looks) {
    std::vector<std::pair<double, CardLook>> keyed;
    keyed.reserve(looks.size());
    for (CardLook& look : looks) keyed.emplace_back(LookChance(chances, look.Variant()), std::move(look));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return ToInt(a.second.Variant()) < ToInt(b.second.Variant());
    });
    // The elements were moved from above, so they are dropped before the sorted looks are put
    // back.
    looks.clear();
    for (auto& entry : keyed) looks.push_back(std::move(entry.second));
}

double RegistryProgress::Cards() const {
    return _cardsTotal == 0 ? 0.0 : static_cast<double>(_cardsOwned) / _cardsTotal;
}

double RegistryProgress::WithBadges() const {
    // Widened before adding, so two large totals cannot overflow.
    const int64_t total = int64_t{_cardsTotal} + _badgesTotal;
    return total == 0 ? 0.0 : static_cast<double>(int64_t{_cardsOwned} + _badgesUnlocked) / static_cast<double>(total);
}

}  // namespace ZimbryCards::Core
