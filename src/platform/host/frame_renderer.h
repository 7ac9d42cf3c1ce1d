#pragma once
// What the host calls to draw a frame: build the picture from the scene, and only when it differs
// from the one on screen (or a fresh one is needed) render it and present it (or keep it for a
// screenshot).

#include "platform/host/screen.h"

namespace ZimbryCards::Platform {

class Scene;

class IFrameRenderer {
public:
    virtual ~IFrameRenderer() = default;
    // Walks the canvases of the scene into the frame's picture. False when that picture is the
    // one last presented and still on screen, so rendering and presenting it can be skipped.
    virtual bool Build(Scene& scene, const ScreenInfo& screen) = 0;
    // Renders the picture last built.
    virtual void Render() = 0;
    // Shows the rendered frame (a window) or keeps it (headless).
    virtual void Present() = 0;
};

}  // namespace ZimbryCards::Platform
