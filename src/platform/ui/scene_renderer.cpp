/*
 * Takes a frame through its steps: Build fills the draw list and compares it with the snapshot of
 * the last present, RenderDrawList draws it, and Present shows it and takes a new snapshot.
 * Present records the list as it stands, so it must follow a render of that same list.
 */
#include "platform/ui/scene_renderer.h"

#include "platform/system/log.h"

namespace ZimbryCards::Platform {

std::unique_ptr<SceneRenderer> SceneRenderer::ForWindow(SDL_Window* window) {
    auto r = Renderer::ForWindow(window);
    if (!r) return nullptr;
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(r), false));
}

std::unique_ptr<SceneRenderer> SceneRenderer::Headless(int width, int height) {
    auto r = Renderer::Headless(width, height);
    if (!r) return nullptr;
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(r), true));
}

void SceneRenderer::BuildDrawList(Scene& scene, const ScreenInfo& screen) {
    // Resizing comes first because the cull rect and the walk read the renderer's size.
    if (_headless && screen.width > 0 && screen.height > 0) _renderer->Resize(screen.width, screen.height);
    _list.SetCullRect({0, 0, static_cast<float>(_renderer->Width()), static_cast<float>(_renderer->Height())});
    _walk.Build(scene, _list, _renderer->Height());
    if (_overlay) _overlay(_list, _renderer->Width(), _renderer->Height());
}

void SceneRenderer::RenderDrawList() {
    _renderer->Clear(_clear);
    _renderer->Draw(_list);
}

bool SceneRenderer::Build(Scene& scene, const ScreenInfo& screen) {
    BuildDrawList(scene, screen);
    // Without this, an unchanged list would match and the lost picture would not be redrawn.
    if (_renderer->TakePictureLost()) _shown.Forget();
    return !_queuedShot.empty() || !_shown.Matches(_list, _clear, _renderer->Width(), _renderer->Height());
}

void SceneRenderer::Present() {
    if (!_queuedShot.empty()) {
        std::string error;
        if (!_renderer->Screenshot(_queuedShot, &error)) Log::Error("capture impossible : " + error);
        // Cleared after a failure too, so a failed capture is not retried each frame.
        _queuedShot.clear();
    }
    _renderer->Present();
    _shown.Take(_list, _clear, _renderer->Width(), _renderer->Height());
}

bool SceneRenderer::Screenshot(const std::string& path, std::string* error) const {
    return _renderer->Screenshot(path, error);
}

}  // namespace ZimbryCards::Platform
