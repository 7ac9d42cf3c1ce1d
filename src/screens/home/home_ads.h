#pragma once
// The rewards the home screen offers for a rewarded ad: energy, the quick reveal ("Express"),
// the reserve and regeneration boosts, and the odds text beside them. A reward is claimed only
// once its ad was watched to the end, and committed at once; a claim the rules refuse by then
// changes, saves and shows nothing. The boosts and frenzy popups are in their own files.
#include <functional>

namespace ZimbryCards::Platform {
class NodeRef;
}

namespace ZimbryCards::App {

class GameSession;
class HomeScreen;

class HomeAds {
public:
    static constexpr const char* DailyCapToast = "Plus de pubs pour aujourd'hui";

    // Plugs the ad row, the energy ad and the boosts popup into the home screen.
    static void Connect();

    static void OnRewardedAd(HomeScreen& home);
    static void OnQuickReveal(HomeScreen& home);
    static void OnReserveBoost(HomeScreen& home);
    static void OnRegenBoost(HomeScreen& home);
    // The popup "Chances des paquets".
    static void ShowOdds(HomeScreen& home);

    // The rules' claim on the session's current player.
    using Claim = std::function<bool(GameSession&)>;
    // Runs after the commit; home is null when a canvas rebuild took the asking screen away
    // (the reward still counts: the ad was watched).
    using Granted = std::function<void(GameSession&, HomeScreen* home)>;
    // Shows the rewarded ad of placement; once it was watched, claims and, when the claim holds,
    // commits (a failed save is logged and the game goes on) and runs granted.
    static void Watch(HomeScreen& home, const char* placement, Claim claim, Granted granted);

    // The home screen on that node while it lives, else null.
    static HomeScreen* Alive(const Platform::NodeRef& node);
    // A callback that runs action on the home screen while it lives.
    static std::function<void()> WhileAlive(HomeScreen& home, std::function<void(HomeScreen&)> action);
};

}  // namespace ZimbryCards::App
