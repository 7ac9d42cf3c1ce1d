#pragma once
// The popup "Boosts": the energy reserve and its regeneration pace, then the energy ad, the
// reserve and regeneration boosts (or their time left while they run), the pack odds and
// "Fermer". Its labels are written when it opens and do not tick.
#include <string>

#include "core/base/time.h"
#include "core/player_state.h"
#include "core/zimbry_game.h"

namespace ZimbryCards::App {

class HomeScreen;

class BoostsPopup {
public:
    static constexpr const char* Title = "Boosts";

    // Ignored while a popup is open or a mini-game runs.
    static void Show(HomeScreen& home);
    // "Réserve : 100 énergie · +1 toutes les 1 min" at the current game time.
    static std::string Body(Core::ZimbryGame& game, Core::PlayerState& player);
    // "30 s" below a minute, else "1 min".
    static std::string Interval(Core::Duration interval);
};

}  // namespace ZimbryCards::App
