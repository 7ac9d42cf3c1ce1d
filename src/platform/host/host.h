#pragma once
// The application host. Frame() runs exactly one frame in a fixed order and returns:
//   poll events -> advance unscaled time -> dispatch pointer events -> Update ->
//   routines -> LateUpdate -> canvas scalers -> layout -> draw list -> render and
//   present (only when the picture changed, unless told otherwise) -> sweep destroyed nodes.
// The desktop loops on it, tests call it directly. Two implementations: SdlHost (window)
// and HeadlessHost (virtual screen, manual clock).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/host/frame_renderer.h"
#include "platform/host/host_event.h"
#include "platform/host/screen.h"
#include "platform/scene/scene.h"

namespace ZimbryCards::Platform {

// Receives the frame's pointer samples; the event system implements it (and registers
// itself with its scene, so no host wiring is needed).
class IPointerDispatcher {
public:
    virtual ~IPointerDispatcher() = default;
    virtual void Dispatch(Scene& scene, const std::vector<HostEvent>& events) = 0;
};

// Solves the layout of every canvas; the layout system implements it.
class ILayoutPass {
public:
    virtual ~ILayoutPass() = default;
    virtual void Run(Scene& scene) = 0;
};

// When a frame is rendered and presented.
enum class DrawMode {
    WhenChanged,  // when its picture differs from the one on screen, or a draw was requested
    EveryFrame,   // every frame (measuring what a drawn frame costs)
    OnRequest,    // only when requested, without building the picture otherwise (scripted runs of
                  // scenes that need no drawing to run: an immediate-mode GUI runs while it is drawn)
};

class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    // Runs one frame.
    void Frame();
    Scene& GetScene() { return *_scene; }
    virtual ScreenInfo Screen() const = 0;
    FrameClock Clock() const { return _scene->Clock(); }

    // Frames per second the host aims at (0 = as fast as possible).
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    // True on a phone or tablet.
    virtual bool IsMobilePlatform() const;
    // Locks the screen to portrait (phones only).
    virtual void LockPortrait() {}
    // Built with debugging on (the editor flag of the original engine maps here too).
    static bool IsEditorOrDebugBuild();

    // Set once a quit notification was seen; the main loop stops.
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // Plug-ins of the frame; null ones are skipped. Not owned.
    void SetRenderer(IFrameRenderer* renderer) { _renderer = renderer; }
    void SetPointerDispatcher(IPointerDispatcher* d) { _pointer = d; }
    // The built-in layout system runs unless replaced.
    void SetLayoutPass(ILayoutPass* l) { _layout = l; }
    IFrameRenderer* Renderer() const { return _renderer; }

    DrawMode GetDrawMode() const { return _drawMode; }
    void SetDrawMode(DrawMode mode) { _drawMode = mode; }
    // The next frame is rendered and presented whatever changed (a screenshot, an exposed window).
    void RequestDraw() { _drawRequested = true; }
    // Frames presented so far, and whether the last frame was one of them.
    uint64_t PresentCount() const { return _presents; }
    bool PresentedLastFrame() const { return _presentedLast; }

protected:
    // Appends the events that arrived since the last frame. Runs outside the frame lock: a phone
    // may hold the game inside its event polling while it is in the background.
    virtual void PollEvents(std::vector<HostEvent>& out) = 0;
    // Delivers an application notification now, from any thread: it waits for a frame running on
    // another thread to end and returns once every component has handled it. For notifications
    // whose work must be done before the platform's callback returns (going to the background).
    void DeliverNow(const HostEvent& e);
    // Held while a frame runs, except while polling; re-entrant on the thread that holds it.
    std::recursive_mutex& FrameMutex() { return _frameMutex; }
    // Unscaled seconds since launch, read once per frame.
    virtual double ReadClock() = 0;
    // Called after present, for pacing to the target frame rate.
    virtual void EndFrame() {}

private:
    void Deliver(const HostEvent& e);

    std::unique_ptr<Scene> _scene;
    std::unique_ptr<ILayoutPass> _defaultLayout;
    std::vector<HostEvent> _events;
    IFrameRenderer* _renderer = nullptr;
    IPointerDispatcher* _pointer = nullptr;
    ILayoutPass* _layout = nullptr;
    std::recursive_mutex _frameMutex;
    int _targetFrameRate = 60;
    DrawMode _drawMode = DrawMode::WhenChanged;
    uint64_t _presents = 0;
    bool _drawRequested = false;
    bool _presentedLast = false;
    std::atomic<bool> _quitRequested{false};
};

}  // namespace ZimbryCards::Platform
