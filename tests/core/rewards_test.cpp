/*
 * Exercises the reward rules of the game engine: mini-game payouts, recycling of duplicates, and
 * alchemy, which trades duplicates for a chosen card. Tests set up the fixture's player, config,
 * clock and scripted random source, call the engine, then read back the wallet, the daily counters
 * and the collection. The three parts share these: mini-games and recycling pay into the same
 * wallet under separate daily allowances, while recycling and alchemy both use up duplicates and
 * leave the last copy. Scripted draws are used up in order, so the number of draws made by a craft
 * is part of what is tested.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/base/errors.h"
#include "core/zimbry_game.h"
#include "support/engine_with_player.h"
#include "support/test_catalog.h"

using namespace ZimbryCards::Core;
using ZimbryCards::Testing::MakeCatalog;

namespace {

// An engine over a small catalog: commons "a" and "b", uncommon "u", rare "r", epics "e1" and
// "e2", legendary "l"; series "s" is {a, r}.
struct RewardsTest : ZimbryCards::Testing::EngineWithPlayer {
    // "b" is listed before "a" on purpose for the tests: catalog order and id order then differ,
    // and an expectation shows which of them a method follows.
    RewardsTest()
        : EngineWithPlayer(MakeCatalog({{"b", Rarity::Common},
                                        {"a", Rarity::Common},
                                        {"u", Rarity::Uncommon},
                                        {"r", Rarity::Rare},
                                        {"e1", Rarity::Epic},
                                        {"e2", Rarity::Epic},
                                        {"l", Rarity::Legendary}},
                                       {SeriesDefinition("s", "Série", {"a", "r"}, 2)})) {}

    // Adds straight to the collection, which does not consult the catalog; one test uses this to
    // own a card the catalog lacks.
    void Give(const std::string& id, int copies, Variant v = Variant::Normal) {
        Player().Collection().Add(id, v, copies);
    }
    // Counts one exact combination, so Shiny copies are not part of the Normal count.
    int Copies(const std::string& id, Variant v = Variant::Normal) { return Player().Collection().Count(id, v); }
};

// Mini-games.

TEST_F(RewardsTest, MiniGameEnergyClampsTheScoreAndRoundsHalfAwayFromZero) {
    const double inf = std::numeric_limits<double>::infinity();
    // The score is limited to 0..1 and spread over 5..10 energy: 0.5 gives 7.5, paid as 8. The
    // score 0.3 gives 6.5 and must pay 7, which tells this rounding apart from rounding to the
    // even number. NaN pays the minimum.
    const struct {
        double score;
        int energy;
    } cases[] = {{0, 5},      {0.5, 8},  {1, 10},   {1.7, 10}, {-1, 5},
                 {0.1, 6},    {0.3, 7},  {0.29, 6}, {inf, 10}, {-inf, 5},
                 {std::nan(""), 5}};
    for (const auto& c : cases)
        EXPECT_EQ(Game().MiniGameEnergy(MiniGame::Flush, c.score), c.energy) << "score " << c.score;

    config.MiniGameRewards.Set(MiniGame::AuraBattle, {0, 3});
    game.reset();
    EXPECT_EQ(Game().MiniGameEnergy(MiniGame::AuraBattle, 0.5), 2);  // 1.5
    // The engine is not reset after this, so the reward table has to be looked up at the time of
    // the call. A game without an entry throws and does not pay 0.
    config.MiniGameRewards.Erase(MiniGame::AuraBattle);
    EXPECT_THROW(Game().MiniGameEnergy(MiniGame::AuraBattle, 1), KeyNotFoundError);
}

TEST_F(RewardsTest, ActionBonusIsCappedAndNeverNegative) {
    // The bonus is the action count times the energy per action, held between 0 and the maximum.
    // The int limits are included because a huge count must still end at 5 and a hugely negative
    // one at 0.
    const struct {
        int actions;
        int bonus;
    } cases[] = {{7, 5}, {5, 5}, {3, 3}, {0, 0}, {-3, 0}, {INT_MAX, 5}, {INT_MIN, 0}};
    for (const auto& c : cases) EXPECT_EQ(Game().MiniGameActionBonus(c.actions), c.bonus) << c.actions;

    config.MiniGameEnergyPerAction = 2;
    config.MiniGameActionEnergyMax = 7;
    game.reset();
    EXPECT_EQ(Game().MiniGameActionBonus(3), 6);
    // 4 actions at 2 energy make 8, cut to the maximum of 7.
    EXPECT_EQ(Game().MiniGameActionBonus(4), 7);
}

TEST_F(RewardsTest, CompleteWithoutPendingGamePaysNothingAndDoesNotRefresh) {
    Player().Energy().SetCurrent(0);
    // Ten minutes would bring energy back if the call refreshed the player, so the 0 below shows
    // that it returned before doing so.
    clock.Advance(Duration::FromMinutes(10));
    EXPECT_EQ(Game().CompleteMiniGame(Player(), 1.0, 5), 0);
    EXPECT_EQ(Player().Energy().Current(), 0);
    EXPECT_EQ(Player().LastSeenUtc(), Player().FirstLaunchUtc());
    EXPECT_EQ(Player().Daily().MiniGameEnergy(), 0);
}

TEST_F(RewardsTest, CompletePaysBonusEnergyAboveTheCeilingAndClearsTheGame) {
    Game().ForcePendingMiniGame(Player(), MiniGame::FartJet);
    ASSERT_EQ(Player().PendingMiniGame(), MiniGame::FartJet);
    // Score 0.5 pays 8 and the two actions add 2.
    EXPECT_EQ(Game().CompleteMiniGame(Player(), 0.5, 2), 10);
    EXPECT_EQ(Player().Energy().Current(), 110);  // ceiling 100: bonus energy has none
    EXPECT_EQ(Player().Daily().MiniGameEnergy(), 10);
    EXPECT_FALSE(Player().PendingMiniGame());
    // The first completion cleared the pending game, so a repeated call cannot be paid twice.
    EXPECT_EQ(Game().CompleteMiniGame(Player(), 0.5, 2), 0);

    Game().ForcePendingMiniGame(Player(), MiniGame::Flush);
    Game().SkipMiniGame(Player());
    EXPECT_FALSE(Player().PendingMiniGame());
    EXPECT_EQ(Player().Energy().Current(), 110);
}

TEST_F(RewardsTest, CompleteRegeneratesBeforePaying) {
    // The wallet has to start below the ceiling of 100, or the three minutes would add nothing to
    // see.
    Player().Energy().SetCurrent(40);
    clock.Advance(Duration::FromMinutes(3));
    Game().ForcePendingMiniGame(Player(), MiniGame::CushionFart);
    EXPECT_EQ(Game().CompleteMiniGame(Player(), 0, 0), 5);
    EXPECT_EQ(Player().Energy().Current(), 48);  // 3 regenerated, then 5
}

TEST_F(RewardsTest, MiniGameDailyAllowanceAtItsEdges) {
    config.MiniGameEnergyPerDay = 20;
    const struct {
        // The payout is the smaller of 8 and what is left of the 20: with 13 earned, 7 remain and
        // 7 are paid. A counter already past the limit, such as 25, leaves 0 and not a negative
        // payout.
        int earned;
        int paid;
    } cases[] = {{0, 8}, {12, 8}, {13, 7}, {18, 2}, {19, 1}, {20, 0}, {25, 0}};
    for (const auto& c : cases) {
        // Each case expects a wallet of 100 plus its own payout, so the energy of the previous
        // case must not carry over.
        game.reset();
        Player().Daily().SetMiniGameEnergy(c.earned);
        Game().ForcePendingMiniGame(Player(), MiniGame::Flush);
        EXPECT_EQ(Game().CompleteMiniGame(Player(), 0.5, 0), c.paid) << c.earned;
        EXPECT_EQ(Player().Daily().MiniGameEnergy(), c.earned + c.paid);
        EXPECT_EQ(Player().Energy().Current(), 100 + c.paid);
        EXPECT_FALSE(Player().PendingMiniGame());  // cleared even when nothing is paid
    }
}

TEST_F(RewardsTest, MiniGameAllowanceComesBackWithTheNextDayCycle) {
    config.MiniGameEnergyPerDay = 20;
    Player().Daily().SetMiniGameEnergy(20);
    // The test does not roll the day over itself. The engine has to do it before checking the
    // allowance; otherwise the 20 already earned would block the payout.
    clock.Advance(Duration::FromHours(24));
    Game().ForcePendingMiniGame(Player(), MiniGame::Flush);
    EXPECT_EQ(Game().CompleteMiniGame(Player(), 1, 0), 10);
    EXPECT_EQ(Player().Daily().Cycle(), 1);
    EXPECT_EQ(Player().Daily().MiniGameEnergy(), 10);
}

// Recycling.

TEST_F(RewardsTest, RecycleCapRemainingAtItsEdges) {
    // Without a daily limit in the config, the remaining allowance is reported as INT_MAX.
    EXPECT_EQ(Game().RecycleCapRemaining(Player()), INT_MAX);
    config.RecycleEnergyPerDay = 10;
    // Having used 12 of 10 gives 0, not -2.
    for (const auto& [used, left] : {std::pair{0, 10}, {4, 6}, {10, 0}, {12, 0}}) {
        Player().Daily().SetRecycleEnergy(used);
        EXPECT_EQ(Game().RecycleCapRemaining(Player()), left) << used;
    }
    clock.Advance(Duration::FromHours(24));
    // The last loop pass left 12 used, yet the query alone reports the full allowance for the new
    // day.
    EXPECT_EQ(Game().RecycleCapRemaining(Player()), 10);
}

TEST_F(RewardsTest, RecycleTakesOneDuplicateAndPaysItsRarity) {
    Give("e1", 3);
    Give("a", 1);
    Give("a", 2, Variant::Shiny);
    EXPECT_EQ(Game().Recycle(Player(), "e1", Variant::Normal), 4);
    EXPECT_EQ(Copies("e1"), 2);
    EXPECT_EQ(Player().Energy().Current(), 104);
    EXPECT_EQ(Player().Daily().RecycleEnergy(), 4);

    // Duplicates are judged per combination: the two Shiny copies do not make the single Normal
    // copy spare.
    EXPECT_EQ(Game().Recycle(Player(), "a", Variant::Normal), 0);  // the last copy stays
    EXPECT_EQ(Copies("a"), 1);
    EXPECT_EQ(Game().Recycle(Player(), "a", Variant::Shiny), 1);  // any exact combination
    EXPECT_EQ(Copies("a", Variant::Shiny), 1);
    EXPECT_EQ(Game().Recycle(Player(), "u", Variant::Normal), 0);  // not owned
}

TEST_F(RewardsTest, RecycleNearTheCapPaysTheRestThenNothing) {
    config.RecycleEnergyPerDay = 10;
    Give("e1", 5);
    Player().Daily().SetRecycleEnergy(8);
    // An Epic is worth 4, but 10 - 8 leaves 2. The copy is still taken for the reduced payment.
    EXPECT_EQ(Game().Recycle(Player(), "e1", Variant::Normal), 2);
    EXPECT_EQ(Copies("e1"), 4);
    EXPECT_EQ(Game().Recycle(Player(), "e1", Variant::Normal), 0);
    EXPECT_EQ(Copies("e1"), 4);  // nothing removed once the allowance is 0
    EXPECT_EQ(Player().Daily().RecycleEnergy(), 10);
    EXPECT_EQ(Player().Energy().Current(), 102);
}

TEST_F(RewardsTest, RecycleOfAnUnknownCardRaisesWithoutLosingACopy) {
    // The rarity lookup must fail before a copy is removed, or the throw would cost the player a
    // card.
    Give("ghost", 3);
    try {
        Game().Recycle(Player(), "ghost", Variant::Normal);
        FAIL();
    } catch (const KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Carte inconnue : ghost");
    }
    EXPECT_EQ(Copies("ghost"), 3);
    EXPECT_EQ(Player().Energy().Current(), 100);
}

TEST_F(RewardsTest, RecycleAllWithoutCapTakesEveryNormalDuplicate) {
    Give("l", 2);
    Give("a", 3);
    Give("r", 2);
    Give("r", 4, Variant::Shiny);
    Give("u", 1);
    EXPECT_EQ(Game().RecyclableDuplicates(Player(), Rarity::Common), 2);
    EXPECT_EQ(Game().RecyclableDuplicates(Player(), Rarity::Rare), 1);  // Shiny copies are not counted
    EXPECT_EQ(Game().RecyclableDuplicates(Player(), Rarity::Uncommon), 0);
    // Two Common duplicates at 1, one Rare at 2 and one Legendary at 8 make 12. The Shiny Rares
    // are left out, as RecycleAll does not touch them.
    EXPECT_EQ(Game().RecycleAllValue(Player()), 2 * 1 + 2 + 8);

    // The pair holds the copies recycled, then the energy paid.
    EXPECT_EQ(Game().RecycleAll(Player()), std::make_pair(4, 12));
    EXPECT_EQ(Copies("a"), 1);
    EXPECT_EQ(Copies("r"), 1);
    EXPECT_EQ(Copies("l"), 1);
    EXPECT_EQ(Copies("r", Variant::Shiny), 4);
    EXPECT_EQ(Player().Energy().Current(), 112);
    EXPECT_EQ(Game().RecycleAll(Player()), std::make_pair(0, 0));
    EXPECT_EQ(Game().RecycleAllValue(Player()), 0);
}

TEST_F(RewardsTest, RecycleAllWithACapStopsAtTheAllowance) {
    config.RecycleEnergyPerDay = 10;
    Give("e1", 5);
    EXPECT_EQ(Game().RecycleAllValue(Player()), 10);  // 16 worth, 10 allowed
    EXPECT_EQ(Game().RecycleAll(Player()), std::make_pair(3, 10));  // 4 + 4 + 2
    EXPECT_EQ(Copies("e1"), 2);  // the fourth duplicate stays
    // One duplicate is left, but with the allowance used up it is worth nothing today.
    EXPECT_EQ(Game().RecycleAllValue(Player()), 0);
}

TEST_F(RewardsTest, RecycleAllGoesFromTheLowestRarityInCatalogOrder) {
    // With 3 allowed, the two Commons take 1 each and the Rare, worth 2, is paid the last 1.
    config.RecycleEnergyPerDay = 3;
    Give("l", 2);
    Give("r", 2);
    Give("a", 2);
    Give("b", 2);
    // "b" precedes "a" in the catalog; both Commons go before the Rare, the Legendary stays.
    EXPECT_EQ(Game().RecycleAll(Player()), std::make_pair(3, 3));
    EXPECT_EQ(Copies("b"), 1);
    EXPECT_EQ(Copies("a"), 1);
    EXPECT_EQ(Copies("r"), 1);
    EXPECT_EQ(Copies("l"), 2);
}

TEST_F(RewardsTest, ARarityWorthNothingIsNeverRecycled) {
    // A value of 0 and a missing entry are treated alike: the cards are kept and nothing throws,
    // so a duplicate is not given up for no energy.
    config.RecycleEnergy.Set(Rarity::Common, 0);
    config.RecycleEnergy.Erase(Rarity::Rare);
    Give("a", 3);
    Give("r", 2);
    Give("e1", 2);
    EXPECT_EQ(Game().RecycleAllValue(Player()), 4);
    EXPECT_EQ(Game().Recycle(Player(), "a", Variant::Normal), 0);
    EXPECT_EQ(Game().RecycleAll(Player()), std::make_pair(1, 4));
    EXPECT_EQ(Copies("a"), 3);
    EXPECT_EQ(Copies("r"), 2);
    EXPECT_EQ(Copies("e1"), 1);
}

// Alchemy.

TEST_F(RewardsTest, RecipeArithmetic) {
    // The entry with a negative count adds nothing to points or boost: the points are 2 + 16 = 18
    // and the boost is 1 + 0.1 + 1.8 = 2.9.
    Recipe recipe{{"a", 2}, {"l", 1}, {"r", -3}};
    EXPECT_EQ(Game().RecipePoints(recipe), 2 * 1 + 16);
    EXPECT_DOUBLE_EQ(Game().RecipeBoost(recipe), 1 + 2 * 0.05 + 1.8);
    EXPECT_EQ(Game().CraftCost("e2"), 40);
    EXPECT_EQ(Game().RecipePoints({}), 0);
    EXPECT_EQ(Game().RecipeBoost({}), 1.0);
    EXPECT_THROW(Game().RecipePoints({{"zz", 1}}), KeyNotFoundError);
    EXPECT_THROW(Game().CraftCost("zz"), KeyNotFoundError);
}

TEST_F(RewardsTest, RecipeAtTheBoostCap) {
    // Each Legendary adds 1.8, so five give 1 + 9 = 10, exactly the cap; a sixth would give 11.8.
    const Recipe five{{"l", 5}};
    EXPECT_DOUBLE_EQ(Game().RecipeBoost(five), 10.0);
    EXPECT_DOUBLE_EQ(Game().RecipeBoost({{"l", 6}}), 10.0);  // capped
    EXPECT_DOUBLE_EQ(Game().CraftVariantChance(Variant::Shiny, 10.0), 0.2);
    EXPECT_DOUBLE_EQ(Game().CraftVariantChance(Variant::Glitched, 10.0), 0.005);
    EXPECT_EQ(Game().CraftVariantChance(Variant::Shiny | Variant::Foil, 10.0), 0.0);  // not a table entry

    // With the cap raised, 100 Legendaries give a boost of 181. A second limit then shows: no
    // single badge chance goes above 0.5.
    config.AlchemyMaxBoost = 1000;
    game.reset();
    const double boost = Game().RecipeBoost({{"l", 100}});
    for (Variant b : Variants::Badges) EXPECT_LE(Game().CraftVariantChance(b, boost), 0.5);
    EXPECT_EQ(Game().CraftVariantChance(Variant::Shiny, boost), 0.5);
}

TEST_F(RewardsTest, CanCraftChecksEveryEntryThenThePoints) {
    Give("a", 4);  // 3 duplicates
    Give("r", 2);  // 1 duplicate
    // A recipe can fail on its entries or on its points. Four "a" and one "r" make 8 points,
    // enough for the cost of 5, but four is more than the three duplicates. Entries of 0 are
    // accepted even for "b", which the player does not own.
    const struct {
        Recipe recipe;
        bool ok;
    } cases[] = {
        {{{"a", 1}, {"r", 1}}, true},   // 1 + 4 = 5, the Common cost
        {{{"a", 3}}, false},            // 3 points
        {{{"a", 4}, {"r", 1}}, false},  // more than the duplicates
        {{{"r", 2}}, false},
        {{{"a", -1}, {"r", 1}, {"l", 0}}, false},  // a negative count
        {{{"a", 0}, {"r", 1}, {"b", 0}, {"a", 1}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Game().CanCraft(Player(), "b", c.recipe), c.ok);
}

TEST_F(RewardsTest, AddToRecipeTakesTheMostFreeDuplicatesThenTheSmallestId) {
    Give("b", 3);
    Give("a", 3);
    Recipe recipe;
    // "a" and "b" both have two free duplicates, so the smaller id wins although "b" comes first
    // in the catalog. Copies already in the recipe are no longer free, which is why the next call
    // takes "b".
    EXPECT_EQ(Game().AddToRecipe(Player(), recipe, Rarity::Common, 1), 1);
    EXPECT_EQ(recipe, (Recipe{{"a", 1}}));
    EXPECT_EQ(Game().AddToRecipe(Player(), recipe, Rarity::Common, 1), 1);
    EXPECT_EQ(recipe, (Recipe{{"a", 1}, {"b", 1}}));
    // Asks for 10 but two are left; the return value is the number really added.
    EXPECT_EQ(Game().AddToRecipe(Player(), recipe, Rarity::Common, 10), 2);
    EXPECT_EQ(recipe, (Recipe{{"a", 2}, {"b", 2}}));
    EXPECT_EQ(Game().AddToRecipe(Player(), recipe, Rarity::Common, 1), 0);
    EXPECT_EQ(Game().AddToRecipe(Player(), recipe, Rarity::Epic, 3), 0);
}

TEST_F(RewardsTest, RemoveFromRecipeTakesTheLargestEntryFirst) {
    Recipe recipe{{"b", 1}, {"e1", 2}, {"a", 2}, {"e2", 2}};
    Game().RemoveFromRecipe(recipe, Rarity::Common, 1);
    EXPECT_EQ(recipe, (Recipe{{"b", 1}, {"e1", 2}, {"a", 1}, {"e2", 2}}));
    Game().RemoveFromRecipe(recipe, Rarity::Common, 1);  // equal counts: the first in order
    // An entry that reaches 0 is erased, not kept with a zero count.
    EXPECT_EQ(recipe, (Recipe{{"e1", 2}, {"a", 1}, {"e2", 2}}));
    // The largest entry is chosen again for every copy: "e1" drops to 1, then "e2" drops to 1,
    // then "e1" is first among equals and disappears.
    Game().RemoveFromRecipe(recipe, Rarity::Epic, 3);
    EXPECT_EQ(recipe, (Recipe{{"a", 1}, {"e2", 1}}));
    // Asking for more than the recipe holds removes what is there without an error.
    Game().RemoveFromRecipe(recipe, Rarity::Epic, 5);
    EXPECT_EQ(recipe, (Recipe{{"a", 1}}));
    Recipe unknown{{"a", 2}, {"zz", 1}};
    // The unknown id throws even though "a" alone could meet the request.
    EXPECT_THROW(Game().RemoveFromRecipe(unknown, Rarity::Common, 1), KeyNotFoundError);
}

TEST_F(RewardsTest, CheapestRecipeTakesTheLowestRaritiesFirst) {
    Give("b", 2);
    Give("a", 3);
    Give("r", 2);
    Give("l", 2);
    // The three Common duplicates give 3 points, which is short of 5, so the Rare is added and the
    // total is 7. A recipe may go past the cost because copies cannot be split.
    const std::optional<Recipe> recipe = Game().CheapestRecipe(Player(), "b");  // cost 5
    ASSERT_TRUE(recipe);
    EXPECT_EQ(*recipe, (Recipe{{"a", 2}, {"b", 1}, {"r", 1}}));
    EXPECT_EQ(Game().RecipePoints(*recipe), 7);

    EXPECT_FALSE(Game().CheapestRecipe(Player(), "l"));  // 3 + 4 + 16 < 80
    Give("l", 4);
    const std::optional<Recipe> legendary = Game().CheapestRecipe(Player(), "l");
    ASSERT_TRUE(legendary);
    EXPECT_EQ(legendary->At("l"), 5);  // its own duplicates serve too
    // Four Legendaries would reach 3 + 4 + 64 = 71, still under 80, so the fifth is needed.
    EXPECT_EQ(Game().RecipePoints(*legendary), 3 + 4 + 80);  // the last copy goes past the cost
}

TEST_F(RewardsTest, CraftRefusedMakesNoDrawAndChangesNothing) {
    Give("a", 2);
    // The list starts with a stale entry to show that Craft empties it even when it refuses.
    std::vector<const SeriesDefinition*> completed{nullptr};
    EXPECT_FALSE(Game().Craft(Player(), "b", {{"a", 1}}, completed));
    EXPECT_TRUE(completed.empty());
    // A refused craft must not use up a draw, or every later scripted draw would shift by one.
    EXPECT_EQ(random.Calls(), 0);
    EXPECT_EQ(Copies("a"), 2);
    EXPECT_FALSE(Player().Collection().Owns("b"));
}

TEST_F(RewardsTest, CraftSacrificesThenDrawsNineBoostedVariantsInBadgeOrder) {
    Give("l", 6);
    Give("e2", 1, Variant::Shiny);
    // Five Legendary duplicates: boost 10. Chances: Shiny 0.2, Foil 0.1, Holo 0.07, Iridescent
    // 0.05, Golden 0.03, GoldFoil 0.02, HoloGold 0.015, IridescentGold 0.01, Glitched 0.005.
    random.D(0.2).D(0.0999).D(0.5).D(0.5).D(0.5).D(0.5).D(0.5).D(0.5).D(0.0049);
    std::vector<const SeriesDefinition*> completed;
    const std::optional<PulledCard> card = Game().Craft(Player(), "e2", {{"l", 5}}, completed);
    ASSERT_TRUE(card);
    EXPECT_TRUE(random.Done());
    // Compares addresses: the result must refer to the catalog's own card, not to a copy.
    EXPECT_EQ(&card->Card(), &catalog.Get("e2"));
    // A badge is won when the draw is strictly below its chance: 0.2 misses Shiny at 0.2, while
    // 0.0999 wins Foil at 0.1 and 0.0049 wins Glitched at 0.005.
    EXPECT_EQ(card->Variant(), Variant::Foil | Variant::Glitched);
    // The Shiny copy already owned makes the card known, though this combination is new.
    EXPECT_FALSE(card->IsNewCard());
    EXPECT_TRUE(card->IsNewVariant());
    EXPECT_EQ(card->NewBadges(), Variant::Foil | Variant::Glitched);
    EXPECT_FALSE(card->FromGuaranteedSlot());
    EXPECT_EQ(Copies("l"), 1);
    EXPECT_EQ(Copies("e2", Variant::Foil | Variant::Glitched), 1);
    EXPECT_TRUE(completed.empty());
    // No counter, countdown or energy moves.
    EXPECT_EQ(Player().PacksOpened(), 0);
    EXPECT_EQ(Player().PacksSinceLegendary(), 0);
    EXPECT_EQ(Player().Energy().Current(), 100);
}

TEST_F(RewardsTest, CraftDrawsNineTimesEvenForMissingChances) {
    // A missing chance and a chance of 0 both still use a draw, so the number of draws stays at
    // nine whatever the table holds.
    config.VariantChances.Erase(Variant::Holo);
    config.VariantChances.Set(Variant::Golden, 0);
    Give("a", 6);
    // A draw of 0.0 wins any positive chance but is not below 0, so Holo and Golden are the two
    // badges absent from the result.
    random.Ds(9, 0.0);
    std::vector<const SeriesDefinition*> completed;
    const std::optional<PulledCard> card = Game().Craft(Player(), "b", {{"a", 5}}, completed);
    ASSERT_TRUE(card);
    EXPECT_TRUE(random.Done());
    const Variant all = Variant::Shiny | Variant::Foil | Variant::Iridescent | Variant::GoldFoil |
                        Variant::HoloGold | Variant::IridescentGold | Variant::Glitched;
    EXPECT_EQ(card->Variant(), all);
    EXPECT_TRUE(card->IsNewCard());
}

TEST_F(RewardsTest, CraftOfItsOwnDuplicatesLeavesOneCopy) {
    Give("r", 6);
    random.Ds(9, 0.9);
    std::vector<const SeriesDefinition*> completed;
    const std::optional<PulledCard> card = Game().Craft(Player(), "r", {{"r", 5}}, completed);  // 20 points
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Variant(), Variant::Normal);
    EXPECT_FALSE(card->IsNewCard());
    EXPECT_FALSE(card->IsNewVariant());
    EXPECT_TRUE(card->IsDuplicate());
    EXPECT_EQ(card->NewBadges(), Variant::Normal);
    // Six copies less the five sacrificed, plus the crafted one.
    EXPECT_EQ(Copies("r"), 2);
}

TEST_F(RewardsTest, CraftCanCompleteASeries) {
    Give("a", 1);
    Give("b", 6);
    random.Ds(9, 0.9);
    std::vector<const SeriesDefinition*> completed;
    // Refused at 5 points, so the nine scripted draws are still there for the craft that succeeds.
    EXPECT_FALSE(Game().Craft(Player(), "r", {{"b", 5}, {"a", 0}}, completed));  // 5 of 20 points
    Give("u", 10);
    // The cost is 20: five Commons give 5 and eight Uncommons at 2 give 16, or 21 in total.
    const std::optional<PulledCard> card = Game().Craft(Player(), "r", {{"b", 5}, {"u", 8}}, completed);  // 5 + 16
    ASSERT_TRUE(card);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]->Id(), "s");
    // The single "a" was already owned, so crafting "r" completes the series and pays the two
    // packs given in its definition.
    EXPECT_EQ(Player().BonusPacks(), 2);
    EXPECT_TRUE(Player().CompletedSeries().contains("s"));
    EXPECT_TRUE(random.Done());
}

}  // namespace
