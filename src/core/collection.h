#pragma once
// What the player owns: copies per exact combination and, per card, the union of every
// combination ever added (its badges). Ownership and badges are permanent.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/ordered_map.h"
#include "core/variant.h"

namespace ZimbryCards::Core {

class CardCatalog;

// One owned combination of a card.
struct CollectionEntry {
    const std::string& CardId;
    Core::Variant Variant;
    int Count;
};

class Collection {
    struct KeyHash {
        size_t operator()(const std::pair<std::string, Variant>& k) const noexcept {
            return std::hash<std::string>()(k.first) * 31u + static_cast<size_t>(ToInt(k.second));
        }
    };
    using CopyMap = OrderedMap<std::pair<std::string, Variant>, int, KeyHash>;

public:
    // A live view of the owned combinations in first-add order; the collection must not change
    // while it is iterated.
    class EntryView {
    public:
        class Iterator {
        public:
            explicit Iterator(CopyMap::const_iterator it) : _it(it) {}
            CollectionEntry operator*() const { return {_it->first.first, _it->first.second, _it->second}; }
            Iterator& operator++() {
                ++_it;
                return *this;
            }
            bool operator==(const Iterator& o) const { return _it == o._it; }

        private:
            CopyMap::const_iterator _it;
        };
        explicit EntryView(const CopyMap& map) : _map(map) {}
        Iterator begin() const { return Iterator(_map.begin()); }
        Iterator end() const { return Iterator(_map.end()); }

    private:
        const CopyMap& _map;
    };

    // Copies of that exact combination; 0 when none.
    int Count(const std::string& cardId, Variant variant) const;
    // The card was ever added.
    bool Owns(const std::string& cardId) const { return _badges.count(cardId) != 0; }
    // Union of the card's combinations; Normal when not owned.
    Variant Badges(const std::string& cardId) const;
    bool HasBadge(const std::string& cardId, Variant badge) const { return Variants::Has(Badges(cardId), badge); }
    // Catalog cards for which HasBadge holds.
    int CountWithBadge(const CardCatalog& catalog, Variant badge) const;
    // Copies beyond the first of that exact combination.
    int Duplicates(const std::string& cardId, Variant variant) const;
    // Copies below 1 raise OutOfRangeError ("copies"). Counts saturate at the int maximum.
    void Add(const std::string& cardId, Variant variant, int copies);
    // Removes one duplicate of that exact combination when there is one.
    bool TryRemoveDuplicate(const std::string& cardId, Variant variant);
    // Every card of the family is owned (true for a family without cards).
    bool IsFamilyComplete(const CardCatalog& catalog, const std::string& family) const;
    // Catalog cards owned.
    int OwnedDistinct(const CardCatalog& catalog) const;
    EntryView Entries() const { return EntryView(_copies); }
    // The combinations owned of one card, in first-add order.
    const std::vector<Variant>& Combinations(const std::string& cardId) const;

private:
    CopyMap _copies;
    std::unordered_map<std::string, Variant> _badges;
    std::unordered_map<std::string, std::vector<Variant>> _combinations;
};

}  // namespace ZimbryCards::Core
