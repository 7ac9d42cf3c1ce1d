#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_scaler.h"

using namespace ZimbryCards::Platform;

namespace {

using Journal = std::vector<std::string>;

struct Recorder : Component {
    Journal* log = nullptr;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "reprise"); }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "flou"); }
    void OnApplicationQuit() override { log->push_back("quitter"); }
    void OnDestroy() override { log->push_back("destroy"); }
};

Routine Step(Journal* log) {
    for (;;) {
        co_await NextFrame();
        log->push_back("routine");
    }
}

struct Renderer : IFrameRenderer {
    Journal* log;
    float canvasWidth = 0;
    bool Build(Scene& scene, const ScreenInfo&) override {
        for (const NodeRef& root : scene.CanvasRoots())
            if (Node* n = root.Get()) {
                log->push_back("render");
                canvasWidth = n->Transform().Size().x;
            }
        return true;
    }
    void Render() override {}
    void Present() override {}
};

TEST(Host, FrameRunsInFixedOrderAndSweepsLast) {
    HeadlessHost host(1080, 1920);
    Journal log;
    Renderer renderer;
    renderer.log = &log;
    host.SetRenderer(&renderer);
    Node& canvas = host.GetScene().CreateNode("Interface");
    auto& scaler = canvas.Add<CanvasScaler>();
    auto& rec = canvas.Add<Recorder>();
    rec.log = &log;
    rec.StartRoutine(Step(&log));

    host.SendPause(true);
    host.Step(1.0 / 60);
    EXPECT_EQ(log, (Journal{"pause", "update", "routine", "late", "render"}));
    EXPECT_NEAR(host.Clock().delta, 1.0 / 60, 1e-9);

    // The scaler is applied before the layout and drawing of the same frame.
    log.clear();
    host.SetScreenSize(1600, 2560);
    scaler.SetMatchWidthOrHeight(1);
    canvas.Destroy();  // swept at the end of the next frame, after drawing
    host.SendQuit();
    host.Step(1.0 / 60);
    EXPECT_EQ(log, (Journal{"destroy"})) << "a destroyed canvas gets no update, notification or drawing";
    EXPECT_TRUE(host.QuitRequested());
}

TEST(Host, ScalerAppliesInTheFrameItChanges) {
    HeadlessHost host(1080, 1920);
    Journal log;
    Renderer renderer;
    renderer.log = &log;
    host.SetRenderer(&renderer);
    Node& canvas = host.GetScene().CreateNode("Interface");
    auto& scaler = canvas.Add<CanvasScaler>();
    host.SetScreenSize(1600, 2560);
    scaler.SetMatchWidthOrHeight(1);
    host.Step(0.016);
    EXPECT_NEAR(renderer.canvasWidth, 1200, 1e-2);
    EXPECT_EQ(host.GetScene().Screen().width, 1600);
}

Routine WakeAfter(Journal* log, double seconds) {
    co_await WaitRealtime(seconds);
    log->push_back("réveil " + std::to_string(Time::SinceLaunch()));
}

// Animation steps, audio and the tap cooldown read the unscaled time since launch and the frame
// delta; scheduled waits, pointer events and scroll views read the scene's clock. All one clock,
// started by the host, never running backwards.
TEST(Host, OneClockForEveryoneFromTheHostsStart) {
    {
        HeadlessHost earlier;
        earlier.Run(1.0, 0.25);
    }
    HeadlessHost host;
    EXPECT_EQ(Time::SinceLaunch(), 0.0) << "a host starts the clock";
    Journal log;
    Node& n = host.GetScene().CreateNode("N");
    struct Idle : Component {};
    n.Add<Idle>().StartRoutine(WakeAfter(&log, 0.5));
    const struct {
        double advance, time, delta;
    } steps[] = {{0.25, 0.25, 0.25}, {0.125, 0.375, 0.125}, {-0.25, 0.375, 0}, {0.375, 0.5, 0.125}};
    for (const auto& s : steps) {
        host.AdvanceClock(s.advance);
        host.Frame();
        EXPECT_EQ(Time::SinceLaunch(), s.time);
        EXPECT_EQ(Time::FrameDelta(), s.delta);
        EXPECT_EQ(host.Clock().time, s.time);
        EXPECT_EQ(host.Clock().delta, s.delta);
    }
    EXPECT_EQ(log, (Journal{"réveil 0.500000"}));
}

}  // namespace

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/host/sdl_host.h"

namespace {

// Runs where SDL can open a window (the offscreen driver will do).
TEST(SdlHost, OpensAPortraitWindowAndRunsFrames) {
    std::unique_ptr<SdlHost> host;
    try {
        host = std::make_unique<SdlHost>("Zimbry Cards", 270, 480);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    const ScreenInfo s = host->Screen();
    EXPECT_GT(s.height, s.width);
    host->SetTargetFrameRate(0);
    host->Frame();
    host->Frame();
    EXPECT_EQ(host->Clock().frame, 2u);
    EXPECT_FALSE(host->QuitRequested());
}

}  // namespace

namespace {

struct OpenSdlHost : SdlHost {
    using SdlHost::SdlHost;
    using SdlHost::PollEvents;
};

// Notes the application notifications only.
struct Notified : Component {
    Journal* log = nullptr;
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "reprise"); }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "flou"); }
    void OnApplicationQuit() override { log->push_back("quitter"); }
};

