#pragma once
// What the host calls to draw a frame: build the draw list from the scene and render it,
// then present (or keep the picture for a screenshot).

#include "platform/host/screen.h"

namespace ZimbryCards::Platform {

class Scene;

class IFrameRenderer {
public:
    virtual ~IFrameRenderer() = default;
    // Walks the canvases of the scene and renders them.
    virtual void Render(Scene& scene, const ScreenInfo& screen) = 0;
    // Shows the rendered frame (a window) or keeps it (headless).
    virtual void Present() = 0;
};

}  // namespace ZimbryCards::Platform
