#include "platform/host/host.h"

#include "platform/ui/canvas_scaler.h"

namespace ZimbryCards::Platform {

Host::Host() : _scene(std::make_unique<Scene>()) {}

Host::~Host() = default;

bool Host::IsEditorOrDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Host::Deliver(const HostEvent& e) {
    switch (e.kind) {
        case HostEvent::Kind::Pause: _scene->BroadcastPause(e.flag); break;
        case HostEvent::Kind::Focus: _scene->BroadcastFocus(e.flag); break;
        case HostEvent::Kind::Quit:
            if (!_quitRequested) _scene->BroadcastQuit();
            _quitRequested = true;
            break;
        default: break;
    }
}

void Host::Frame() {
    Scene& scene = *_scene;
    scene.SetScreen(Screen());

    _events.clear();
    PollEvents(_events);
    for (const HostEvent& e : _events) Deliver(e);
    scene.SetScreen(Screen());

    FrameClock clock = scene.Clock();
    const double now = ReadClock();
    if (_started) {
        ++clock.frame;
        clock.delta = now - clock.time;
        if (clock.delta < 0) clock.delta = 0;
    }
    clock.time = now;
    _started = true;
    scene.SetClock(clock);

    if (_pointer) _pointer->Dispatch(scene, _events);
    scene.RunUpdate();
    scene.Routines().Tick(clock.frame, clock.time);
    scene.RunLateUpdate();

    const ScreenInfo screen = Screen();
    for (const NodeRef& ref : std::vector<NodeRef>(scene.CanvasRoots()))
        if (Node* n = ref.Get())
            if (auto* scaler = n->Get<CanvasScaler>()) scaler->Apply(screen);
    if (_layout) _layout->Run(scene);
    if (_renderer) {
        _renderer->Render(scene, screen);
        _renderer->Present();
    }
    scene.Sweep();
    EndFrame();
}

}  // namespace ZimbryCards::Platform