// SDL events become the layer's own: pixels from the lower left, fingers with their ids,
// the mouse as pointer -1; a minimised window is a pause, handled once as it is polled.
TEST(SdlHost, TranslatesEvents) {
    std::unique_ptr<OpenSdlHost> host;
    try {
        host = std::make_unique<OpenSdlHost>("Zimbry Cards", 270, 480);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    Journal log;
    host->GetScene().CreateNode("Jeu").Add<Notified>().log = &log;
    std::vector<HostEvent> drain;
    host->PollEvents(drain);
    const ScreenInfo screen = host->Screen();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(host->Window(), &ww, &wh);
    const float sx = float(screen.width) / ww, sy = float(screen.height) / wh;

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);
    for (int i = 0; i < 2; ++i) {
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_MINIMIZED;
        SDL_PushEvent(&e);
    }
    log.clear();
    std::vector<HostEvent> got;
    host->PollEvents(got);
    EXPECT_EQ(log, (Journal{"pause"}));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].pointer.pointerId, -1);
    EXPECT_EQ(got[0].pointer.phase, PointerPhase::Down);
    EXPECT_NEAR(got[0].pointer.position.x, 10 * sx, 1e-3f);
    EXPECT_NEAR(got[0].pointer.position.y, screen.height - 20 * sy, 1e-3f);
    EXPECT_EQ(got[1].pointer.pointerId, 7);
    EXPECT_NEAR(got[1].pointer.position.x, screen.width * 0.5f, 1e-3f);
    EXPECT_NEAR(got[1].pointer.position.y, screen.height * 0.75f, 1e-3f);
}

// Going to the background and termination are handled while SDL is being told, before any frame
// and from whichever thread tells it: on a phone the game is paused right after, its queue unread.
TEST(SdlHost, BackgroundAndTerminationAreHandledBeforeSdlReturns) {
    std::unique_ptr<SdlHost> host;
    try {
        host = std::make_unique<SdlHost>("Zimbry Cards", 270, 480);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    host->SetTargetFrameRate(0);
    host->Frame();
    Journal log;
    host->GetScene().CreateNode("Jeu").Add<Notified>().log = &log;
    auto push = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    };

    push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(log, (Journal{"pause"}));
    push(SDL_APP_WILLENTERBACKGROUND);
    host->Frame();
    EXPECT_EQ(log, (Journal{"pause"})) << "once, and not again from the queue";
    push(SDL_APP_DIDENTERFOREGROUND);
    host->Frame();
    EXPECT_EQ(log, (Journal{"pause", "reprise"}));

    push(SDL_APP_TERMINATING);
    EXPECT_EQ(log, (Journal{"pause", "reprise", "quitter"}));
    EXPECT_TRUE(host->QuitRequested());
    host->Frame();
    EXPECT_EQ(log.size(), 3u);
}

// Told from another thread while a frame runs, the host waits for the frame to end.
struct SlowUpdate : Component {
    std::atomic<bool> updating{false}, started{false}, overlapped{false}, paused{false};
    void Update() override {
        updating = true;
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        updating = false;
    }
    void OnApplicationPause(bool p) override {
        if (updating) overlapped = true;
        paused = p;
    }
};

TEST(SdlHost, ANotificationFromAnotherThreadWaitsForTheFrame) {
    std::unique_ptr<SdlHost> host;
    try {
        host = std::make_unique<SdlHost>("Zimbry Cards", 270, 480);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    host->SetTargetFrameRate(0);
    auto& slow = host->GetScene().CreateNode("Lent").Add<SlowUpdate>();
    bool pausedOnReturn = false;
    std::thread phone([&] {
        while (!slow.started) std::this_thread::yield();
        SDL_Event e{};
        e.type = SDL_APP_WILLENTERBACKGROUND;
        SDL_PushEvent(&e);
        pausedOnReturn = slow.paused;
    });
    host->Frame();
    phone.join();
    EXPECT_TRUE(pausedOnReturn);
    EXPECT_FALSE(slow.overlapped);
}

}  // namespace

namespace {

// One finger-down is one press: the mouse press SDL makes for a touch, and the touch it makes for
// a mouse press, never arrive beside the real ones.
TEST(SdlHost, ATouchIsOnePressAndAClickIsOnePress) {
    std::unique_ptr<OpenSdlHost> host;
    try {
        host = std::make_unique<OpenSdlHost>("Zimbry Cards", 270, 480);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    std::vector<HostEvent> drain;
    host->PollEvents(drain);

    auto finger = [](Uint32 type, SDL_TouchID device, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.5f;
        SDL_PushEvent(&e);
    };
    auto mouse = [](Uint32 type, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 100;
        e.button.y = 200;
        SDL_PushEvent(&e);
    };
    // A tap on the screen, with the mouse press and release SDL emulates for it.
    finger(SDL_FINGERDOWN, 3, 5);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 3, 5);
    mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID);
    // A click, with the touch SDL emulates for it on phones.
    mouse(SDL_MOUSEBUTTONDOWN, 0);
    finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0);
    mouse(SDL_MOUSEBUTTONUP, 0);
    finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0);

    std::vector<HostEvent> got;
    host->PollEvents(got);
    std::vector<std::pair<int, PointerPhase>> pointers;
    for (const HostEvent& e : got)
        if (e.kind == HostEvent::Kind::Pointer) pointers.emplace_back(e.pointer.pointerId, e.pointer.phase);
    EXPECT_EQ(pointers, (std::vector<std::pair<int, PointerPhase>>{
                            {5, PointerPhase::Down}, {5, PointerPhase::Up}, {-1, PointerPhase::Down}, {-1, PointerPhase::Up}}));
}

}  // namespace
