/*
 * Checks the card data the game is built on: the text and bit rules of variants, the lookups of a
 * catalog, the errors raised while building one, and the equality of card looks. The catalog hands
 * out pointers and references to definitions it owns, so several tests compare addresses as well
 * as values. The error tests also fix which fault is reported when an input has several.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "core/base/errors.h"
#include "core/card_look.h"
#include "core/catalog.h"
#include "core/variant.h"
#include "support/test_catalog.h"

using namespace ZimbryCards::Core;
using ZimbryCards::Testing::MakeCatalog;

TEST(Variants, TextForm) {
    // Names follow bit order: 137 is 128 + 8 + 1, so Shiny, Glitched, IridescentGold. One bit
    // without a name turns the whole value into a number, which is why 513 gives "513" and not
    // "Shiny, 512".
    const std::pair<int32_t, const char*> cases[] = {
        {0, "Normal"}, {1, "Shiny"}, {3, "Shiny, Foil"}, {137, "Shiny, Glitched, IridescentGold"},
        {511, "Shiny, Foil, Golden, Glitched, Iridescent, HoloGold, Holo, IridescentGold, GoldFoil"},
        {512, "512"},  {513, "513"}, {-1, "-1"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToString(static_cast<Variant>(value)), text);
    EXPECT_EQ(ToString(Rarity::Epic), "Epic");
    EXPECT_EQ(ToString(static_cast<Rarity>(9)), "9");
    EXPECT_EQ(ToString(MiniGame::AuraBattle), "AuraBattle");
}

TEST(Variants, SplitFollowsBadgeOrderAndHasNeedsEveryBit) {
    using V = Variant;
    // Badge order is not bit order: Glitched has the lower bit, 8 against 128, yet comes after
    // IridescentGold.
    EXPECT_EQ(Variants::Split(V::Shiny | V::Glitched | V::IridescentGold),
              (std::vector<V>{V::Shiny, V::IridescentGold, V::Glitched}));
    EXPECT_TRUE(Variants::Split(V::Normal).empty());
    // Unlike ToString, Split drops the unnamed bit 512 and keeps the known ones.
    EXPECT_EQ(Variants::Split(static_cast<V>(512 | 64 | 2)), (std::vector<V>{V::Foil, V::Holo}));
    EXPECT_EQ(Variants::Split(static_cast<V>(511)).size(), 9u);

    EXPECT_TRUE(Variants::Has(V::Shiny | V::Foil, V::Shiny));
    EXPECT_FALSE(Variants::Has(V::Shiny, V::Shiny | V::Foil));
    // Normal is zero, so a plain mask test would find it in every value. Has must treat it apart
    // and answer false.
    EXPECT_FALSE(Variants::Has(V::Shiny, V::Normal));
    EXPECT_FALSE(Variants::Has(V::Normal, V::Normal));
    EXPECT_TRUE(Variants::IsSecret(V::Glitched));
    // IsSecret wants Glitched alone; adding Shiny makes the look an ordinary one.
    EXPECT_FALSE(Variants::IsSecret(V::Glitched | V::Shiny));
    EXPECT_EQ(Variants::VisibleBadges.size(), 8u);
    EXPECT_EQ(Variants::VisibleBadges.back(), V::IridescentGold);
}

TEST(Catalog, IndexesKeepCatalogOrder) {
    const CardCatalog catalog = MakeCatalog({{"b1", Rarity::Rare, "B"}, {"a1", Rarity::Common, "A"},
                                             {"b2", Rarity::Common, "B"}, {"b3", Rarity::Rare, "B"}});
    // Families are listed by first appearance, not alphabetically.
    EXPECT_EQ(catalog.Families(), (std::vector<std::string>{"B", "A"}));
    ASSERT_EQ(catalog.ByFamily("B").size(), 3u);
    EXPECT_EQ(catalog.ByFamily("B")[1]->Id(), "b2");
    EXPECT_TRUE(catalog.ByFamily("b").empty());  // ordinal, case-sensitive
    ASSERT_EQ(catalog.ByRarity(Rarity::Rare).size(), 2u);
    EXPECT_EQ(catalog.ByRarity(Rarity::Rare)[1]->Id(), "b3");
    EXPECT_TRUE(catalog.ByRarity(Rarity::Legendary).empty());
    EXPECT_FALSE(catalog.HasRarity(Rarity::Legendary));
    // Same address, not an equal copy: callers may keep the reference while the catalog lives.
    EXPECT_EQ(&catalog.Get("a1"), &catalog.All()[1]);
    EXPECT_EQ(catalog.TryGet("A1"), nullptr);
    try {
        catalog.Get("zz");
        FAIL();
    } catch (const KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Carte inconnue : zz");
    }
    EXPECT_EQ(catalog.All()[0].ToString(), "b1 Nom b1 (Rare, B)");
}

TEST(Catalog, DefinitionsSurviveAMove) {
    CardCatalog first = MakeCatalog({{"x", Rarity::Common}});
    const CardDefinition* card = &first.Get("x");
    CardCatalog moved = std::move(first);
    // The indexes point into the card storage, so a move has to carry that storage along.
    // Relocating the cards would leave both the index and the caller's pointer dangling.
    EXPECT_EQ(&moved.Get("x"), card);
    EXPECT_EQ(moved.ByRarity(Rarity::Common)[0], card);
}

TEST(Catalog, ConstructionErrorsInOrder) {
    auto card = [](const char* id, const char* family = "F") { return CardDefinition(id, "", family, Rarity::Common, ""); };
    struct Case {
        std::function<void()> build;
        const char* message;
        const char* param;
    };
    // Construction is deferred in lambdas so that it throws inside the loop's try. Several rows
    // hold more than one fault to fix the order: a, b, a, b names a, the first id to repeat, and a
    // repeated series id wins over its unknown card zz. Blank ids include the Unicode spaces
    // U+00A0 and U+3000.
    const Case cases[] = {
        {[] { CardCatalog({}); }, "Le catalogue ne peut pas être vide.", "cards"},
        {[&] { CardCatalog({card("a"), card("b"), card("a"), card("b")}); }, "Identifiant en double : a", "cards"},
        {[&] {
             CardCatalog({card("a")}, {SeriesDefinition("s", "", {"a"}, 1), SeriesDefinition("s", "", {"zz"}, 1)});
         },
         "Identifiant de série en double : s", "series"},
        {[&] { CardCatalog({card("a")}, {SeriesDefinition("s", "", {"a", "x", "y"}, 1)}); },
         "La série s cite une carte inconnue : x", "series"},
        {[&] { card(""); }, "L'identifiant est obligatoire.", "id"},
        {[&] { card(" \u00A0", ""); }, "L'identifiant est obligatoire.", "id"},
        {[&] { card("a", "\t"); }, "La famille est obligatoire.", "family"},
        {[] { SeriesDefinition("\u3000", "", {}, -1); }, "L'identifiant de série est obligatoire.", "id"},
        {[] { SeriesDefinition("s", "", {}, 0); }, "La série s ne contient aucune carte.", "cardIds"},
    };
    for (const auto& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const OutOfRangeError&) {
            ADD_FAILURE() << "out of range instead of " << c.message;
        } catch (const InvalidArgumentError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.param, c.param);
        }
    }
    try {
        // Both the reward and the empty card list are wrong here. The reward is reported, so it is
        // checked after the id and before the cards.
        SeriesDefinition("s", "", {}, -1);
        FAIL();
    } catch (const OutOfRangeError& e) {
        EXPECT_EQ(e.param, "rewardPacks");
    }
}

TEST(Catalog, SeriesDropRepeatedCards) {
    // The first occurrence of each id keeps its place, and the text counts what remains, two cards
    // out of four.
    const SeriesDefinition s("s", "Série", {"b", "a", "b", "a"}, 2);
    EXPECT_EQ(s.CardIds(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(s.ToString(), "s Série (2 cartes)");
    EXPECT_EQ(SeriesDefinition("t", "", {"x", "x"}, 0).CardIds().size(), 1u);
}

TEST(CardLook, EqualityIgnoresCopies) {
    // The third argument is the number of copies. It decides Unlocked but is left out of equality,
    // hash and text.
    const CardLook a("001", Variant::Shiny, 3);
    const CardLook b("001", Variant::Shiny, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(std::hash<CardLook>()(a), std::hash<CardLook>()(b));
    EXPECT_FALSE(a == CardLook("001", Variant::Foil, 3));
    EXPECT_FALSE(a == CardLook("002", Variant::Shiny, 3));
    EXPECT_TRUE(a.Unlocked());
    EXPECT_FALSE(b.Unlocked());
    EXPECT_EQ(CardLook("001", Variant::Shiny | Variant::Foil, 1).ToString(), "001 Shiny, Foil");
    // Equal looks must hash alike, or this set would hold both.
    const std::unordered_set<CardLook> set{a, b};
    EXPECT_EQ(set.size(), 1u);
}
