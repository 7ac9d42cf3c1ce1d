#pragma once
// The French texts of the alchemy screen and its craft, written from the rules' figures. Numbers
// follow the device's culture (a decimal comma on a French device).
#include <string>

#include "core/game_config.h"
#include "core/pack_result.h"
#include "core/variant.h"

namespace ZimbryCards::Core {
class ZimbryGame;
}

namespace ZimbryCards::App::AlchemyTexts {

// "s" from 2 on.
const char* Plural(int n);
// The table's value for the rarity, 0 when the table has none.
template <class V>
V ValueOr(const Core::RarityTable<V>& table, Core::Rarity rarity) {
    const V* v = table.Find(rarity);
    return v ? *v : V{};
}

// "Commune · 2 doublons · 1 énergie chacun".
std::string RecycleRow(Core::Rarity rarity, int count, int energyPerCopy);
// What recycling everything gave: "1 doublon recyclé : +1 énergie", or that nothing was left.
std::string Recycled(int cards, int energy);
// "Tes doublons valent 6 points".
std::string DuplicatesWorth(int points);
// "Coût d'une carte en points : commune 5 · peu commune 10 · …".
std::string CostHint(const Core::GameConfig& config);

// One ingredient row of the workshop: "Commune · 1 pt · 2 dispo · variantes +0,05".
std::string IngredientRow(Core::Rarity rarity, const Core::GameConfig& config, int available);
// "Points : 3 / 5   ·   variantes ×1,2".
std::string Points(int points, int cost, double boost);
// "Chances : Shiny 2% · Foil 5% · …" over every base variant but the secret one.
std::string Chances(const Core::ZimbryGame& game, double boost);

// The crafted card's tag: "NOUVELLE", "NOUVELLE VARIANTE" or "FABRIQUÉE".
std::string CraftTag(const Core::PulledCard& pull);
// The line under the crafted card.
std::string CraftTitle(const Core::PulledCard& pull);
// The body of a completed series' popup: "« name »\n+2 paquets bonus".
std::string SeriesBody(const Core::SeriesDefinition& series);

}  // namespace ZimbryCards::App::AlchemyTexts
