#pragma once
// Pointer events as handlers see them, and the interface of components that handle them.
// Events bubble: each goes to the nearest ancestor-or-self of the hit node that handles
// that kind, and to every handler of that kind on that node.

#include <cstdint>

#include "platform/gfx/geometry.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::Platform {

enum PointerEventKind : uint32_t {
    PointerDown = 1u << 0,
    PointerUp = 1u << 1,
    PointerEnter = 1u << 2,
    PointerExit = 1u << 3,
    PointerClick = 1u << 4,
    InitializePotentialDrag = 1u << 5,
    BeginDrag = 1u << 6,
    Drag = 1u << 7,
    EndDrag = 1u << 8,
    Scroll = 1u << 9,
};

struct PointerEventData {
    int pointerId = -1;       // -1 for the mouse, else the finger
    Vec2 position;            // screen pixels, lower-left origin
    Vec2 delta;               // movement since the last event, screen pixels
    Vec2 pressPosition;       // where the press began
    Vec2 scrollDelta;         // wheel notches (y positive away from the user)
    NodeRef pressHit;         // the node first hit by the press (the graphic's node)
    NodeRef currentHit;       // the node under the pointer now
    NodeRef pointerPress;     // the node that took the press
    NodeRef pointerClick;     // the node that will take the click
    NodeRef pointerDrag;      // the node that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    double time = 0;          // unscaled time of the event
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    // The kinds this handler takes (PointerEventKind bits).
    virtual uint32_t HandledEvents() const = 0;
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
};

}  // namespace ZimbryCards::Platform
