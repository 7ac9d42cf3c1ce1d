/*
 * Drives the timed boosts, the frenzy and the rewarded energy ads with a clock moved by hand, and
 * checks what the player state holds at chosen instants. At takes an offset from T0, so a later
 * call replaces the earlier offset instead of adding to it. The energy tests move the clock, then
 * claim or refresh, and only then read the energy, because that call is what credits the time
 * passed.
 */
#include "game_fixture.h"

using namespace ZimbryCards::Core;
using namespace ZimbryCards::Testing;

namespace {
class Boosts : public GameTest {
protected:
    // Placeholder values, needed because the member is built before SetUp runs and replaces it.
    PlayerState player{0, T0};
    void SetUp() override { player = Game().NewPlayer(); }
};

// The pointers to members let one scenario run against three sets of ZimbryGame methods, so
// another boost of this kind needs a row, not a new test.
struct TimedBoost {
    const char* name;
    bool (ZimbryGame::*claim)(PlayerState&);
    Duration (ZimbryGame::*remaining)(PlayerState&);
    bool (ZimbryGame::*canWatch)(PlayerState&);
    Duration length;
};
}  // namespace

TEST_F(Boosts, EachBoostRunsOnceAndMayBeClaimedAgainAtItsEnd) {
    const TimedBoost boosts[] = {
        {"reserve", &ZimbryGame::ClaimReserveBoostAd, &ZimbryGame::ReserveBoostRemaining,
         &ZimbryGame::CanWatchReserveBoostAd, Duration::FromHours(2)},
        {"regen", &ZimbryGame::ClaimRegenBoostAd, &ZimbryGame::RegenBoostRemaining, &ZimbryGame::CanWatchRegenBoostAd,
         Duration::FromHours(1)},
        {"quick reveal", &ZimbryGame::ClaimQuickRevealAd, &ZimbryGame::QuickRevealRemaining,
         &ZimbryGame::CanWatchQuickRevealAd, Minutes(30)},
    };
    ZimbryGame& g = Game();
    for (const auto& b : boosts) {
        // The previous row left the clock at its boost's end, two hours on after the reserve row,
        // so it must return to T0 before the player is made.
        At(Duration::Zero());
        PlayerState p = g.NewPlayer();
        EXPECT_EQ((g.*b.remaining)(p), Duration::Zero()) << b.name;
        ASSERT_TRUE((g.*b.claim)(p)) << b.name;
        EXPECT_EQ((g.*b.remaining)(p), b.length) << b.name;
        At(Minutes(10));
        EXPECT_FALSE((g.*b.canWatch)(p)) << b.name;
        EXPECT_FALSE((g.*b.claim)(p)) << b.name;
        EXPECT_EQ((g.*b.remaining)(p), b.length - Minutes(10)) << b.name;  // not extended
        // The end instant no longer counts as running: at T0 + 2 h the reserve boost has zero
        // left, and a claim starts a full new length.
        At(b.length);
        EXPECT_EQ((g.*b.remaining)(p), Duration::Zero()) << b.name;
        EXPECT_TRUE((g.*b.claim)(p)) << b.name;  // allowed exactly at the end
        EXPECT_EQ((g.*b.remaining)(p), b.length) << b.name;
    }
    EXPECT_EQ(random.Calls(), 0);
}

TEST_F(Boosts, RegenBoostCountsEarnedEnergyFirst) {
    player.Energy().SetCurrent(50);
    At(Minutes(10));
    // The claim first credits the ten minutes already passed at one energy a minute, 50 + 10 = 60.
    // Applying the boost to them as well would give 70.
    ASSERT_TRUE(Game().ClaimRegenBoostAd(player));
    EXPECT_EQ(player.Energy().Current(), 60);
    EXPECT_EQ(player.RegenBoostUntilUtc(), T0 + Minutes(70));
    At(Minutes(11));
    // One boosted minute earns two energy, 60 + 2.
    Game().Refresh(player);
    EXPECT_EQ(player.Energy().Current(), 62);
}

TEST_F(Boosts, ReserveBoostCountsEarnedEnergyUnderTheOldCeiling) {
    player.Energy().SetCurrent(95);
    At(Minutes(10));
    // The ten minutes earn 10, but the credit stops at the ceiling in force before the claim.
    // Raising the ceiling first would let it reach 105.
    ASSERT_TRUE(Game().ClaimReserveBoostAd(player));
    EXPECT_EQ(player.Energy().Current(), 100);  // not 105
    EXPECT_EQ(Game().EnergyMax(player), 200);
    At(Minutes(15));
    Game().Refresh(player);
    EXPECT_EQ(player.Energy().Current(), 105);
}

TEST_F(Boosts, FrenzyCooldownCountsFromItsStart) {
    ASSERT_TRUE(Game().StartFrenzy(player));
    EXPECT_TRUE(Game().IsFrenzyActive(player));
    EXPECT_EQ(Game().FrenzyRemaining(player), Seconds(30));
    EXPECT_EQ(Game().FrenzyCooldownRemaining(player), Duration::FromHours(1));
    EXPECT_FALSE(Game().StartFrenzy(player));
    // A frenzy makes the quick reveal active without blocking its ad.
    EXPECT_TRUE(Game().IsQuickRevealActive(player));
    EXPECT_TRUE(Game().CanWatchQuickRevealAd(player));
    At(Seconds(30));
    EXPECT_FALSE(Game().IsFrenzyActive(player));
    EXPECT_FALSE(Game().IsQuickRevealActive(player));
    EXPECT_FALSE(Game().CanStartFrenzy(player));
    // One tick short of the hour is refused, and the hour itself is accepted.
    At(Duration::FromHours(1) - Duration::FromTicks(1));
    EXPECT_FALSE(Game().StartFrenzy(player));
    At(Duration::FromHours(1));
    EXPECT_TRUE(Game().StartFrenzy(player));
    EXPECT_EQ(player.FrenzyUntilUtc(), T0 + Duration::FromHours(1) + Seconds(30));
}

