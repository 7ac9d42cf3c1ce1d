#pragma once
// Runs one mini-game from start to finish in a full-screen view "Mini-jeu" over the overlay
// layer: announces it, slides the view in, counts the player in with "Prêt ?", runs the play
// loop under a timer bar with the good-action bonus and a skip button, settles the energy
// through the rules engine, commits the session, shows the result, slides out and calls back.
//
// Only one run at a time; while it runs the host is busy (IsActive) and the home screen
// refuses its other actions. A run whose view is destroyed (a canvas rebuild) is abandoned:
// nothing is settled, the mini-game stays pending, the host is free again at once and the
// callback of the screen that asked, gone with the canvas, is not called.
#include <functional>

#include "core/catalog.h"

namespace ZimbryCards::Platform {
class Node;
}

namespace ZimbryCards::App {
class GameSession;
}

namespace ZimbryCards::App::MiniGames {

class MiniGameBase;

class MiniGameHost {
public:
    using Callback = std::function<void()>;

    // Plays game on the overlay layer; onDone runs once, at the very end of the run, after the
    // host is free again (so it may start another run). Ignored entirely (no view, no callback)
    // while a run is under way or when the overlay is already destroyed.
    static void Play(Platform::Node& overlay, GameSession& session, Core::MiniGame game, Callback onDone);
    // A run is under way: from an accepted Play until its view is gone.
    static bool IsActive();
    // Adds that game's component to the area's node and initialises it on the area.
    static MiniGameBase& Create(Core::MiniGame game, Platform::Node& area);
    // No run under way; the games draw from the platform's random numbers again.
    static void ResetStatics();
};

}  // namespace ZimbryCards::App::MiniGames
