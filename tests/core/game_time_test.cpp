/*
 * Checks how energy, boosts and daily cycles follow the clock. A test sets up the player, moves
 * the clock with At, calls Refresh and reads back the energy and the instant of the last
 * regeneration. Refresh splits the elapsed time where a boost ends, and each segment has its own
 * ceiling and interval. Game() builds the engine on first use, so config that the constructor must
 * see is set before that call or followed by game.reset().
 */
#include <cstdint>

#include "core/base/errors.h"
#include "game_fixture.h"

using namespace ZimbryCards::Core;
using namespace ZimbryCards::Testing;

using GameTime = GameTest;

TEST_F(GameTime, ConstructionValidatesFirst) {
    config.PityThreshold = 0;
    // Game() constructs the engine here, over the changed config. The constructor throws before
    // the assignment, so the fixture's pointer stays null.
    EXPECT_THROW(Game(), InvalidOperationError);
    EXPECT_EQ(game, nullptr);
}

TEST_F(GameTime, NewPlayerStartsAtTheRawClock) {
    PlayerState p = Game().NewPlayer();
    EXPECT_EQ(p.Energy().Current(), 100);
    EXPECT_EQ(p.FirstLaunchUtc(), T0);
    EXPECT_EQ(p.LastSeenUtc(), T0);
    EXPECT_EQ(p.Energy().LastRegenUtc(), T0);
    EXPECT_EQ(Game().DailyCycle(p, Game().Now(p)), 0);
    EXPECT_EQ(Game().EnergyMax(p), 100);
    EXPECT_EQ(Game().RegenInterval(p), Minutes(1));
    EXPECT_EQ(random.Calls(), 0);
}

TEST_F(GameTime, ClockSetBackFreezesGameTime) {
    PlayerState p = Game().NewPlayer();
    p.Energy().SetCurrent(50);
    p.SetRegenBoostUntilUtc(T0 + Minutes(90));
    At(Minutes(60));
    Game().Refresh(p);
    EXPECT_EQ(p.Energy().Current(), 100);  // 30 s per point for 60 minutes, capped
    p.Energy().SetCurrent(50);
    // The capped refresh moved the timer to minute 60, so a second one at the same instant adds
    // nothing to the 50.
    Game().Refresh(p);

    At(Minutes(0));  // one hour back
    EXPECT_TRUE(Game().IsClockBehind(p));
    // Game time does not fall below the last-seen instant. The clock reads T0, but Now stays at
    // minute 60, so the boost that ends at minute 90 keeps its 30 minutes.
    EXPECT_EQ(Game().Now(p), T0 + Minutes(60));
    EXPECT_EQ(p.LastSeenUtc(), T0 + Minutes(60));
    Game().Refresh(p);
    EXPECT_EQ(p.Energy().Current(), 50);
    EXPECT_EQ(Game().RegenBoostRemaining(p), Minutes(30));

    At(Minutes(59));
    Game().Refresh(p);
    EXPECT_EQ(p.Energy().Current(), 50);
    EXPECT_EQ(Game().RegenBoostRemaining(p), Minutes(30));

    At(Minutes(61));  // past the last-seen instant: time resumes from there
    EXPECT_FALSE(Game().IsClockBehind(p));
    Game().Refresh(p);
    // One minute past minute 60 at 30 s a point: 50 + 2. Nothing is paid for the hour that the
    // clock repeated.
    EXPECT_EQ(p.Energy().Current(), 52);
    EXPECT_EQ(Game().RegenBoostRemaining(p), Minutes(29));
}

TEST_F(GameTime, ReserveBoostEndedBetweenRefreshes) {
    PlayerState p = Game().NewPlayer();
    p.Energy().SetCurrent(150);
    p.SetReserveBoostUntilUtc(T0 + Minutes(20));
    At(Minutes(30));
    Game().Refresh(p);
    // 20 minutes under ceiling 200, then ceiling 100 finds the reserve full.
    EXPECT_EQ(p.Energy().Current(), 170);
    // A full reserve pulls the timer along to now, so the 10 minutes spent full are not paid out
    // later. The 170 is above the normal ceiling and is kept, not cut to 100.
    EXPECT_EQ(p.Energy().LastRegenUtc(), T0 + Minutes(30));
}

