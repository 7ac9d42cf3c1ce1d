#pragma once
// What the host draws each frame with: the draw walk over the scene's canvases, rendered by the
// SDL renderer, in a window or headless (the output then follows the virtual screen's size).
// A frame whose draw list matches the picture last presented is not rendered again.

#include <functional>
#include <memory>
#include <string>

#include "platform/gfx/draw_snapshot.h"
#include "platform/gfx/renderer.h"
#include "platform/host/frame_renderer.h"
#include "platform/ui/draw_walk.h"

namespace ZimbryCards::Platform {

class SceneRenderer : public IFrameRenderer {
public:
    // Null when no renderer can be made for the window.
    static std::unique_ptr<SceneRenderer> ForWindow(SDL_Window* window);
    static std::unique_ptr<SceneRenderer> Headless(int width = 1080, int height = 1920);

    // Builds the draw list; false when it draws the picture on screen (and no shot is queued).
    bool Build(Scene& scene, const ScreenInfo& screen) override;
    void Render() override { RenderDrawList(); }
    void Present() override;
    // The two halves of a drawn frame, timed apart by the benchmarks.
    void BuildDrawList(Scene& scene, const ScreenInfo& screen);
    void RenderDrawList();

    // Writes the last rendered frame; false with the reason on failure. A window's picture is gone
    // once presented, so there ask with QueueScreenshot, which writes it just before the next present.
    bool Screenshot(const std::string& path, std::string* error = nullptr) const;
    void QueueScreenshot(std::string path) { _queuedShot = std::move(path); }
    Image32 ReadPixels() const { return _renderer->ReadPixels(); }

    // Drawn after the scene into the same list, in output pixels with y down (immediate-mode GUI).
    using Overlay = std::function<void(DrawList& list, int width, int height)>;
    void SetOverlay(Overlay overlay) { _overlay = std::move(overlay); }

    Color ClearColor() const { return _clear; }
    void SetClearColor(Color c) { _clear = c; }
    const DrawList& List() const { return _list; }
    Renderer& Backend() { return *_renderer; }

private:
    explicit SceneRenderer(std::unique_ptr<Renderer> renderer, bool headless)
        : _renderer(std::move(renderer)), _headless(headless) {}

    std::unique_ptr<Renderer> _renderer;
    bool _headless;
    DrawList _list;
    DrawWalk _walk;
    Color _clear = Color::Black();
    Overlay _overlay;
    std::string _queuedShot;
    DrawSnapshot _shown;  // what the last present showed
};

}  // namespace ZimbryCards::Platform
