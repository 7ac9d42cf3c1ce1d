/*
 * Feeds small JSON lots to CatalogJson and checks the catalogue they merge into, the rarity texts
 * it accepts and the exact French message for refused input. Card and Lot build the JSON text,
 * Load passes the lots on in order, and MessageOf turns an expected exception into its message.
 * Messages are compared whole, so a change of wording, of numbering or of which check comes first
 * shows up here.
 */
#include "formats/catalog_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_text.h"

namespace ZimbryCards::Core {
namespace {

using Testing::MessageOf;

// The arguments are pasted in without JSON escaping, so a quote or backslash in them would alter
// the document. A tab, as in Card("001", "\t") below, reaches the parser as a raw character.
std::string Card(const std::string& id, const std::string& family = "F", const std::string& rarity = "commune") {
    return R"({"id": ")" + id + R"(", "nom": "N)" + id + R"(", "famille": ")" + family + R"(", "rarete": ")" + rarity +
           R"("})";
}

// Both arguments are the inner text of an array, commas included, so a caller can splice in
// several items, a null or a malformed one.
std::string Lot(const std::string& cards, const std::string& series = "") {
    return R"({"cartes": [)" + cards + R"(], "series": [)" + series + "]}";
}

CardCatalog Load(std::vector<std::string> lots) { return CatalogJson::Load(lots); }

TEST(CatalogJson, MergesLotsInOrder) {
    // Cards and families keep the order in which they first appear across the lots: b1, a1, c3, d
    // and B, A. Series s1 in the first lot cites c3, which arrives only in the third, so
    // references can be checked only once all lots are read. The middle lot shows that null arrays
    // add nothing and that unknown members are ignored.
    const CardCatalog catalog = Load({
        Lot(Card("b1", "B") + "," + Card("a1", "A", "Rare"),
            R"({"id": "s1", "cartes": ["c3", "b1", "c3"], "nom": "S", "autre": 1})"),
        R"({"cartes": null, "series": null, "ignore": true})",
        Lot(Card("c3", "B", " LÉGENDAIRE ") + R"(, {"id": "d", "nom": "", "famille": "A", "rarete": "épique",
             "description": "desc"})",
            R"({"id": "s0", "cartes": ["d"], "nom": "T", "paquetsBonus": 0})"),
    });
    ASSERT_EQ(catalog.All().size(), 4u);
    EXPECT_EQ(catalog.All()[0].Id(), "b1");
    EXPECT_EQ(catalog.All()[1].Id(), "a1");
    EXPECT_EQ(catalog.All()[1].Rarity(), Rarity::Rare);
    // The text is " LÉGENDAIRE ": it is trimmed and lowercased, É included, before it is matched.
    EXPECT_EQ(catalog.All()[2].Rarity(), Rarity::Legendary);
    EXPECT_EQ(catalog.All()[2].Description(), "");
    // An empty name is accepted, unlike a blank id or family, which the error table below refuses.
    EXPECT_EQ(catalog.All()[3].Name(), "");
    EXPECT_EQ(catalog.All()[3].Description(), "desc");
    EXPECT_EQ(catalog.Families(), (std::vector<std::string>{"B", "A"}));
    ASSERT_EQ(catalog.Series().size(), 2u);
    // The repeated "c3" is dropped and its first position kept.
    EXPECT_EQ(catalog.Series()[0].CardIds(), (std::vector<std::string>{"c3", "b1"}));
    // s1 has no "paquetsBonus" and gets the default of 1. An explicit 0, as in s0, is kept and not
    // taken for a missing value.
    EXPECT_EQ(catalog.Series()[0].RewardPacks(), 1);
    EXPECT_EQ(catalog.Series()[1].RewardPacks(), 0);
}

TEST(CatalogJson, DescriptionIsOptional) {
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {R"(, "description": null)", ""},
                                                         {R"(, "description": "")", ""},
                                                         {R"(, "description": "Gaz")", "Gaz"}};
    // Each member text starts with its own comma because it is spliced in after the last mandatory
    // field.
    for (const auto& [member, description] : cases) {
        const CardCatalog catalog =
            Load({Lot(std::string(R"({"id": "001", "nom": "N", "famille": "F", "rarete": "rare")") + member + "}")});
        EXPECT_EQ(catalog.Get("001").Description(), description) << member;
    }
}

