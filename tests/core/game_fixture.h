#pragma once
// An engine over a small catalog, a scripted random source and a settable clock.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "core/zimbry_game.h"
#include "support/scripted_random.h"
#include "support/settable_clock.h"
#include "support/test_catalog.h"

namespace ZimbryCards::Core {
// Readable failure messages for times and durations.
inline void PrintTo(const Duration& d, std::ostream* os) { *os << d.ticks << " ticks (" << d.TotalSeconds() << " s)"; }
inline void PrintTo(const UtcTime& t, std::ostream* os) { *os << "tick " << t.ticks; }
}  // namespace ZimbryCards::Core

namespace ZimbryCards::Testing {

class GameTest : public ::testing::Test {
protected:
    const Core::UtcTime T0 = Core::UtcTime::FromCivil(2024, 1, 1, 12);

    GameTest() : catalog(OnePerRarity()), clock(T0) {}

    // The engine over the current config, built on first use.
    Core::ZimbryGame& Game() {
        if (!game) game = std::make_unique<Core::ZimbryGame>(catalog, config, random, clock);
        return *game;
    }
    void At(Core::Duration sinceStart) { clock.Set(T0 + sinceStart); }

    Core::CardCatalog catalog;
    Core::GameConfig config;
    ScriptedRandom random;
    SettableClock clock;
    std::unique_ptr<Core::ZimbryGame> game;
};

inline Core::Duration Minutes(int64_t m) { return Core::Duration::FromMinutes(m); }
inline Core::Duration Seconds(int64_t s) { return Core::Duration::FromSeconds(s); }

}  // namespace ZimbryCards::Testing