TEST_F(Boosts, ResetCooldownDuringAFrenzy) {
    ASSERT_TRUE(Game().StartFrenzy(player));
    // Clears the ready time and leaves the end of the running frenzy alone, so active and
    // startable can be true together.
    Game().ResetFrenzyCooldown(player);
    EXPECT_TRUE(Game().CanStartFrenzy(player));
    EXPECT_TRUE(player.FrenzyReadyUtc().IsNever());
    EXPECT_EQ(player.FrenzyUntilUtc(), T0 + Seconds(30));
    EXPECT_TRUE(Game().IsFrenzyActive(player));
}

TEST_F(Boosts, RewardedEnergyPassesTheCeilingAndStopsRegeneration) {
    player.Energy().SetCurrent(195);
    ASSERT_TRUE(Game().ClaimRewardedAd(player));
    EXPECT_EQ(player.Energy().Current(), 205);
    EXPECT_EQ(player.Daily().RewardedAdsWatched(), 1);
    At(Minutes(30));
    // Above the ceiling the thirty minutes add nothing, yet the regeneration mark moves to now, so
    // that time is not paid out later once energy is spent.
    Game().Refresh(player);
    EXPECT_EQ(player.Energy().Current(), 205);
    EXPECT_EQ(player.Energy().LastRegenUtc(), T0 + Minutes(30));
}

TEST_F(Boosts, RewardedAdDailyCap) {
    // SetUp has already used the game, so this test needs a config change made afterwards to take
    // effect.
    config.RewardedAdsPerDay = 3;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Game().ClaimRewardedAd(player)) << i;
    EXPECT_FALSE(Game().CanWatchRewardedAd(player));
    EXPECT_FALSE(Game().ClaimRewardedAd(player));
    EXPECT_EQ(player.Energy().Current(), 130);
    At(Duration::FromHours(24) - Duration::FromTicks(1));
    EXPECT_FALSE(Game().ClaimRewardedAd(player));
    At(Duration::FromHours(24));
    EXPECT_TRUE(Game().ClaimRewardedAd(player));  // the refresh inside rolled the day over
    EXPECT_EQ(player.Daily().RewardedAdsWatched(), 1);
}

TEST_F(Boosts, NoCapNeverRefuses) {
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(Game().ClaimRewardedAd(player));
    EXPECT_EQ(player.Daily().RewardedAdsWatched(), 50);
}

TEST_F(Boosts, ClockSetBackDoesNotGrowARemainingTime) {
    ASSERT_TRUE(Game().ClaimReserveBoostAd(player));
    At(Minutes(30));
    EXPECT_EQ(Game().ReserveBoostRemaining(player), Minutes(90));
    // Subtracting this clock from the stored end would give 150 minutes. The remaining time holds
    // at the 90 already reached, and the end stays at T0 + 120 min.
    At(Minutes(-30));
    EXPECT_EQ(Game().ReserveBoostRemaining(player), Minutes(90));
    EXPECT_FALSE(Game().CanWatchReserveBoostAd(player));
    At(Minutes(120));
    EXPECT_TRUE(Game().CanWatchReserveBoostAd(player));
}

// Near the last instant every timer stops at it: claiming never raises, and a frenzy whose end
// still fits but whose cooldown does not is stored whole.
TEST_F(Boosts, TimersNearTheLastInstantStopAtIt) {
    const UtcTime last = UtcTime::MaxValue();
    struct Case {
        const char* name;
        bool (ZimbryGame::*claim)(PlayerState&);
        UtcTime (PlayerState::*until)() const;
    };
    const Case cases[] = {
        {"reserve", &ZimbryGame::ClaimReserveBoostAd, &PlayerState::ReserveBoostUntilUtc},
        {"regen", &ZimbryGame::ClaimRegenBoostAd, &PlayerState::RegenBoostUntilUtc},
        {"quick reveal", &ZimbryGame::ClaimQuickRevealAd, &PlayerState::QuickRevealUntilUtc},
        {"frenzy", &ZimbryGame::StartFrenzy, &PlayerState::FrenzyUntilUtc},
    };
    for (const Case& c : cases) {
        // Ten seconds is shorter than any of the four timers, so the end is cut to last. At last
        // itself the claim still succeeds, with no time to run.
        for (const UtcTime now : {last - Seconds(10), last}) {
            clock.Set(now);
            PlayerState p = Game().NewPlayer();
            bool claimed = false;
            EXPECT_NO_THROW(claimed = (Game().*c.claim)(p)) << c.name;
            EXPECT_TRUE(claimed) << c.name;
            EXPECT_EQ((p.*c.until)(), last) << c.name;
        }
    }

    // The frenzy's 30 seconds fit in the minute left, but its one-hour cooldown does not, so just
    // the ready time is cut.
    clock.Set(last - Minutes(1));
    PlayerState p = Game().NewPlayer();
    ASSERT_TRUE(Game().StartFrenzy(p));
    EXPECT_EQ(p.FrenzyUntilUtc(), last - Seconds(30));
    EXPECT_EQ(p.FrenzyReadyUtc(), last);
    EXPECT_TRUE(Game().IsFrenzyActive(p));
    EXPECT_FALSE(Game().CanStartFrenzy(p));
}
