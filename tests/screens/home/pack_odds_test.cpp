/*
 * Checks the French odds text that is built from a game configuration, from the whole default
 * description down to a single percentage. The configuration is the sole input: tests change its
 * slot odds or variant chances, then look for the resulting line between its neighbouring
 * headings. Searching with those surrounding line breaks also proves that nothing extra was
 * printed on the line.
 */
#include "screens/home/pack_odds.h"

#include <gtest/gtest.h>

#include <string>

namespace ZimbryCards::App {
namespace {

using Core::GameConfig;
using Core::Rarity;
using Core::Variant;

TEST(PackOdds, TheDefaultTuningReadsInFrenchWhateverTheDeviceCulture) {
    const std::string expected =
        "Chaque paquet contient 5 cartes.\n\n"
        "Les 4 premières :\nCommune 70 % · Peu commune 20 % · Rare 7 % · Épique 2,5 % · Légendaire 0,5 %\n\n"
        "La dernière, rare ou mieux :\nRare 80 % · Épique 16 % · Légendaire 4 %\n"
        "Après 29 paquets sans légendaire, le suivant en contient une à coup sûr.\n\n"
        "Variantes, pour chaque carte (elles peuvent se cumuler) :\n"
        "Shiny 2 % · Brillante 1 % · Holo 0,7 % · Irisée 0,5 % · Dorée 0,3 % · Dorée brillante 0,2 % · "
        "Dorée holo 0,15 % · Dorée irisée 0,1 % · Glitchée 0,05 %\n\n"
        "Paquet de planche, toutes les cartes de la même variante : 0,2 %";
    const Core::Culture device = Core::Culture::Current();
    // The invariant culture writes a decimal point and the French one a comma; both must give "2,5
    // %". The current culture is shared state, so it is saved before the loop and put back after
    // it.
    for (const Core::Culture* culture : {&Core::Culture::Invariant(), &Core::Culture::French()}) {
        Core::Culture::SetCurrent(*culture);
        EXPECT_EQ(PackOdds::Describe(GameConfig{}), expected) << culture->Name;
    }
    Core::Culture::SetCurrent(device);
}

TEST(PackOdds, RarityLinesKeepOnlyPositiveEntriesFromCommonUp) {
    struct Case {
        Core::RarityOdds odds;
        std::string line;
    };
    const Case cases[] = {
        {{{Rarity::Rare, 0.0015}}, "Rare 0,15 %"},
        {{{Rarity::Epic, 0.07}}, "Épique 7 %"},
        {{{Rarity::Legendary, 0.5}, {Rarity::Common, 0.5}}, "Commune 50 % · Légendaire 50 %"},
        {{{Rarity::Common, 0}, {Rarity::Uncommon, 1}}, "Peu commune 100 %"},
        {{{Rarity::Common, 0}, {Rarity::Rare, -0.1}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        GameConfig config;
        // The same odds go into both slots, so each row checks two places. When nothing is
        // positive, the heading stays and an empty line follows it.
        config.SlotOdds = c.odds;
        config.GuaranteedSlotOdds = c.odds;
        const std::string text = PackOdds::Describe(config);
        EXPECT_NE(text.find("Les 4 premières :\n" + c.line + "\n\n"), std::string::npos) << text;
        EXPECT_NE(text.find("rare ou mieux :\n" + c.line + "\nAprès"), std::string::npos) << text;
    }
}

TEST(PackOdds, VariantLineFollowsTheBadgeOrderAndSkipsZeros) {
    GameConfig config;
    // Listed out of order on purpose. The zero entry disappears, and so does the Shiny and Foil
    // pair, although its chance is 0.5.
    config.VariantChances = {{Variant::Glitched, 0.07}, {Variant::Shiny, 0}, {Variant::Foil, 0.0015},
                             {Variant::Shiny | Variant::Foil, 0.5}};
    const std::string text = PackOdds::Describe(config);
    EXPECT_NE(text.find("se cumuler) :\nBrillante 0,15 % · Glitchée 7 %\n\n"), std::string::npos) << text;
}

TEST(PackOdds, PercentagesRoundHalfAwayFromZeroOnTheDecimalValue) {
    struct Case {
        double p;
        const char* text;
    };
    const Case cases[] = {
        {0.0015, "0,15 %"},  {0.07, "7 %"},     {0.00125, "0,13 %"}, {0.00005, "0,01 %"},
        {0.000049, "0 %"},   {0.123456, "12,35 %"}, {1, "100 %"},       {0, "0 %"},
    };
    for (const Case& c : cases) EXPECT_EQ(PackOdds::Percent(c.p), c.text) << c.p;
}

}  // namespace
}  // namespace ZimbryCards::App
