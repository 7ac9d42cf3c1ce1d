#pragma once
// Runs an immediate-mode GUI inside a host's frames: the frame's pointer events are queued for
// it when the host dispatches input, and its frame function runs and draws through the scene
// renderer's overlay, above the scene. The scene's own event system still gets every event.
#include <vector>

#include "platform/host/host.h"
#include "platform/imgui/immediate_gui.h"
#include "platform/ui/scene_renderer.h"

namespace ZimbryCards::Platform {

class GuiOverlay : public IPointerDispatcher {
public:
    // Attaches to the host's input and the renderer's overlay; both must outlive it.
    GuiOverlay(Host& host, SceneRenderer& renderer, ImmediateGui::FrameFunction onGui);
    // Detaches from both.
    ~GuiOverlay() override;
    GuiOverlay(const GuiOverlay&) = delete;
    GuiOverlay& operator=(const GuiOverlay&) = delete;

    ImmediateGui& Gui() { return _gui; }
    void Dispatch(Scene& scene, const std::vector<HostEvent>& events) override;

private:
    Host& _host;
    SceneRenderer& _renderer;
    ImmediateGui _gui;
    ImmediateGui::FrameFunction _onGui;
};

}  // namespace ZimbryCards::Platform
