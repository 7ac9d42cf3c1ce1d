// Engine construction, game time, energy regeneration and the day cycles.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/zimbry_game.h"

namespace ZimbryCards::Core {

namespace {
// Validation runs before any member is bound, so a bad record leaves no engine.
const GameConfig& Validated(const GameConfig& config) {
    config.Validate();
    return config;
}
}  // namespace

ZimbryGame::ZimbryGame(const CardCatalog& catalog, const GameConfig& config, IRandomSource& random, IClock& clock)
    : _random(random), _clock(clock), _catalog(catalog), _config(Validated(config)) {}

PlayerState ZimbryGame::NewPlayer() { return PlayerState(_config.StartingEnergy, _clock.UtcNow()); }

UtcTime ZimbryGame::Now(PlayerState& player) {
    const UtcTime now = _clock.UtcNow();
    if (now > player.LastSeenUtc()) player.SetLastSeenUtc(now);
    return player.LastSeenUtc();
}

bool ZimbryGame::IsClockBehind(const PlayerState& player) { return _clock.UtcNow() < player.LastSeenUtc(); }

int ZimbryGame::EnergyMax(const PlayerState& player, UtcTime at) const {
    // The reserve is not bounded by validation: a huge one stops at the int maximum.
    const int64_t doubled = int64_t{_config.EnergyMax} * 2;
    const int64_t ceiling = at < player.ReserveBoostUntilUtc() ? doubled * 2 : doubled;
    return static_cast<int>(std::min<int64_t>(ceiling, INT32_MAX));
}

int ZimbryGame::EnergyMax(PlayerState& player) { return EnergyMax(player, Now(player)); }

Duration ZimbryGame::RegenInterval(const PlayerState& player, UtcTime at) const {
    if (!(at < player.RegenBoostUntilUtc())) return _config.EnergyRegenInterval;
    // A one-tick interval must not halve to zero: regeneration divides by it.
    return Max(_config.EnergyRegenInterval / 2, Duration::FromTicks(1));
}

Duration ZimbryGame::RegenInterval(PlayerState& player) { return RegenInterval(player, Now(player)); }

namespace {
// Whole cycles from first to now (the length is positive: validated).
int64_t WholeCycles(UtcTime first, UtcTime now, Duration length) {
    const Duration elapsed = now - first;
    return elapsed <= Duration::Zero() ? 0 : elapsed / length;
}
}  // namespace

int ZimbryGame::DailyCycle(const PlayerState& player, UtcTime now) const {
    // A very short cycle stops at the int maximum instead of wrapping to a negative cycle.
    return static_cast<int>(std::min<int64_t>(WholeCycles(player.FirstLaunchUtc(), now, _config.DailyCycleLength), INT32_MAX));
}

UtcTime ZimbryGame::NextDailyReset(PlayerState& player) {
    const UtcTime first = player.FirstLaunchUtc();
    const int64_t cycles = WholeCycles(first, Now(player), _config.DailyCycleLength) + 1;
    // The product alone may leave the tick range: past the last instant, the reset is the last instant.
    if (cycles > (UtcTime::MaxTicks - first.ticks) / _config.DailyCycleLength.ticks) return UtcTime::MaxValue();
    return first + _config.DailyCycleLength * cycles;
}

void ZimbryGame::Refresh(PlayerState& player) {
    const UtcTime now = Now(player);
    UtcTime from = player.Energy().LastRegenUtc();
    // Boost ends inside (from, now) split regeneration; equal ends stay, the reserve one first.
    std::array<UtcTime, 2> ends{};
    size_t count = 0;
    for (UtcTime end : {player.ReserveBoostUntilUtc(), player.RegenBoostUntilUtc()})
        if (end > from && end < now) ends[count++] = end;
    std::stable_sort(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(count));
    for (size_t i = 0; i < count; ++i) {
        player.Energy().Refresh(ends[i], EnergyMax(player, from), RegenInterval(player, from));
        from = ends[i];
    }
    player.Energy().Refresh(now, EnergyMax(player, from), RegenInterval(player, from));
    player.Daily().RollOver(DailyCycle(player, now));
}

}  // namespace ZimbryCards::Core
