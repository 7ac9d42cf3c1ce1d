/*
 * Checks the catalogue built by SampleCatalog::Create: card ids, families, rarities, names and
 * series at scale 1, then how they move at other scales. Ids are consecutive numbers that run
 * through the families in order and, inside a family, through the rarities from Common to
 * Legendary. The expected ids of the series and of the named cards follow from that numbering.
 */
#include "formats/sample_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/errors.h"

namespace ZimbryCards::Core {
namespace {

std::vector<std::string> Ids(const std::vector<const CardDefinition*>& cards) {
    std::vector<std::string> ids;
    for (const CardDefinition* c : cards) ids.push_back(c->Id());
    return ids;
}

// Pads to three digits: 7 gives "007" and 1000 stays "1000". The size test is needed because 3 -
// s.size() is unsigned and would wrap to a huge count for four digits.
std::string Id(int k) {
    std::string s = std::to_string(k);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

TEST(SampleCatalog, ScaleOneTable) {
    const CardCatalog catalog = SampleCatalog::Create(1);
    const std::vector<std::string> families{"Mots enfantins", "Expressions cultes", "Brainrot",
                                            "Culture YouTube et internet", "Aura farming"};
    ASSERT_EQ(catalog.All().size(), 100u);
    EXPECT_EQ(catalog.Families(), families);
    // Per family: 8 Common, 6 Uncommon, 3 Rare, 2 Epic, 1 Legendary, ids in one run.
    const Rarity ranks[] = {Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Epic, Rarity::Legendary};
    // These add up to 20 cards per family, so five families make the 100 cards.
    const int counts[] = {8, 6, 3, 2, 1};
    // Never reset between families, so k - 1 is also the card's index in All().
    int k = 1;
    for (const std::string& family : families) {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < counts[r]; ++c, ++k) {
                const CardDefinition& card = catalog.All()[static_cast<size_t>(k - 1)];
                EXPECT_EQ(card.Id(), Id(k));
                EXPECT_EQ(card.Family(), family);
                EXPECT_EQ(card.Rarity(), ranks[r]) << card.Id();
                // Only card 001 has a description.
                EXPECT_EQ(card.Description().empty(), k != 1) << card.Id();
            }
    }
    // Cards without a name of their own get the family name and their rank in that family: 025 is
    // 25 - 20 = 5, hence n°5.
    const std::pair<const char*, const char*> names[] = {
        {"001", "Prout"},
        {"005", "Crotte de nez"},
        {"009", "Miam-miam"},
        {"010", "Dodo"},
        {"011", "Mots enfantins n°11"},
        {"022", "Ça part en cacahuète"},
        {"025", "Expressions cultes n°5"},
        {"043", "La flemme"},
        {"062", "La miniature à flèche rouge"},
        {"065", "Culture YouTube et internet n°5"},
        {"083", "Le col relevé"},
        {"100", "Aura farming n°20"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(catalog.Get(id).Name(), name);
    EXPECT_EQ(catalog.Get("001").Description(),
              "Le plus humble des membres de la famille gazeuse. Souvent nié, rarement oublié.");
    EXPECT_EQ(catalog.Get("100").Rarity(), Rarity::Legendary);

    struct SeriesRow {
        const char* id;
        const char* name;
        std::vector<std::string> cards;
        int packs;
    };
    const SeriesRow series[] = {
        {"cour-de-recre", "Les classiques de la cour de récré", {"001", "002", "003", "004"}, 1},
        {"repas-de-famille", "Les expressions du repas de famille", {"021", "022", "023", "024"}, 1},
        {"brainrot-de-base", "Le brainrot de base", {"041", "042", "043"}, 1},
        {"starter-pack-youtube", "Le starter pack du vidéaste", {"061", "062", "063", "064"}, 1},
        {"aura-maximale", "L'aura maximale", {"081", "082", "083", "100"}, 2},
    };
    // The loop below indexes five series, so a shorter list has to stop the test here.
    ASSERT_EQ(catalog.Series().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const SeriesDefinition& s = catalog.Series()[i];
        EXPECT_EQ(s.Id(), series[i].id);
        EXPECT_EQ(s.Name(), series[i].name);
        EXPECT_EQ(s.CardIds(), series[i].cards);
        EXPECT_EQ(s.RewardPacks(), series[i].packs);
    }
}

TEST(SampleCatalog, OtherScales) {
    const CardCatalog twice = SampleCatalog::Create(2);
    ASSERT_EQ(twice.All().size(), 200u);
    EXPECT_EQ(twice.All().back().Id(), "200");
    // Each family now has 16 Commons among 40 cards, so the seventeenth Common opens the second
    // family at 041.
    const auto commons = twice.ByRarity(Rarity::Common);
    EXPECT_EQ(commons[0]->Id(), "001");
    EXPECT_EQ(commons[15]->Id(), "016");
    EXPECT_EQ(commons[16]->Id(), "041");
    EXPECT_EQ(twice.Get("010").Name(), "Dodo");
    EXPECT_EQ(twice.Get("011").Name(), "Mots enfantins n°11");
    EXPECT_EQ(twice.Get("040").Name(), "Mots enfantins n°40");
    // The fifth family starts at 4 * 40 + 1 = 161. Its two Legendary cards are 199 and 200, and
    // the series takes the first.
    EXPECT_EQ(twice.Series()[4].CardIds(), (std::vector<std::string>{"161", "162", "163", "199"}));
    EXPECT_EQ(Ids(twice.ByFamily("Aura farming")).size(), 40u);

    const CardCatalog large = SampleCatalog::Create(60);
    EXPECT_EQ(large.All().size(), 6000u);
    // Ids grow to four digits past 999 and are not cut.
    EXPECT_EQ(large.All()[999].Id(), "1000");

    for (int scale : {0, -1}) {
        try {
            SampleCatalog::Create(scale);
            ADD_FAILURE() << scale;
        } catch (const InvalidArgumentError& e) {
            EXPECT_STREQ(e.what(), "Le catalogue ne peut pas être vide.");
        }
    }
}

}  // namespace
}  // namespace ZimbryCards::Core
