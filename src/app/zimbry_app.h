#pragma once
// The application root: one component on the persistent object "Zimbry Cards" that starts the
// game, owns the session and the root canvas "Interface", saves when the application goes to the
// background or quits, rebuilds the whole interface when the theme changes, and runs routines for
// code that has no object of its own.
#include <functional>
#include <memory>
#include <utility>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "ui/routine_host.h"

namespace ZimbryCards::Platform {
class Host;
class Node;
class Scene;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class GameSession;

class ZimbryApp final : public Platform::Component, public RoutineHost {
public:
    static constexpr const char* ObjectName = "Zimbry Cards";
    // Who makes the game: with the game's name, it names the per-user data folder.
    static constexpr const char* Maker = "Zimbry";
    static constexpr int FrameRate = 60;

    using Node = Platform::Node;
    using SessionLoader = std::function<std::unique_ptr<GameSession>()>;
    // Run after a rebuild with the new column, overlay and the session.
    using FollowUp = std::function<void(Node& column, Node& overlay, GameSession& session)>;

    // Where the screens and services built later plug in. An empty hook keeps the stand-in
    // behaviour: no welcome screen (start-up goes straight on), no ad service, and an empty
    // column in place of the home screen (which shows the session's start-up message).
    struct Connections {
        FollowUp createHome;
        // Shows the welcome screen; it calls done once the player has finished it.
        std::function<void(Node& column, Node& overlay, std::function<void()> done)> showOnboarding;
        std::function<void(Node& overlay)> initializeAds;
        // Points the running ad service at a new overlay layer.
        std::function<void(Node& overlay)> setAdsOverlay;
    };
    static Connections& Connect();

    // Creates the application object once (a second call returns the running one).
    static ZimbryApp& Boot(Platform::Host& host, SessionLoader loader = nullptr);
    // Forgets the instance; the application object, if any, is left to its scene.
    static void ResetStatics();
    static ZimbryApp* Instance() { return _instance; }

    // Starts a routine on the application object, so it outlives canvas rebuilds; with a guard it
    // stops when that node dies. Without an application the guard's scene runs it.
    static Platform::RoutineHandle Run(Platform::Routine routine, Platform::NodeRef guard = {});
    // Tears the interface down and builds it again with the home screen, then runs then.
    static void Rebuild(FollowUp then = nullptr);
    // Tears the interface down and builds it again with the welcome screen.
    static void RebuildOnboarding();

    ZimbryApp(Platform::Host& host, SessionLoader loader);
    GameSession& Session() { return *_session; }
    // The current root canvas "Interface", or null.
    Node* Canvas() const;

    // The start-up steps.
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    // The toolkit's lasting routines (popup entrances) run on the application object.
    Platform::RoutineHandle StartLasting(Platform::Routine routine, Platform::NodeRef guard) override;

private:
    static void EnsureEventSystem(Platform::Scene& scene);
    std::pair<Node*, Node*> BuildCanvas();
    void TearDown();
    void ShowOnboarding(Node& column, Node& overlay);
    void CreateHome(Node& column, Node& overlay);
    void SaveLogged(const char* when);

    static inline ZimbryApp* _instance = nullptr;
    Platform::Host* _host;
    SessionLoader _loader;
    std::unique_ptr<GameSession> _session;
    Platform::NodeRef _canvas;
};

}  // namespace ZimbryCards::App