TEST_F(GameTime, RegenBoostEndCarriesThePartialInterval) {
    PlayerState p = Game().NewPlayer();
    p.Energy().SetCurrent(10);
    p.SetRegenBoostUntilUtc(T0 + Seconds(100));
    At(Seconds(200));
    Game().Refresh(p);
    // 3 points at 30 s up to 90 s; 10 s carried into the minute segment: 1 more point at 150 s.
    EXPECT_EQ(p.Energy().Current(), 14);
    // The timer rests on the last whole point, not on now, which leaves 50 s counting towards the
    // next one.
    EXPECT_EQ(p.Energy().LastRegenUtc(), T0 + Seconds(150));
}

TEST_F(GameTime, SegmentBoundariesAreStrict) {
    struct Case {
        const char* what;
        Duration reserveEnd, regenEnd, now;
        int startEnergy, energy;
        Duration timer;
    };
    // T0 plus this is tick 0, long before the last regeneration, so the boost counts as over.
    const Duration never = Duration::FromTicks(-T0.ticks);
    // timer is the expected LastRegenUtc as an offset from T0. In the "equal ends" row the first
    // 10 minutes give 20 points at 30 s each and the next 10 give 10, so 50 becomes 80. In the
    // last row 150 gains 20 by minute 10 and 10 more by minute 20; then the ceiling drops to 100
    // and 180 stays.
    const Case cases[] = {
        // An end equal to the last regeneration instant is no boundary, and the boost is over there.
        {"reserve end at from", Minutes(0), never, Minutes(10), 100, 100, Minutes(10)},
        // An end equal to now is no boundary: the whole segment runs under the boost.
        {"reserve end at now", Minutes(10), never, Minutes(10), 100, 110, Minutes(10)},
        {"regen end at now", never, Minutes(10), Minutes(10), 0, 20, Minutes(10)},
        // Two equal ends: two segments, the second of zero length.
        {"equal ends", Minutes(10), Minutes(10), Minutes(20), 50, 80, Minutes(20)},
        {"equal ends, full", Minutes(10), Minutes(10), Minutes(20), 150, 170, Minutes(20)},
        {"regen end before reserve end", Minutes(20), Minutes(10), Minutes(30), 150, 180, Minutes(30)},
    };
    for (const auto& c : cases) {
        PlayerState p = Game().NewPlayer();
        p.Energy().SetCurrent(c.startEnergy);
        p.SetReserveBoostUntilUtc(T0 + c.reserveEnd);
        p.SetRegenBoostUntilUtc(T0 + c.regenEnd);
        At(c.now);
        Game().Refresh(p);
        EXPECT_EQ(p.Energy().Current(), c.energy) << c.what;
        EXPECT_EQ(p.Energy().LastRegenUtc(), T0 + c.timer) << c.what;
        // NewPlayer starts at the raw clock, so the clock must be back at T0 before the next case.
        At(Duration::Zero());
    }
}

TEST_F(GameTime, CeilingAndIntervalAtTheBoostEnds) {
    PlayerState p = Game().NewPlayer();
    // The end instant itself lies outside both boosts: one tick earlier the ceiling is 200 and the
    // interval 30 s, at the end they are 100 and one minute.
    const UtcTime end = T0 + Minutes(5);
    p.SetReserveBoostUntilUtc(end);
    p.SetRegenBoostUntilUtc(end);
    EXPECT_EQ(Game().EnergyMax(p, end - Duration::FromTicks(1)), 200);
    EXPECT_EQ(Game().EnergyMax(p, end), 100);
    EXPECT_EQ(Game().RegenInterval(p, end - Duration::FromTicks(1)), Seconds(30));
    EXPECT_EQ(Game().RegenInterval(p, end), Minutes(1));
}

TEST_F(GameTime, BoostedIntervalHalvesWithTruncationButNeverToZero) {
    // Halving truncates but stops at 1: 600,000,001 gives 300,000,000, 3 gives 1, and 1 stays 1
    // instead of becoming 0. Ten ticks at one tick a point make 10 energy; against 300,000,000
    // they make none.
    const struct {
        int64_t interval, halved;
        int energyAfterTenTicks;
    } cases[] = {{600'000'001, 300'000'000, 0}, {3, 1, 10}, {1, 1, 10}};
    for (const auto& c : cases) {
        config.EnergyRegenInterval = Duration::FromTicks(c.interval);
        // Drops the engine so that the next Game() constructs one over the new interval.
        game.reset();
        At(Duration::Zero());
        PlayerState p = Game().NewPlayer();
        p.Energy().SetCurrent(0);
        p.SetRegenBoostUntilUtc(T0 + Minutes(1));
        EXPECT_EQ(Game().RegenInterval(p, T0).ticks, c.halved) << c.interval;
        At(Duration::FromTicks(10));
        Game().Refresh(p);  // a zero interval would divide by zero here
        EXPECT_EQ(p.Energy().Current(), c.energyAfterTenTicks) << c.interval;
    }
}

