/*
 * Checks the badges that the game works out from a catalog and a player's state: which ones exist,
 * their order, their goals, and when they count as earned. Engine bundles a game with a new
 * player; a test edits that player's collection, claimed series or pack count directly and then
 * asks for the badges. Find requests the whole list again on each call, so it reflects edits made
 * just before it.
 */
#include <gtest/gtest.h>

#include "core/badges.h"
#include "core/base/format.h"
#include "core/zimbry_game.h"
#include "support/scripted_random.h"
#include "support/settable_clock.h"
#include "support/test_catalog.h"

using namespace ZimbryCards::Core;
using ZimbryCards::Testing::MakeCatalog;
using ZimbryCards::Testing::ScriptedRandom;
using ZimbryCards::Testing::SettableClock;

namespace {

// `count` Common cards "001"... in one family, with an optional Epic and Legendary at the end.
CardCatalog Numbered(int count, bool epic = true, bool legendary = true) {
    std::vector<CardDefinition> cards;
    for (int i = 1; i <= count; ++i) {
        Rarity r = Rarity::Common;
        // The Epic stays second to last even without a Legendary: Numbered(5, true, false) makes
        // 004 Epic and 005 Common.
        if (epic && i == count - 1) r = Rarity::Epic;
        if (legendary && i == count) r = Rarity::Legendary;
        cards.emplace_back(Format("{0:000}", i), "", "F", r, "");
    }
    return CardCatalog(std::move(cards));
}

// The order of the members matters, because C++ initializes them as declared: the config, random
// source and clock must exist before the game that receives them, and the game before the player
// it creates. Each test keeps its catalog in a local declared before the engine, so the catalog
// outlives it.
struct Engine {
    explicit Engine(const CardCatalog& catalog) : game(catalog, config, random, clock), player(game.NewPlayer()) {}
    GameConfig config;
    ScriptedRandom random;
    SettableClock clock;
    ZimbryGame game;
    PlayerState player;

