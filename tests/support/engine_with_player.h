#pragma once
// An engine and a new player over a catalog given by the test, a scripted random source and a
// settable clock. Both are built on first use, so a test may change the config first.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "core/zimbry_game.h"
#include "support/scripted_random.h"
#include "support/settable_clock.h"

namespace ZimbryCards::Testing {

struct EngineWithPlayer : ::testing::Test {
    explicit EngineWithPlayer(Core::CardCatalog c) : catalog(std::move(c)) {}

    Core::ZimbryGame& Game() {
        if (!game) {
            game.emplace(catalog, config, random, clock);
            player.emplace(game->NewPlayer());
        }
        return *game;
    }
    Core::PlayerState& Player() {
        Game();
        return *player;
    }

    Core::CardCatalog catalog;
    Core::GameConfig config;
    ScriptedRandom random;
    SettableClock clock;
    std::optional<Core::ZimbryGame> game;
    std::optional<Core::PlayerState> player;
};

}  // namespace ZimbryCards::Testing
