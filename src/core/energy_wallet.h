#pragma once
// The player's energy and the instant up to which regeneration has been counted.
#include "core/base/time.h"

namespace ZimbryCards::Core {

class EnergyWallet {
public:
    EnergyWallet(int initial, UtcTime nowUtc) : _current(initial), _lastRegenUtc(nowUtc) {}

    int Current() const { return _current; }
    void SetCurrent(int value) { _current = value; }
    UtcTime LastRegenUtc() const { return _lastRegenUtc; }
    void SetLastRegenUtc(UtcTime value) { _lastRegenUtc = value; }

    // Adds one point per whole interval since LastRegenUtc, up to max; a partial interval is
    // carried while below max; at or above max the timer follows nowUtc. The interval is positive.
    void Refresh(UtcTime nowUtc, int max, Duration interval);
    // Bonus energy, with no ceiling; a negative amount raises OutOfRangeError ("points").
    void AddBonus(int points);
    // Takes the points when there are enough; a negative amount raises OutOfRangeError ("points").
    bool TrySpend(int points);

private:
    int _current;
    UtcTime _lastRegenUtc;
};

}  // namespace ZimbryCards::Core
