/*
 * Builds a complete card catalog from constant tables, without reading any file. Create first
 * generates the cards family by family, then walks those finished cards once per series to collect
 * card ids. The tables are linked by text alone: a series finds its cards through the exact family
 * string, and a description is found through the exact card name. A string changed in one table
 * therefore has to change in the other too.
 */
#include "formats/sample_catalog.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/format.h"

namespace ZimbryCards::Core {

namespace {

// The list may be shorter than the family: later cards are named after the family and their
// position. Brainrot has 3 names, so its fourth card is "Brainrot n°4".
struct FamilyNames {
    std::string_view family;
    std::vector<std::string_view> names;  // the names of its first cards, in order
};

const std::array<FamilyNames, 5>& Families() {
    static const std::array<FamilyNames, 5> families{{
        {"Mots enfantins",
         {"Prout", "Caca", "Pipi", "Zizi", "Crotte de nez", "Bobo", "Beurk", "Popo", "Miam-miam", "Dodo"}},
        {"Expressions cultes",
         {"Avoir le seum", "Ça part en cacahuète", "Les carottes sont cuites", "Mettre un vent"}},
        {"Brainrot", {"Quoicoubeh", "Wesh", "La flemme"}},
        {"Culture YouTube et internet",
         {"Le pouce bleu", "La miniature à flèche rouge", "Le placement de produit", "Abonnez-vous"}},
        {"Aura farming", {"Le regard au loin", "La sortie de voiture au ralenti", "Le col relevé"}},
    }};
    return families;
}

struct KnownDescription {
    std::string_view name;
    std::string_view description;
};

constexpr std::array<KnownDescription, 1> KnownDescriptions{{
    {"Prout", "Le plus humble des membres de la famille gazeuse. Souvent nié, rarement oublié."},
}};

struct RarityCount {
    Rarity rarity;
    int count;
};

// Create walks these rows in order, so the listed names go to the lowest rarities first. At scale
// 1 the ten names of the first family cover its 8 commons and 2 of its uncommons.
constexpr std::array<RarityCount, 5> PerFamily{{
    {Rarity::Common, 8},
    {Rarity::Uncommon, 6},
    {Rarity::Rare, 3},
    {Rarity::Epic, 2},
    {Rarity::Legendary, 1},
}};

struct SampleSeries {
    std::string_view id;
    std::string_view name;
    std::string_view family;
    int take;               // the family's first cards taken
    bool addFirstLegendary;
    int bonusPacks;
};

constexpr std::array<SampleSeries, 5> Series{{
    {"cour-de-recre", "Les classiques de la cour de récré", "Mots enfantins", 4, false, 1},
    {"repas-de-famille", "Les expressions du repas de famille", "Expressions cultes", 4, false, 1},
    {"brainrot-de-base", "Le brainrot de base", "Brainrot", 3, false, 1},
    {"starter-pack-youtube", "Le starter pack du vidéaste", "Culture YouTube et internet", 4, false, 1},
    {"aura-maximale", "L'aura maximale", "Aura farming", 3, true, 2},
}};

std::string DescriptionOf(std::string_view name) {
    for (const KnownDescription& d : KnownDescriptions)
        if (d.name == name) return std::string(d.description);
    return {};
}

}  // namespace

CardCatalog SampleCatalog::Create(int scale) {
    std::vector<CardDefinition> cards;
    // Runs on across families, so ids stay unique: at scale 1 the second family starts at 021.
    int k = 1;
    for (const FamilyNames& family : Families()) {
        size_t i = 0;
        for (const RarityCount& rc : PerFamily) {
            const int n = scale * rc.count;
            for (int c = 0; c < n; ++c, ++k, ++i) {
                std::string name = i < family.names.size()
                                       ? std::string(family.names[i])
                                       : FormatIn(Culture::Invariant(), "{0} n°{1}", family.family, i + 1);
                // Looked up before the name is moved into the card below.
                std::string description = DescriptionOf(name);
                cards.emplace_back(FormatIn(Culture::Invariant(), "{0:000}", k), std::move(name),
                                   std::string(family.family), rc.rarity, std::move(description));
            }
        }
    }

    // No card: the catalog's own refusal, before any series could complain of being empty.
    if (cards.empty()) return CardCatalog(std::move(cards));

    std::vector<SeriesDefinition> series;
    for (const SampleSeries& row : Series) {
        std::vector<std::string> ids;
        // Points into cards, which must not grow or be moved until the series are built.
        const CardDefinition* firstLegendary = nullptr;
        for (const CardDefinition& card : cards) {
            if (card.Family() != row.family) continue;
            // Past the take limit the loop goes on, since the first legendary comes after all
            // lower rarities. At scale 1 the last series gets 081, 082, 083 and then 100.
            if (static_cast<int>(ids.size()) < row.take) ids.push_back(card.Id());
            if (firstLegendary == nullptr && card.Rarity() == Rarity::Legendary) firstLegendary = &card;
        }
        if (row.addFirstLegendary && firstLegendary != nullptr) ids.push_back(firstLegendary->Id());
        series.emplace_back(std::string(row.id), std::string(row.name), ids, row.bonusPacks);
    }
    return CardCatalog(std::move(cards), std::move(series));
}

}  // namespace ZimbryCards::Core