TEST(CatalogJson, RarityTexts) {
    // Matching trims, lowercases and then drops the accent: " ÉPIQUE " becomes "épique", then
    // "epique". The no-break space is trimmed like an ordinary one.
    const std::pair<const char*, Rarity> accepted[] = {
        {" ÉPIQUE ", Rarity::Epic},   {"Epique", Rarity::Epic},           {"èpique", Rarity::Epic},
        {"legendaire", Rarity::Legendary}, {"Peu Commune", Rarity::Uncommon}, {"\u00a0rare\t", Rarity::Rare},
    };
    for (const auto& [text, rarity] : accepted) {
        JsonObject card;
        card.Set("rarete", text);
        EXPECT_EQ(CatalogJson::ParseRarity(card), rarity) << text;
    }
    // Inner spaces are not collapsed, ê is not unaccented, and an e followed by a combining accent
    // is not composed. The second column is the text the message quotes, trimmed and lowercased
    // but with its accents: " MYTHIQUE " gives "mythique".
    const std::pair<const char*, const char*> refused[] = {
        {"peu  commune", "peu  commune"}, {"épiques", "épiques"}, {"êpique", "êpique"},
        {"e\u0301pique", "e\u0301pique"}, {" MYTHIQUE ", "mythique"}, {"", ""},
    };
    for (const auto& [text, normalised] : refused) {
        JsonObject card;
        card.Set("rarete", text);
        // The context becomes the place in brackets at the head of the message.
        card.SetContext("lot 1, carte x");
        EXPECT_EQ(MessageOf<FormatError>([&] { CatalogJson::ParseRarity(card); }),
                  std::string("JSON (lot 1, carte x) : rareté « ") + normalised +
                      " » inconnue. Attendu : commune, peu commune, rare, épique, légendaire.")
            << text;
    }
    // Only the lowercase é and è change. Lowercasing therefore has to come first, or "É" would
    // keep its accent and never match.
    EXPECT_EQ(CatalogJson::Unaccent("éèêÉe"), "eeêÉe");
}

