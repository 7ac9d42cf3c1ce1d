/*
 * Regenerates, credits and spends energy against a stored instant without reading a clock itself;
 * Refresh has to run before TrySpend for the time elapsed to be spendable.
 */
#include "core/energy_wallet.h"

#include <algorithm>
#include <climits>

#include "core/base/errors.h"

namespace ZimbryCards::Core {

void EnergyWallet::Refresh(UtcTime nowUtc, int max, Duration interval) {
    if (nowUtc <= _lastRegenUtc) return;
    if (_current >= max) {
        _lastRegenUtc = nowUtc;
        return;
    }
    const int64_t n = (nowUtc - _lastRegenUtc).ticks / interval.ticks;
    if (n < 1) return;
    // With 48 of 50 and 3.5 intervals gone, n is 3 and gain is 2; reaching max then drops the
    // leftover half interval, so a full reserve banks no time.
    const int64_t gain = std::min<int64_t>(n, static_cast<int64_t>(max) - _current);
    _current += static_cast<int>(gain);
    if (_current < max) _lastRegenUtc = _lastRegenUtc + interval * n;
    else _lastRegenUtc = nowUtc;
}

void EnergyWallet::AddBonus(int points) {
    if (points < 0) throw OutOfRangeError("points");
    _current = _current > INT_MAX - points ? INT_MAX : _current + points;
}

bool EnergyWallet::TrySpend(int points) {
    if (points < 0) throw OutOfRangeError("points");
    if (_current < points) return false;
    _current -= points;
    return true;
}

}  // namespace ZimbryCards::Core
