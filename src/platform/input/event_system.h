#pragma once
// Turns the frame's pointer samples into handler calls. Mouse and fingers share one model;
// several fingers are processed one after another, in arrival order.
//
// Press: the press target is the nearest handler of down (else of click) above the hit;
// the click target the nearest click handler; the drag target the nearest drag handler.
// Release: up goes to the press target; click fires when the release resolves to the same
// click target and no drag began. A drag starts past DragThreshold pixels; when the drag
// target differs from the press target, that one gets its up at once and the click is off.
// Enter and exit are hierarchical: moving onto a child is not an exit of the parent.

#include <map>
#include <vector>

#include "platform/host/host.h"
#include "platform/input/pointer_handler.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

class EventSystem : public Component, public IPointerDispatcher {
public:
    static constexpr float DefaultDragThreshold = 10;  // screen pixels

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float px) { _dragThreshold = px; }

    void Dispatch(Scene& scene, const std::vector<HostEvent>& events) override;
    // Whether any pointer is over a hit target right now.
    bool IsPointerOverHitTarget() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData data;
        std::vector<NodeRef> hovered;  // the hit node and its ancestors, deepest first
        bool pressed = false;
    };

    static NodeRef Sample(Scene& scene, PointerEventData& d, Vec2 p);
    void Press(Scene& scene, PointerState& s, Vec2 p);
    void Move(Scene& scene, PointerState& s, Vec2 p);
    void Release(Scene& scene, PointerState& s, Vec2 p, bool cancelled);
    void Wheel(Scene& scene, Vec2 p, Vec2 notches);
    void UpdateHover(PointerState& s, NodeRef hit);

    std::map<int, PointerState> _pointers;
    float _dragThreshold = DefaultDragThreshold;
};

// Event routing helpers, also used by controls that forward events.
namespace PointerRouting {

// The nearest node, from node up through its ancestors, with a live handler of that kind.
Node* FindHandler(Node* node, uint32_t kind);
// Calls every live handler of that kind on that node; false when there was none.
bool Send(Node* node, uint32_t kind, PointerEventData& data);

}  // namespace PointerRouting
}  // namespace ZimbryCards::Platform