TEST(CatalogJson, LotErrors) {
    struct Case {
        std::vector<std::string> lots;
        const char* message;
    };
    // The head of a message depends on the kind of error: "JSON (lot 1, carte 2) :" for a wrong
    // shape, "Lot 2 : JSON invalide ligne 2 :" for bad syntax, "Lot 1, série s :" for a refused
    // definition. Lots, cards and series are counted from 1. An item is named by its id once a
    // usable one is read and by its position until then: a card without a family is "carte 017",
    // one without an id or with a blank one is "carte 2". An unknown card is reported under the
    // lot of the series that cites it, even when more lots follow.
    const Case cases[] = {
        {{"{}", R"({"cartes": []})"}, "Le catalogue ne peut pas être vide."},
        {{Lot(Card("001")), Lot(Card("002") + "," + Card("001"))}, "Lot 2 : Identifiant en double : 001"},
        {{Lot(Card("001"), R"({"id": "s", "cartes": ["001"], "nom": "S"}, {"id": "s", "cartes": ["001"], "nom": "S"})")},
         "Lot 1 : Identifiant de série en double : s"},
        {{Lot(Card("001"), R"({"id": "s", "cartes": ["002"], "nom": "S"})")}, "Lot 1 : La série s cite une carte inconnue : 002"},
        {{Lot(Card("001")), Lot(Card("002"), R"({"id": "s", "cartes": ["001", "003"], "nom": "S"})"), Lot(Card("004"))},
         "Lot 2 : La série s cite une carte inconnue : 003"},
        {{"[]"}, "JSON (lot 1) : un objet { … } était attendu à la racine."},
        {{Lot(Card("001")), "{\"cartes\": []"}, "Lot 2 : JSON invalide ligne 1 : « } » attendu."},
        {{Lot(Card("001")), "{\n\"cartes\": [,]}"}, "Lot 2 : JSON invalide ligne 2 : caractère inattendu « , »."},
        {{Lot(Card("001")), R"({"cartes": ["x"]})"}, "JSON (lot 2, carte 1) : un objet { … } était attendu."},
        {{Lot(Card("001") + ", null")}, "JSON (lot 1, carte 2) : un objet { … } était attendu."},
        {{Lot(Card("001"), R"(3)")}, "JSON (lot 1, série 1) : un objet { … } était attendu."},
        {{R"({"cartes": {}})"}, "JSON (lot 1) : champ « cartes » tableau manquant ou invalide."},
        {{R"({"cartes": [{"id": 17}]})"}, "JSON (lot 1, carte 1) : champ « id » texte manquant ou invalide."},
        {{Lot(Card("001")), Lot(Card("002") + R"(, {"nom": "n"})")},
         "JSON (lot 2, carte 2) : champ « id » texte manquant ou invalide."},
        {{Lot(Card("001")), Lot(R"({"id": "017", "nom": "n", "rarete": "rare"})")},
         "JSON (lot 2, carte 017) : champ « famille » texte manquant ou invalide."},
        {{Lot(R"({"id": "017", "famille": "F", "rarete": "rare"})")},
         "JSON (lot 1, carte 017) : champ « nom » texte manquant ou invalide."},
        {{Lot(R"({"id": "017", "nom": "n", "famille": "F", "rarete": 2})")},
         "JSON (lot 1, carte 017) : champ « rarete » texte manquant ou invalide."},
        {{Lot(R"({"id": "017", "nom": "n", "famille": "F", "rarete": "rare", "description": 1})")},
         "JSON (lot 1, carte 017) : champ « description » texte manquant ou invalide."},
        {{Lot(Card("001", "F", "commun"))},
         "JSON (lot 1, carte 001) : rareté « commun » inconnue. Attendu : commune, peu commune, rare, épique, légendaire."},
        {{Lot(Card("001"), R"({"id": "s", "cartes": ["001", 2], "nom": "S"})")},
         "JSON (lot 1, série s) : les cartes d'une série sont des identifiants entre guillemets."},
        {{Lot(Card("001"), R"({"cartes": ["001"], "nom": "S"})")},
         "JSON (lot 1, série 1) : champ « id » texte manquant ou invalide."},
        {{Lot(Card("001"), R"({"id": "s", "nom": "S"})")},
         "JSON (lot 1, série s) : champ « cartes » tableau manquant ou invalide."},
        {{Lot(Card("001"), R"({"id": "s", "cartes": ["001"]})")},
         "JSON (lot 1, série s) : champ « nom » texte manquant ou invalide."},
        {{Lot(Card("001"), R"({"id": "s", "cartes": ["001"], "nom": "S", "paquetsBonus": 1.5})")},
         "JSON (lot 1, série s) : champ « paquetsBonus » entier manquant ou invalide."},
        {{Lot(Card("001"), R"({"id": "s", "cartes": [], "nom": "S"})")}, "Lot 1, série s : La série s ne contient aucune carte."},
        {{Lot(Card("001")), Lot(Card("002") + "," + Card(" "))}, "Lot 2, carte 2 : L'identifiant est obligatoire."},
        {{Lot(Card("001", "\t"))}, "Lot 1, carte 001 : La famille est obligatoire."},
        {{Lot(Card("001"), R"({"id": "s", "cartes": ["001"], "nom": "S"}, {"id": "", "cartes": ["001"], "nom": "S"})")},
         "Lot 1, série 2 : L'identifiant de série est obligatoire."},
        {{Lot(Card("001"), R"({"id": "s", "cartes": ["001"], "nom": "S", "paquetsBonus": -1})")},
         "Lot 1, série s : Specified argument was out of the range of valid values."},
    };
    // When nothing is thrown MessageOf returns "(no error)", which matches no row, so input
    // accepted by mistake fails too.
    for (const Case& c : cases) EXPECT_EQ(MessageOf([&] { Load(c.lots); }), c.message) << c.lots.back();
}

TEST(CatalogJson, ErrorKindsLetTheCallerFallBack) {
    // Definition errors are argument errors; a negative reward is an out-of-range one naming the parameter.
    try {
        Load({Lot(Card("001"), R"({"id": "s", "cartes": ["001"], "nom": "S", "paquetsBonus": -1})")});
        // Reached only if Load did not throw; FAIL records the failure and leaves the test.
        FAIL();
    } catch (const OutOfRangeError& e) {
        // The message for a negative reward says only that some value is out of range, so the
        // parameter name is what tells a caller which one.
        EXPECT_EQ(e.param, "rewardPacks");
    }
    EXPECT_THROW(Load({Lot(Card("001")), Lot(Card("001"))}), InvalidArgumentError);
    EXPECT_THROW(Load({"{"}), FormatError);
    // An empty list of lots is an argument error rather than a format error: there is no text to
    // be malformed.
    EXPECT_THROW(Load({}), InvalidArgumentError);
}

}  // namespace
}  // namespace ZimbryCards::Core
