/*
 * Tracks copies per card and variant, along with each card's list of combinations and its merged
 * badges. Add updates all three together. TryRemoveDuplicate touches only the count and never
 * takes the last copy, so the list and badges remain true.
 */
#include "core/collection.h"

#include <climits>

#include "core/base/errors.h"
#include "core/catalog.h"

namespace ZimbryCards::Core {

int Collection::Count(const std::string& cardId, Variant variant) const {
    const int* n = _copies.Find({cardId, variant});
    return n ? *n : 0;
}

Variant Collection::Badges(const std::string& cardId) const {
    auto it = _badges.find(cardId);
    return it == _badges.end() ? Variant::Normal : it->second;
}

int Collection::CountWithBadge(const CardCatalog& catalog, Variant badge) const {
    int n = 0;
    for (const auto& card : catalog.All())
        if (HasBadge(card.Id(), badge)) ++n;
    return n;
}

int Collection::Duplicates(const std::string& cardId, Variant variant) const {
    const int n = Count(cardId, variant);
    // One copy is kept back: 3 copies give 2 duplicates, and 0 or 1 give none.
    return n > 1 ? n - 1 : 0;
}

void Collection::Add(const std::string& cardId, Variant variant, int copies) {
    if (copies < 1) throw OutOfRangeError("copies");
    int& count = _copies[{cardId, variant}];
    // Must run before the count is raised, since zero marks a first copy and lists the variant
    // once.
    if (count == 0) _combinations[cardId].push_back(variant);
    // Stops at INT_MAX; comparing with INT_MAX - copies avoids overflowing in the test itself.
    count = count > INT_MAX - copies ? INT_MAX : count + copies;
    _badges[cardId] |= variant;
}

bool Collection::TryRemoveDuplicate(const std::string& cardId, Variant variant) {
    int* count = _copies.Find({cardId, variant});
    if (count == nullptr || *count < 2) return false;
    --*count;
    return true;
}

bool Collection::IsFamilyComplete(const CardCatalog& catalog, const std::string& family) const {
    // An unknown family has no cards, so nothing is missing and the result is true.
    for (const CardDefinition* card : catalog.ByFamily(family))
        if (!Owns(card->Id())) return false;
    return true;
}

int Collection::OwnedDistinct(const CardCatalog& catalog) const {
    int n = 0;
    for (const auto& card : catalog.All())
        if (Owns(card.Id())) ++n;
    return n;
}

const std::vector<Variant>& Collection::Combinations(const std::string& cardId) const {
    static const std::vector<Variant> none;
    auto it = _combinations.find(cardId);
    return it == _combinations.end() ? none : it->second;
}

}  // namespace ZimbryCards::Core
