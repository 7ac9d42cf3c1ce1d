#pragma once
// The "Frénésie" button: a toast while a frenzy or its cooldown runs, else the popup offering a
// frenzy for an ad. Once the ad was watched the frenzy starts, and the open action runs at once
// unless cards are face down or the stage is busy, so cards on show are collected and free packs
// follow each other.
#include <string>

namespace ZimbryCards::App {

class HomeScreen;

class FrenzyPopup {
public:
    static constexpr const char* Title = "Frénésie";
    static constexpr const char* RunningToast = "Frénésie en cours : ouvre, ouvre, ouvre !";

    // Ignored while a popup is open or a mini-game runs.
    static void OnFrenzy(HomeScreen& home);
    // The popup's text for a frenzy of that many seconds.
    static std::string Body(double seconds);
};

}  // namespace ZimbryCards::App
