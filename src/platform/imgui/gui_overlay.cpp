/*
 * Queues host pointer events for the immediate GUI and replays them when the scene renderer runs
 * the overlay, so a click takes effect while the frame is drawn, not while input is dispatched.
 */
#include "platform/imgui/gui_overlay.h"

namespace ZimbryCards::Platform {

GuiOverlay::GuiOverlay(Host& host, SceneRenderer& renderer, ImmediateGui::FrameFunction onGui)
    : _host(host), _renderer(renderer), _onGui(std::move(onGui)) {
    _host.SetPointerDispatcher(this);
    _renderer.SetOverlay([this](DrawList& list, int width, int height) { _gui.Frame(width, height, list, _onGui); });
}

GuiOverlay::~GuiOverlay() {
    // Both hooks point at this object, so they are cleared before its members are destroyed.
    _renderer.SetOverlay(nullptr);
    _host.SetPointerDispatcher(nullptr);
}

void GuiOverlay::Dispatch(Scene& scene, const std::vector<HostEvent>& events) {
    for (const HostEvent& e : events) _gui.QueueHostEvent(e, scene.Screen().height);
    if (IPointerDispatcher* retained = scene.PointerDispatcher()) retained->Dispatch(scene, events);
}

}  // namespace ZimbryCards::Platform
