#pragma once
// Small catalogs for rules tests.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/catalog.h"

namespace ZimbryCards::Testing {

struct CardSpec {
    std::string id;
    Core::Rarity rarity;
    std::string family = "F";
};

// Cards named after their ids, in the given order, with optional series.
inline Core::CardCatalog MakeCatalog(std::initializer_list<CardSpec> cards,
                                     std::vector<Core::SeriesDefinition> series = {}) {
    std::vector<Core::CardDefinition> defs;
    for (const auto& c : cards) defs.emplace_back(c.id, "Nom " + c.id, c.family, c.rarity, "");
    return Core::CardCatalog(std::move(defs), std::move(series));
}

// One card of each rarity: c (Common), u, r, e, l (Legendary).
inline Core::CardCatalog OnePerRarity(std::vector<Core::SeriesDefinition> series = {}) {
    using Core::Rarity;
    return MakeCatalog({{"c", Rarity::Common}, {"u", Rarity::Uncommon}, {"r", Rarity::Rare}, {"e", Rarity::Epic},
                        {"l", Rarity::Legendary}},
                       std::move(series));
}

}  // namespace ZimbryCards::Testing
