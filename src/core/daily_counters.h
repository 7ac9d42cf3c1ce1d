#pragma once
// The counters of the current daily cycle.
#include <algorithm>
#include <cstdint>

namespace ZimbryCards::Core {

class DailyCounters {
public:
    int Cycle() const { return _cycle; }
    void SetCycle(int v) { _cycle = v; }
    int RewardedAdsWatched() const { return _rewardedAdsWatched; }
    void SetRewardedAdsWatched(int v) { _rewardedAdsWatched = v; }
    int MiniGameEnergy() const { return _miniGameEnergy; }
    void SetMiniGameEnergy(int v) { _miniGameEnergy = v; }
    int RecycleEnergy() const { return _recycleEnergy; }
    void SetRecycleEnergy(int v) { _recycleEnergy = v; }

    // Moves to a later cycle with the three counters at zero; an earlier or equal cycle does nothing.
    void RollOver(int cycle) {
        if (cycle <= _cycle) return;
        _cycle = cycle;
        _rewardedAdsWatched = _miniGameEnergy = _recycleEnergy = 0;
    }
    // Sets the four values (the save reader).
    void Restore(int cycle, int rewardedAds, int miniGameEnergy, int recycleEnergy) {
        _cycle = cycle;
        _rewardedAdsWatched = rewardedAds;
        _miniGameEnergy = miniGameEnergy;
        _recycleEnergy = recycleEnergy;
    }
    // The amounts are not checked; a counter read from a save stops at the int limits instead of
    // overflowing.
    void CountAd() { _rewardedAdsWatched = Plus(_rewardedAdsWatched, 1); }
    void CountMiniGame(int points) { _miniGameEnergy = Plus(_miniGameEnergy, points); }
    void CountRecycle(int points) { _recycleEnergy = Plus(_recycleEnergy, points); }

private:
    static int Plus(int value, int amount) {
        return static_cast<int>(std::clamp<int64_t>(int64_t{value} + amount, INT32_MIN, INT32_MAX));
    }

    int _cycle = 0;
    int _rewardedAdsWatched = 0;
    int _miniGameEnergy = 0;
    int _recycleEnergy = 0;
};

}  // namespace ZimbryCards::Core