TEST_F(GameTime, HugeReserveStopsAtTheIntMaximum) {
    config.EnergyMax = INT32_MAX;
    PlayerState p = Game().NewPlayer();
    EXPECT_EQ(Game().EnergyMax(p), INT32_MAX);
    // Twice INT32_MAX does not fit an int, so the boosted ceiling stays at INT32_MAX.
    p.SetReserveBoostUntilUtc(T0 + Minutes(1));
    EXPECT_EQ(Game().EnergyMax(p), INT32_MAX);
    config.EnergyMax = 1 << 29;
    EXPECT_EQ(Game().EnergyMax(p, T0 + Minutes(1)), 1 << 30);
    EXPECT_EQ(Game().EnergyMax(p, T0), INT32_MAX);
}

TEST_F(GameTime, DailyCyclesCountFromTheFirstLaunch) {
    PlayerState p = Game().NewPlayer();
    const Duration day = Duration::FromHours(24);
    // An instant before the first launch falls in cycle 0, not in a negative one, and a new cycle
    // starts exactly on the 24-hour mark.
    const std::pair<Duration, int> cases[] = {{Minutes(-5), 0},
                                              {Duration::Zero(), 0},
                                              {day - Duration::FromTicks(1), 0},
                                              {day, 1},
                                              {day * 3 + Minutes(1), 3}};
    for (const auto& [offset, cycle] : cases) EXPECT_EQ(Game().DailyCycle(p, T0 + offset), cycle);
    At(day + Minutes(1));
    EXPECT_EQ(Game().NextDailyReset(p), T0 + day * 2);
    // NextDailyReset reads the game time, which also moves the last-seen instant forward.
    EXPECT_EQ(p.LastSeenUtc(), T0 + day + Minutes(1));
}

// The next reset past the last instant is the last instant; a one-tick cycle counts up to the
// int maximum without wrapping, and its next reset is still ahead.
TEST_F(GameTime, DailyResetsNearTheLastInstant) {
    const UtcTime last = UtcTime::MaxValue();
    clock.Set(last - Duration::FromHours(1));
    PlayerState late = Game().NewPlayer();
    UtcTime reset;
    EXPECT_NO_THROW(reset = Game().NextDailyReset(late));
    EXPECT_EQ(reset, last);
    clock.Set(last);
    EXPECT_EQ(Game().NextDailyReset(late), last);
    EXPECT_EQ(Game().DailyCycle(late, last), 0);

    config.DailyCycleLength = Duration::FromTicks(1);
    game.reset();
    clock.Set(T0);
    PlayerState p = Game().NewPlayer();
    // The int64_t operand keeps the product from overflowing int. With one-tick cycles this is
    // three times as many cycles as an int can count.
    const Duration far = Duration::FromTicks(int64_t{INT32_MAX} * 3);
    EXPECT_EQ(Game().DailyCycle(p, T0 + far), INT32_MAX);
    clock.Set(T0 + far);
    // Working from the capped count would give T0 + 2^31 ticks, which is already past.
    EXPECT_EQ(Game().NextDailyReset(p), T0 + far + Duration::FromTicks(1));
    Game().Refresh(p);
    EXPECT_EQ(p.Daily().Cycle(), INT32_MAX);
}

TEST_F(GameTime, RefreshRollsTheDayForwardOnly) {
    PlayerState p = Game().NewPlayer();
    p.Daily().Restore(0, 3, 4, 5);
    At(Duration::FromHours(23));
    Game().Refresh(p);
    EXPECT_EQ(p.Daily().RewardedAdsWatched(), 3);
    At(Duration::FromHours(49));
    Game().Refresh(p);
    // 49 hours hold two whole days, so the counters restart; at 23 hours the cycle was still 0 and
    // the 3 ads stayed.
    EXPECT_EQ(p.Daily().Cycle(), 2);
    EXPECT_EQ(p.Daily().RewardedAdsWatched() + p.Daily().MiniGameEnergy() + p.Daily().RecycleEnergy(), 0);
    p.Daily().Restore(7, 1, 1, 1);  // a counter from a later cycle is kept
    Game().Refresh(p);
    EXPECT_EQ(p.Daily().Cycle(), 7);
    EXPECT_EQ(p.Daily().RewardedAdsWatched(), 1);
}
