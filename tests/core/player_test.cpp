/*
 * Checks the card collection, the energy wallet, the daily counters and a new player record
 * directly, without a game engine. The tests share no state: objects are built inside the test,
 * and times are passed in as values, so nothing depends on a real clock. Many cases sit on a
 * boundary, such as zero or negative amounts, an unknown card, a full wallet or a sum past the int
 * limits. Where a call is refused, the state is read again afterwards to show that it did not
 * change.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/base/errors.h"
#include "core/collection.h"
#include "core/daily_counters.h"
#include "core/energy_wallet.h"
#include "core/player_state.h"
#include "support/test_catalog.h"

using namespace ZimbryCards::Core;
using ZimbryCards::Testing::MakeCatalog;

// Counts belong to an exact variant combination, while badges are gathered over the combinations
// owned. With one Shiny|Foil copy and two Normal ones, "b" has both badges, yet its count for
// plain Shiny is 0.
TEST(Collection, BadgesAreTheUnionOfCombinations) {
    Collection c;
    c.Add("a", Variant::Normal, 1);
    EXPECT_TRUE(c.Owns("a"));
    EXPECT_EQ(c.Badges("a"), Variant::Normal);
    for (Variant b : Variants::Badges) EXPECT_FALSE(c.HasBadge("a", b));

    c.Add("b", Variant::Shiny | Variant::Foil, 1);
    c.Add("b", Variant::Normal, 2);
    EXPECT_EQ(c.Badges("b"), Variant::Shiny | Variant::Foil);
    EXPECT_TRUE(c.HasBadge("b", Variant::Shiny));
    EXPECT_TRUE(c.HasBadge("b", Variant::Foil));
    EXPECT_EQ(c.Count("b", Variant::Shiny | Variant::Foil), 1);
    EXPECT_EQ(c.Count("b", Variant::Normal), 2);
    EXPECT_EQ(c.Count("b", Variant::Shiny), 0);
    // Card ids are case-sensitive.
    EXPECT_FALSE(c.Owns("B"));
    // A card that is not owned reports Normal, the value without badges, and does not throw.
    EXPECT_EQ(c.Badges("zz"), Variant::Normal);
    EXPECT_EQ(c.Combinations("b"), (std::vector<Variant>{Variant::Shiny | Variant::Foil, Variant::Normal}));
}

TEST(Collection, DuplicatesAndRemoval) {
    Collection c;
    c.Add("a", Variant::Normal, 1);
    // The first copy of a combination is not a duplicate: one copy gives 0, three copies give 2.
    EXPECT_EQ(c.Duplicates("a", Variant::Normal), 0);
    EXPECT_FALSE(c.TryRemoveDuplicate("a", Variant::Normal));
    c.Add("a", Variant::Normal, 2);
    EXPECT_EQ(c.Duplicates("a", Variant::Normal), 2);
    EXPECT_TRUE(c.TryRemoveDuplicate("a", Variant::Normal));
    EXPECT_TRUE(c.TryRemoveDuplicate("a", Variant::Normal));
    // Removal stops at the last copy, so recycling down to nothing still leaves the card owned.
    EXPECT_FALSE(c.TryRemoveDuplicate("a", Variant::Normal));
    EXPECT_EQ(c.Count("a", Variant::Normal), 1);
    EXPECT_FALSE(c.TryRemoveDuplicate("zz", Variant::Normal));
    EXPECT_TRUE(c.Owns("a"));
}

TEST(Collection, AddRefusesFewerThanOneCopyAndSaturates) {
    Collection c;
    for (int copies : {0, -1}) {
        try {
            c.Add("a", Variant::Shiny, copies);
            // Reached when Add does not throw; the catch block then checks which parameter was
            // blamed.
            FAIL();
        } catch (const OutOfRangeError& e) {
            EXPECT_EQ(e.param, "copies");
        }
    }
    // A refused Add must not leave an entry with a count of zero behind.
    EXPECT_FALSE(c.Owns("a"));
    EXPECT_EQ(c.Entries().begin(), c.Entries().end());
    c.Add("a", Variant::Normal, INT_MAX);
    // INT_MAX + 5 would overflow a signed int, so the count stays at the maximum.
    c.Add("a", Variant::Normal, 5);
    EXPECT_EQ(c.Count("a", Variant::Normal), INT_MAX);
}

TEST(Collection, EntriesInFirstAddOrder) {
    Collection c;
    c.Add("b", Variant::Normal, 1);
    c.Add("a", Variant::Golden, 2);
    c.Add("b", Variant::Shiny, 1);
    // Adding to an existing pair of card and variant raises its count in place: "b" Normal becomes
    // 1 + 4 = 5 and keeps the first position.
    c.Add("b", Variant::Normal, 4);
    std::vector<std::tuple<std::string, Variant, int>> seen;
    for (const CollectionEntry e : c.Entries()) seen.emplace_back(e.CardId, e.Variant, e.Count);
    EXPECT_EQ(seen, (std::vector<std::tuple<std::string, Variant, int>>{
                        {"b", Variant::Normal, 5}, {"a", Variant::Golden, 2}, {"b", Variant::Shiny, 1}}));
}

TEST(Collection, CatalogQueriesCountOnlyCatalogCards) {
    const CardCatalog catalog =
        MakeCatalog({{"a1", Rarity::Common, "A"}, {"a2", Rarity::Rare, "A"}, {"b1", Rarity::Common, "B"}});
    Collection c;
    c.Add("a1", Variant::Shiny, 1);
    // This card is in the collection but not in the catalog, so the two counts below stay at 1.
    c.Add("outside", Variant::Shiny, 1);
    EXPECT_EQ(c.OwnedDistinct(catalog), 1);
    EXPECT_EQ(c.CountWithBadge(catalog, Variant::Shiny), 1);
    EXPECT_FALSE(c.IsFamilyComplete(catalog, "A"));
    c.Add("a2", Variant::Normal, 1);
    EXPECT_TRUE(c.IsFamilyComplete(catalog, "A"));
    // A family without cards has nothing missing and counts as complete, so true does not prove
    // that the family exists.
    EXPECT_TRUE(c.IsFamilyComplete(catalog, "Unknown"));
    EXPECT_FALSE(c.IsFamilyComplete(catalog, "B"));
}

TEST(EnergyWallet, RefreshExamples) {
    const UtcTime t = UtcTime::FromCivil(2024, 1, 1);
    // Energy comes back at one point per interval. After 150 s, two whole minutes give 2 points
    // and the timer moves 120 s, which leaves 30 s towards the next point.
    const Duration minute = Duration::FromSeconds(60);
    struct Case {
        int current;
        Duration after;
        int expectedCurrent;
        Duration expectedTimer;
    };
    const Case cases[] = {
        {10, Duration::FromSeconds(150), 12, Duration::FromSeconds(120)},  // the partial interval is carried
        {10, Duration::FromSeconds(30), 10, Duration::Zero()},             // less than one interval
        {99, Duration::FromMinutes(10), 100, Duration::FromMinutes(10)},   // full: the surplus is lost
        {120, Duration::FromMinutes(10), 120, Duration::FromMinutes(10)},  // above the ceiling: timer follows
        {10, Duration::FromSeconds(-30), 10, Duration::Zero()},            // a time before the timer
        {100, Duration::Zero(), 100, Duration::Zero()},
    };
    for (const auto& c : cases) {
        EnergyWallet w(c.current, t);
        w.Refresh(t + c.after, 100, minute);
        EXPECT_EQ(w.Current(), c.expectedCurrent) << c.current << " after " << c.after.TotalSeconds();
        EXPECT_EQ(w.LastRegenUtc(), t + c.expectedTimer) << c.current << " after " << c.after.TotalSeconds();
    }
}

TEST(EnergyWallet, SpendAndBonus) {
    EnergyWallet w(0, UtcTime::Never());
    EXPECT_TRUE(w.TrySpend(0));
    // A spend above the balance returns false and takes nothing, unlike a negative amount, which
    // throws.
    EXPECT_FALSE(w.TrySpend(1));
    EXPECT_EQ(w.Current(), 0);
    w.AddBonus(15);
    EXPECT_TRUE(w.TrySpend(10));
    EXPECT_EQ(w.Current(), 5);
    // The unary plus turns both lambdas into plain function pointers, giving the list a single
    // element type.
    for (auto action : {+[](EnergyWallet& x) { x.AddBonus(-1); }, +[](EnergyWallet& x) { x.TrySpend(-1); }}) {
        try {
            action(w);
            FAIL();
        } catch (const OutOfRangeError& e) {
            EXPECT_EQ(e.param, "points");
        }
    }
    EXPECT_EQ(w.Current(), 5);
    w.AddBonus(INT_MAX);  // stops at the maximum
    EXPECT_EQ(w.Current(), INT_MAX);
}

TEST(DailyCounters, RollOverOnlyMovesForward) {
    DailyCounters d;
    d.Restore(3, 2, 7, 9);
    // The same cycle, an earlier one and a negative one must all keep the counters, so a clock set
    // back does not renew the daily allowances.
    for (int cycle : {3, 2, -1}) {
        d.RollOver(cycle);
        EXPECT_EQ(d.Cycle(), 3);
        EXPECT_EQ(d.RewardedAdsWatched(), 2);
        EXPECT_EQ(d.MiniGameEnergy(), 7);
        EXPECT_EQ(d.RecycleEnergy(), 9);
    }
    d.RollOver(4);
    EXPECT_EQ(d.Cycle(), 4);
    EXPECT_EQ(d.RewardedAdsWatched() + d.MiniGameEnergy() + d.RecycleEnergy(), 0);
    d.CountAd();
    d.CountMiniGame(5);
    d.CountRecycle(-2);  // not checked
    EXPECT_EQ(d.RewardedAdsWatched(), 1);
    EXPECT_EQ(d.MiniGameEnergy(), 5);
    EXPECT_EQ(d.RecycleEnergy(), -2);

    d.Restore(4, INT_MAX, INT_MAX - 1, INT_MIN);  // counters from a save stop at the int limits
    d.CountAd();
    // INT_MAX - 1 + 5 would overflow, so the sum stops at INT_MAX; the recycle counter stops at
    // INT_MIN in the same way.
    d.CountMiniGame(5);
    d.CountRecycle(-1);
    EXPECT_EQ(d.RewardedAdsWatched(), INT_MAX);
    EXPECT_EQ(d.MiniGameEnergy(), INT_MAX);
    EXPECT_EQ(d.RecycleEnergy(), INT_MIN);
}

TEST(PlayerState, NewRecord) {
    const UtcTime t = UtcTime::FromCivil(2024, 5, 6, 7, 8, 9);
    const PlayerState p(42, t);
    EXPECT_EQ(p.FirstLaunchUtc(), t);
    EXPECT_EQ(p.LastSeenUtc(), t);
    EXPECT_EQ(p.Energy().Current(), 42);
    EXPECT_EQ(p.Energy().LastRegenUtc(), t);
    EXPECT_EQ(p.Daily().Cycle(), 0);
    // Timed effects start with the Never value and not with the launch time, so "not running" can
    // be told from "ended at launch".
    for (UtcTime end : {p.ReserveBoostUntilUtc(), p.RegenBoostUntilUtc(), p.FrenzyUntilUtc(), p.FrenzyReadyUtc(),
                        p.QuickRevealUntilUtc()})
        EXPECT_TRUE(end.IsNever());
    EXPECT_EQ(p.PacksOpened() + p.SheetPacksOpened() + p.PacksSinceLegendary() + p.BonusPacks(), 0);
    EXPECT_EQ(p.PacksUntilAdOffer() + p.PacksUntilMiniGame(), 0);
    EXPECT_FALSE(p.PendingMiniGame());
    EXPECT_TRUE(p.Showcase().empty());
    EXPECT_TRUE(p.CompletedSeries().empty());
}
