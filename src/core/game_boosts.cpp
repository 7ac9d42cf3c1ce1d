// Timed advantages: boosts, quick reveal, frenzy and rewarded-ad rewards.
#include "core/zimbry_game.h"

namespace ZimbryCards::Core {

// Clamped at zero, so an instant long past and one reached right now read the same. The checks
// below rely on this when they compare with exactly Zero to mean expired.
Duration ZimbryGame::Remaining(PlayerState& player, UtcTime until) {
    const Duration left = until - Now(player);
    return left > Duration::Zero() ? left : Duration::Zero();
}

Duration ZimbryGame::ReserveBoostRemaining(PlayerState& p) { return Remaining(p, p.ReserveBoostUntilUtc()); }
Duration ZimbryGame::RegenBoostRemaining(PlayerState& p) { return Remaining(p, p.RegenBoostUntilUtc()); }
Duration ZimbryGame::QuickRevealRemaining(PlayerState& p) { return Remaining(p, p.QuickRevealUntilUtc()); }
Duration ZimbryGame::FrenzyRemaining(PlayerState& p) { return Remaining(p, p.FrenzyUntilUtc()); }
Duration ZimbryGame::FrenzyCooldownRemaining(PlayerState& p) { return Remaining(p, p.FrenzyReadyUtc()); }

bool ZimbryGame::IsFrenzyActive(PlayerState& p) { return FrenzyRemaining(p) > Duration::Zero(); }
bool ZimbryGame::CanStartFrenzy(PlayerState& p) { return FrenzyCooldownRemaining(p) == Duration::Zero(); }
// A frenzy brings quick reveal with it without touching the quick reveal's own instant, which is
// why CanWatchQuickRevealAd can be true at the same time as this.
bool ZimbryGame::IsQuickRevealActive(PlayerState& p) {
    return QuickRevealRemaining(p) > Duration::Zero() || IsFrenzyActive(p);
}
bool ZimbryGame::CanWatchReserveBoostAd(PlayerState& p) { return ReserveBoostRemaining(p) == Duration::Zero(); }
bool ZimbryGame::CanWatchRegenBoostAd(PlayerState& p) { return RegenBoostRemaining(p) == Duration::Zero(); }
bool ZimbryGame::CanWatchQuickRevealAd(PlayerState& p) { return QuickRevealRemaining(p) == Duration::Zero(); }

bool ZimbryGame::CanWatchRewardedAd(PlayerState& p) {
    Refresh(p);
    // Without a configured limit every ad is allowed. With a limit of 3, a counter at 2 allows one
    // more and a counter at 3 refuses.
    return !_config.RewardedAdsPerDay || p.Daily().RewardedAdsWatched() < *_config.RewardedAdsPerDay;
}

bool ZimbryGame::ClaimRewardedAd(PlayerState& p) {
    const bool ok = CanWatchRewardedAd(p);
    if (ok) {
        p.Daily().CountAd();
        // AddBonus has no ceiling, so the reward is kept in full even when the reserve is already
        // full.
        p.Energy().AddBonus(_config.RewardedAdEnergy);
    }
    return ok;
}

bool ZimbryGame::ClaimQuickRevealAd(PlayerState& p) {
    if (!CanWatchQuickRevealAd(p)) return false;
    p.SetQuickRevealUntilUtc(SaturatingAdd(Now(p), _config.QuickRevealDuration));
    return true;
}

bool ZimbryGame::ClaimReserveBoostAd(PlayerState& p) {
    if (!CanWatchReserveBoostAd(p)) return false;
    Refresh(p);  // energy earned so far counts under the unboosted ceiling
    p.SetReserveBoostUntilUtc(SaturatingAdd(Now(p), _config.ReserveBoostDuration));
    return true;
}

bool ZimbryGame::ClaimRegenBoostAd(PlayerState& p) {
    if (!CanWatchRegenBoostAd(p)) return false;
    Refresh(p);  // time already elapsed regenerates at the normal interval
    p.SetRegenBoostUntilUtc(SaturatingAdd(Now(p), _config.RegenBoostDuration));
    return true;
}

// The cooldown runs from the start, not the end: with the defaults a frenzy lasts 30 seconds and
// the next may start one hour after this one did. Only the cooldown is tested, not whether a
// frenzy is running.
bool ZimbryGame::StartFrenzy(PlayerState& p) {
    if (!CanStartFrenzy(p)) return false;
    const UtcTime t = Now(p);
    // Both instants are computed before either is stored: the player never holds half a frenzy.
    const UtcTime until = SaturatingAdd(t, _config.FrenzyDuration);
    const UtcTime ready = SaturatingAdd(t, _config.FrenzyCooldown);
    p.SetFrenzyUntilUtc(until);
    p.SetFrenzyReadyUtc(ready);
    return true;
}

// The end of a running frenzy is left alone; only the wait before the next one changes.
void ZimbryGame::ResetFrenzyCooldown(PlayerState& p) { p.SetFrenzyReadyUtc(UtcTime::Never()); }

}  // namespace ZimbryCards::Core
