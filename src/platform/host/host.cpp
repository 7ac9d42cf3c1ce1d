/*
 * Drives one scene through a frame and routes application notifications into it. Deliver is
 * reached by two paths: Frame passes it the polled events, and DeliverNow calls it at once, from
 * whichever thread asks. Both hold the recursive frame mutex, so a notification from another
 * thread cannot run in the middle of a frame's work. Resize and expose events only raise the draw
 * flag, which the drawing step consumes.
 */
#include "platform/host/host.h"

#include <utility>

#include "platform/layout/layout_system.h"
#include "platform/system/app_info.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_scaler.h"

namespace ZimbryCards::Platform {

Host::Host() : _scene(std::make_unique<Scene>()), _defaultLayout(std::make_unique<LayoutSystem>()) {
    _layout = _defaultLayout.get();
    // Launch is the host's start: its clock reads 0 here.
    Time::ResetFrameClock();
}

Host::~Host() = default;

bool Host::IsMobilePlatform() const { return Platform::IsMobilePlatform(); }

bool Host::IsEditorOrDebugBuild() { return Platform::IsEditorOrDebugBuild(); }

void Host::Deliver(const HostEvent& e) {
    switch (e.kind) {
        case HostEvent::Kind::Pause: _scene->BroadcastPause(e.flag); break;
        case HostEvent::Kind::Focus: _scene->BroadcastFocus(e.flag); break;
        case HostEvent::Kind::Expose:
        case HostEvent::Kind::Resize: _drawRequested = true; break;
        case HostEvent::Kind::Quit:
            // The exchange lets at most one quit broadcast through, however many quit events
            // arrive.
            if (!_quitRequested.exchange(true)) _scene->BroadcastQuit();
            break;
        default: break;
    }
}

void Host::DeliverNow(const HostEvent& e) {
    std::lock_guard lock(_frameMutex);
    Deliver(e);
}

void Host::Frame() {
    _events.clear();
    PollEvents(_events);

    std::unique_lock lock(_frameMutex);
    Scene& scene = *_scene;
    scene.SetScreen(Screen());
    for (const HostEvent& e : _events) Deliver(e);
    // Read again, since a handler that just ran may have changed the screen.
    scene.SetScreen(Screen());

    // Frame 0 is the set-up before the first Frame(): routines started then resume in frame 1.
    Time::AdvanceFrame(ReadClock() - Time::SinceLaunch());

    if (IPointerDispatcher* d = _pointer ? _pointer : scene.PointerDispatcher()) d->Dispatch(scene, _events);
    scene.RunUpdate();
    scene.Routines().Tick();
    scene.RunLateUpdate();

    const ScreenInfo screen = Screen();
    // Iterates over a copy, so the scene's own list may change meanwhile.
    for (const NodeRef& ref : std::vector<NodeRef>(scene.CanvasRoots()))
        if (Node* n = ref.Get())
            if (auto* scaler = n->Get<CanvasScaler>()) scaler->Apply(screen);
    if (_layout) _layout->Run(scene);
    _presentedLast = false;
    if (_renderer) {
        // Taking the request also clears it; without a renderer it stays pending.
        const bool requested = std::exchange(_drawRequested, false);
        if (_drawMode != DrawMode::OnRequest || requested) {
            const bool changed = _renderer->Build(scene, screen);
            if (changed || requested || _drawMode == DrawMode::EveryFrame) {
                _renderer->Render();
                _renderer->Present();
                ++_presents;
                _presentedLast = true;
            }
        }
    }
    scene.Sweep();
    lock.unlock();  // a notification may come in while the frame waits for its time
    EndFrame();
}

}  // namespace ZimbryCards::Platform
