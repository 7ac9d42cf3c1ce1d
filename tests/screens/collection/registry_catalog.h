#pragma once
// The registry tests' catalog: three families (Alpha, Beta, Gamma), six cards of every kind of
// tile and three series, and a player who owns some of them in several looks:
//   a1 Abricot  Common     Normal x3, Foil x1                         (one variant)
//   a2 Amande   Rare       Shiny x1 only
//   a3 Anis     Legendary  not owned
//   b1 Basilic  Common     Normal, Foil, Foil+Shiny, Foil+Holo+Shiny  (three variants)
//   b2 Bette    Epic       not owned
//   g1 Gingembre Uncommon  Normal x2                                  (Gamma complete)
// Series: "Série A" {a1, a2} +1 pack, "Série B" {b1, b2} +2 packs, "Série G" {g1} completed.
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/player_state.h"
#include "core/variant.h"

namespace ZimbryCards::App::Testing {

struct RegistryCard {
    const char* id;
    const char* name;
    const char* family;
    Core::Rarity rarity;
    const char* rarityText;
    const char* description;
};

inline const std::vector<RegistryCard>& RegistryCards() {
    using Core::Rarity;
    static const std::vector<RegistryCard> cards{
        {"a1", "Abricot", "Alpha", Rarity::Common, "commune", "Un fruit bien rond."},
        {"a2", "Amande", "Alpha", Rarity::Rare, "rare", ""},
        {"a3", "Anis", "Alpha", Rarity::Legendary, "légendaire", ""},
        {"b1", "Basilic", "Beta", Rarity::Common, "commune", ""},
        {"b2", "Bette", "Beta", Rarity::Epic, "épique", ""},
        {"g1", "Gingembre", "Gamma", Rarity::Uncommon, "peu commune", ""},
    };
    return cards;
}

inline Core::CardCatalog RegistryCatalog(bool withSeries = true) {
    std::vector<Core::CardDefinition> defs;
    for (const RegistryCard& c : RegistryCards()) defs.emplace_back(c.id, c.name, c.family, c.rarity, c.description);
    std::vector<Core::SeriesDefinition> series;
    if (withSeries) {
        series.emplace_back("s1", "Série A", std::vector<std::string>{"a1", "a2"}, 1);
        series.emplace_back("s2", "Série B", std::vector<std::string>{"b1", "b2"}, 2);
        series.emplace_back("s3", "Série G", std::vector<std::string>{"g1"}, 1);
    }
    return Core::CardCatalog(std::move(defs), std::move(series));
}

// The same catalog as a lot of the "Cartes" folder.
inline std::string RegistryLot() {
    std::string text = R"({"cartes": [)";
    bool first = true;
    for (const RegistryCard& c : RegistryCards()) {
        if (!first) text += ", ";
        first = false;
        text += std::string(R"({"id": ")") + c.id + R"(", "nom": ")" + c.name + R"(", "famille": ")" + c.family +
                R"(", "rarete": ")" + c.rarityText + R"(", "description": ")" + c.description + R"("})";
    }
    text += R"(], "series": [)"
            R"({"id": "s1", "nom": "Série A", "cartes": ["a1", "a2"], "paquetsBonus": 1}, )"
            R"({"id": "s2", "nom": "Série B", "cartes": ["b1", "b2"], "paquetsBonus": 2}, )"
            R"({"id": "s3", "nom": "Série G", "cartes": ["g1"], "paquetsBonus": 1}]})";
    return text;
}

inline void OwnRegistryLooks(Core::PlayerState& player) {
    using Core::Variant;
    Core::Collection& c = player.Collection();
    c.Add("a1", Variant::Normal, 3);
    c.Add("a1", Variant::Foil, 1);
    c.Add("a2", Variant::Shiny, 1);
    c.Add("b1", Variant::Normal, 1);
    c.Add("b1", Variant::Foil, 1);
    c.Add("b1", Variant::Foil | Variant::Shiny, 1);
    c.Add("b1", Variant::Foil | Variant::Holo | Variant::Shiny, 1);
    c.Add("g1", Variant::Normal, 2);
    player.CompletedSeries().insert("s3");
}

}  // namespace ZimbryCards::App::Testing