    Badge Find(const std::string& id) const {
        for (const Badge& b : game.Badges(player))
            if (b.Id() == id) return b;
        ADD_FAILURE() << "no badge " << id;
        return Badge(BadgeKind::Series, id, 0, 1);
    }
};

TEST(Badge, CapsProgressAndKnowsItsSecretKinds) {
    // Progress of 37 towards a goal of 10 is reported as 10, so a badge does not show more than
    // its goal.
    const Badge b(BadgeKind::VariantTier, "variante:Shiny:10", 37, 10, "", Variant::Shiny);
    EXPECT_EQ(b.Progress(), 10);
    EXPECT_TRUE(b.Earned());
    EXPECT_EQ(b.Rarity(), Rarity::Common);
    EXPECT_FALSE(Badge(BadgeKind::Series, "serie:x", 2, 3).Earned());
    const std::pair<BadgeKind, bool> kinds[] = {
        {BadgeKind::Series, false},       {BadgeKind::Family, false},       {BadgeKind::VariantTier, false},
        {BadgeKind::FirstOfRarity, false}, {BadgeKind::AllOfRarity, false}, {BadgeKind::FirstGlitched, true},
        {BadgeKind::SheetPack, true},     {BadgeKind::UltimateCard, true}};
    for (const auto& [kind, secret] : kinds) EXPECT_EQ(Badge(kind, "x", 0, 1).Secret(), secret) << ToString(kind);
    // A value without a name prints as its number.
    EXPECT_EQ(ToString(static_cast<BadgeKind>(9)), "9");
}

TEST(BadgeBook, VariantTiersFollowTheCatalogSize) {
    // A tier of 10 or 50 exists only when the catalog holds more cards than that. With exactly 10
    // cards the full set already asks for 10, so a second badge with the same goal would be
    // redundant; with 11 both appear.
    const struct {
        int cards;
        std::vector<std::pair<std::string, int>> shinyTiers;
    } cases[] = {
        {30, {{"variante:Shiny:10", 10}, {"variante:Shiny:toutes", 30}}},
        {10, {{"variante:Shiny:toutes", 10}}},
        {3, {{"variante:Shiny:toutes", 3}}},
        {11, {{"variante:Shiny:10", 10}, {"variante:Shiny:toutes", 11}}},
        {50, {{"variante:Shiny:10", 10}, {"variante:Shiny:toutes", 50}}},
        {51, {{"variante:Shiny:10", 10}, {"variante:Shiny:50", 50}, {"variante:Shiny:toutes", 51}}},
    };
    for (const auto& c : cases) {
        const CardCatalog catalog = Numbered(c.cards);
        const Engine e(catalog);
        std::vector<std::pair<std::string, int>> shiny;
        size_t variantBadges = 0;
        for (const Badge& b : e.game.Badges(e.player)) {
            if (b.Kind() != BadgeKind::VariantTier) continue;
            ++variantBadges;
            // Glitched has no tiers; it is covered by a secret badge instead.
            EXPECT_NE(b.Variant(), Variant::Glitched);
            if (b.Variant() == Variant::Shiny) shiny.emplace_back(b.Id(), b.Goal());
        }
        EXPECT_EQ(shiny, c.shinyTiers) << c.cards;
        // The eight other variants have the same tiers as shiny, so the total is a multiple of
        // eight.
        EXPECT_EQ(variantBadges, 8 * c.shinyTiers.size());
    }
}

TEST(BadgeBook, RarityBadgesExistOnlyForRaritiesInTheCatalog) {
    // Epic has a badge for the first card but none for the full set, while Legendary has both. The
    // lower rarities have neither, which the last case shows with its empty list.
    const struct {
        bool epic, legendary;
        std::vector<std::string> ids;
    } cases[] = {
        {true, true, {"premiere:Epic", "premiere:Legendary", "toutes:Legendary"}},
        {false, true, {"premiere:Legendary", "toutes:Legendary"}},
        {true, false, {"premiere:Epic"}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        const CardCatalog catalog = Numbered(5, c.epic, c.legendary);
        const Engine e(catalog);
        std::vector<std::string> ids;
        for (const Badge& b : e.game.Badges(e.player))
            if (b.Kind() == BadgeKind::FirstOfRarity || b.Kind() == BadgeKind::AllOfRarity) ids.push_back(b.Id());
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(BadgeBook, ASampleSizedCatalogGivesFortyBadgesInOrderAndANewPlayerHasNone) {
    // Five families of twenty cards (8 Common, 6 Uncommon, 3 Rare, 2 Epic, 1 Legendary), a series each.
    std::vector<CardDefinition> cards;
    std::vector<SeriesDefinition> series;
    const std::pair<Rarity, int> perFamily[] = {
        {Rarity::Common, 8}, {Rarity::Uncommon, 6}, {Rarity::Rare, 3}, {Rarity::Epic, 2}, {Rarity::Legendary, 1}};
    // Runs on across the families, so the ids go from 001 to 100 without repeating.
    int k = 0;
    for (int f = 0; f < 5; ++f) {
        const std::string family = Format("Famille {0}", f);
        std::vector<std::string> ids;
        for (const auto& [rarity, n] : perFamily)
            for (int i = 0; i < n; ++i) {
                cards.emplace_back(Format("{0:000}", ++k), "", family, rarity, "");
                // A series takes the first three cards of its family, hence the goal of 3 below.
                if (ids.size() < 3) ids.push_back(cards.back().Id());
            }
        series.emplace_back(Format("s{0}", f), Format("Série {0}", f), ids, 1);
    }
    const CardCatalog catalog(std::move(cards), std::move(series));
    const Engine e(catalog);
    const std::vector<Badge> badges = e.game.Badges(e.player);
    // Five series, five families, 24 variant tiers (eight variants with three tiers), three rarity
    // badges and three secret ones.
    ASSERT_EQ(badges.size(), 40u);
    EXPECT_EQ(badges[0].Id(), "serie:s0");
    EXPECT_EQ(badges[0].Subject(), "Série 0");
    EXPECT_EQ(badges[0].Goal(), 3);
    EXPECT_EQ(badges[5].Id(), "famille:Famille 0");
    EXPECT_EQ(badges[5].Subject(), "Famille 0");
    EXPECT_EQ(badges[5].Goal(), 20);
    const char* variantIds[] = {"variante:Shiny:10", "variante:Shiny:50", "variante:Shiny:toutes",
                                "variante:Foil:10"};
    // The tiers of one variant stand together before the next variant begins.
    for (size_t i = 0; i < std::size(variantIds); ++i) EXPECT_EQ(badges[10 + i].Id(), variantIds[i]);
    // The variant badges fill positions 10 to 33, so this is the last of them.
    EXPECT_EQ(badges[33].Id(), "variante:IridescentGold:toutes");
    EXPECT_EQ(badges[33].Goal(), 100);
    EXPECT_EQ(badges[33].Variant(), Variant::IridescentGold);
    const std::vector<std::string> tail{"premiere:Epic",   "premiere:Legendary", "toutes:Legendary",
                                        "secret:glitchee", "secret:planche",     "secret:ultime"};
    for (size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(badges[34 + i].Id(), tail[i]);
    EXPECT_EQ(badges[34].Rarity(), Rarity::Epic);
    // One Legendary in each of the five families.
    EXPECT_EQ(badges[36].Goal(), 5);
    EXPECT_EQ(badges[37].Variant(), Variant::Glitched);
    EXPECT_EQ(badges[39].Variant(), BadgeBook::Ultimate);
    EXPECT_EQ(badges[39].Rarity(), Rarity::Legendary);
    for (const Badge& b : badges) {
        EXPECT_EQ(b.Progress(), 0) << b.Id();
        EXPECT_FALSE(b.Earned()) << b.Id();
        EXPECT_EQ(b.Secret(), b.Id().starts_with("secret:")) << b.Id();
    }
}

TEST(BadgeBook, SeriesAreEarnedWhenClaimedOrWhenEveryCardIsOwned) {
    const CardCatalog catalog = MakeCatalog({{"a", Rarity::Common}, {"b", Rarity::Common}, {"c", Rarity::Rare}},
                                            {SeriesDefinition("claimed", "Un", {"a", "b", "c"}, 1),
                                             SeriesDefinition("owned", "Deux", {"a", "c"}, 1),
                                             SeriesDefinition("partial", "Trois", {"b", "c"}, 1)});
    Engine e(catalog);
    // Claiming is recorded on the player apart from the cards. Card b is not owned below, yet the
    // claimed series reports 3 out of 3.
    e.player.CompletedSeries().insert("claimed");
    e.player.Collection().Add("a", Variant::Normal, 1);
    // A shiny copy counts as owning the card, so the series of a and c is complete without having
    // been claimed.
    e.player.Collection().Add("c", Variant::Shiny, 1);
    EXPECT_EQ(e.Find("serie:claimed").Progress(), 3);
    EXPECT_TRUE(e.Find("serie:claimed").Earned());
    EXPECT_TRUE(e.Find("serie:owned").Earned());
    EXPECT_EQ(e.Find("serie:partial").Progress(), 1);
    EXPECT_FALSE(e.Find("serie:partial").Earned());
    // The family counts a and c, the two different cards owned out of three.
    EXPECT_EQ(e.Find("famille:F").Progress(), 2);
}

TEST(BadgeBook, ProgressOfTheVariantAndRarityBadges) {
    const CardCatalog catalog = Numbered(12);  // 010 Common, 011 Epic, 012 Legendary
    Engine e(catalog);
    // One copy with two bits counts towards the tiers of both variants. Eleven cards reach the
    // tier of 10, where progress stops at the goal, and stand at 11 out of 12 for the full set.
    for (int i = 1; i <= 11; ++i) e.player.Collection().Add(Format("{0:000}", i), Variant::Shiny | Variant::Holo, 1);
    // The Legendary is owned as two separate copies, neither of them shiny, so it adds to the foil
    // count and leaves the shiny one at 11.
    e.player.Collection().Add("012", Variant::Foil, 1);
    e.player.Collection().Add("012", Variant::Glitched, 1);
    // More than one pack still earns the badge; the count need not match its goal.
    e.player.SetSheetPacksOpened(3);
    EXPECT_EQ(e.Find("variante:Shiny:10").Progress(), 10);
    EXPECT_TRUE(e.Find("variante:Shiny:10").Earned());
    EXPECT_EQ(e.Find("variante:Shiny:toutes").Progress(), 11);
    EXPECT_EQ(e.Find("variante:Foil:toutes").Progress(), 1);
    EXPECT_EQ(e.Find("variante:Golden:toutes").Progress(), 0);
    EXPECT_TRUE(e.Find("premiere:Epic").Earned());
    EXPECT_TRUE(e.Find("premiere:Legendary").Earned());
    // The catalog has a single Legendary, so owning it completes the set as well as being the
    // first.
    EXPECT_TRUE(e.Find("toutes:Legendary").Earned());
    EXPECT_TRUE(e.Find("secret:glitchee").Earned());
    EXPECT_TRUE(e.Find("secret:planche").Earned());
    EXPECT_FALSE(e.Find("secret:ultime").Earned());  // the bits are spread over two combinations
}

TEST(BadgeBook, TheUltimateCardIsALegendaryCopyWithAllThreeBits) {
    const CardCatalog catalog = MakeCatalog({{"e", Rarity::Epic}, {"l", Rarity::Legendary}});
    // An extra bit on top of the required three must not stop the card from counting.
    const Variant ultimatePlusFoil = BadgeBook::Ultimate | Variant::Foil;
    const struct {
        std::string card;
        Variant variant;
        bool ultimate;
    } cases[] = {
        {"l", ultimatePlusFoil, true},
        {"l", BadgeBook::Ultimate, true},
        {"l", Variant::Shiny | Variant::Glitched, false},
        {"e", ultimatePlusFoil, false},
        {"ghost", BadgeBook::Ultimate, false},  // outside the catalog
    };
    for (const auto& c : cases) {
        // A new engine for each case, so a copy from an earlier case cannot earn the badge for a
        // later one.
        Engine e(catalog);
        e.player.Collection().Add(c.card, c.variant, 1);
        EXPECT_EQ(e.Find("secret:ultime").Earned(), c.ultimate) << c.card << " " << ToString(c.variant);
        // All the variants in the table include the glitched bit, so any card of the catalog earns
        // this badge, the Epic too. An id that the catalog does not know earns nothing.
        EXPECT_EQ(e.Find("secret:glitchee").Earned(), c.card != "ghost") << c.card;
    }
}

}  // namespace
