/*
 * Routes each frame's host events to component handlers, found by walking up from the hit node.
 * Dispatch keeps one PointerState per pointer id in _pointers and hands it to Press, Move or
 * Release, which sample a fresh hit before they call handlers through Send. Press stores the
 * press, click and drag targets that Move and Release rely on later. The wheel bypasses this state
 * and works on data of its own. OnEnable and OnDisable register and unregister the system with the
 * scene.
 */
#include "platform/input/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/input/raycaster.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace ZimbryCards::Platform {

namespace PointerRouting {

namespace {
using Handler = std::pair<Component*, IPointerHandler*>;

// Live handlers of a kind on one node, copied so handlers may change the node.
void HandlersOf(const Node& node, uint32_t kind, std::vector<Handler>& out) {
    out.clear();
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (IPointerHandler* h = c->AsPointerHandler(); h && (h->HandledEvents() & kind)) out.emplace_back(c.get(), h);
    }
}

// kind must be a single bit here: a combined mask matches no case and does nothing, although
// FindHandler accepts one.
void Call(IPointerHandler& h, uint32_t kind, PointerEventData& d) {
    switch (kind) {
        case PointerDown: h.OnPointerDown(d); break;
        case PointerUp: h.OnPointerUp(d); break;
        case PointerEnter: h.OnPointerEnter(d); break;
        case PointerExit: h.OnPointerExit(d); break;
        case PointerClick: h.OnPointerClick(d); break;
        case InitializePotentialDrag: h.OnInitializePotentialDrag(d); break;
        case BeginDrag: h.OnBeginDrag(d); break;
        case Drag: h.OnDrag(d); break;
        case EndDrag: h.OnEndDrag(d); break;
        case Scroll: h.OnScroll(d); break;
        default: break;
    }
}
}  // namespace

Node* FindHandler(Node* node, uint32_t kind) {
    std::vector<Handler> found;
    for (Node* n = node; n; n = n->Parent()) {
        HandlersOf(*n, kind, found);
        if (!found.empty()) return n;
    }
    return nullptr;
}

bool Send(Node* node, uint32_t kind, PointerEventData& data) {
    if (!node) return false;
    std::vector<Handler> found;
    HandlersOf(*node, kind, found);
    for (auto& [component, handler] : found) {
        // The list was built before the first call, so the check is repeated for components that
        // an earlier handler disabled.
        if (!component->IsActiveAndEnabled()) continue;
        // A handler that throws is logged; the other handlers and pointers go on.
        try {
            Call(*handler, kind, data);
        } catch (const std::exception& e) {
            Log::Error(std::string("Erreur dans un gestionnaire de pointeur : ") + e.what());
        }
    }
    // Tells whether handlers were found, even if they threw.
    return !found.empty();
}

}  // namespace PointerRouting

using PointerRouting::FindHandler;
using PointerRouting::Send;

void EventSystem::OnEnable() { GetScene().SetPointerDispatcher(this); }

void EventSystem::OnDisable() {
    // Another system may have registered since, so the slot is cleared only if it still holds this
    // one.
    if (GetScene().PointerDispatcher() == this) GetScene().SetPointerDispatcher(nullptr);
}

bool EventSystem::IsPointerOverHitTarget() const {
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](const auto& p) { return !p.second.hovered.empty() && p.second.hovered.front().Get(); });
}

void EventSystem::Dispatch(Scene& scene, const std::vector<HostEvent>& events) {
    for (const HostEvent& e : events) {
        if (e.kind == HostEvent::Kind::Wheel) {
            Wheel(scene, e.pointer.position, e.wheel);
            continue;
        }
        if (e.kind != HostEvent::Kind::Pointer) continue;
        PointerState& s = _pointers[e.pointer.pointerId];
        // A new map entry starts with the mouse's id, -1, so the real one is set before any
        // handler sees it.
        s.data.pointerId = e.pointer.pointerId;
        switch (e.pointer.phase) {
            case PointerPhase::Down: Press(scene, s, e.pointer.position); break;
            case PointerPhase::Move: Move(scene, s, e.pointer.position); break;
            case PointerPhase::Up: Release(scene, s, e.pointer.position, false); break;
            case PointerPhase::Cancel: Release(scene, s, e.pointer.position, true); break;
        }
        // Fingers that lifted have no state to keep; the mouse keeps hovering.
        if (!s.pressed && e.pointer.pointerId >= 0) _pointers.erase(e.pointer.pointerId);
    }
}

void EventSystem::UpdateHover(PointerState& s, NodeRef hit) {
    std::vector<NodeRef> chain;
    for (Node* n = hit.Get(); n; n = n->Parent()) chain.push_back(NodeRef(n));
    auto contains = [](const std::vector<NodeRef>& list, const NodeRef& r) {
        return std::find(list.begin(), list.end(), r) != list.end();
    };
    // The new chain is stored before any call, so handlers already see the current hover. Moving
    // from child A to its sibling B sends exit to A and enter to B, and nothing to their parent.
    const std::vector<NodeRef> old = s.hovered;
    s.hovered = chain;
    // Exits deepest first, enters outermost first; shared ancestors hear nothing.
    for (const NodeRef& r : old)
        if (!contains(chain, r)) Send(r.Get(), PointerExit, s.data);
    for (size_t i = chain.size(); i-- > 0;)
        if (!contains(old, chain[i])) Send(chain[i].Get(), PointerEnter, s.data);
}

// Moves the pointer's data to p at the frame's time and hit-tests there.
NodeRef EventSystem::Sample(Scene& scene, PointerEventData& d, Vec2 p) {
    // Needs the previous position, so it comes before the overwrite.
    d.delta = p - d.position;
    d.position = p;
    d.time = scene.Clock().time;
    d.currentHit = Raycaster::Raycast(scene, p);
    return d.currentHit;
}

void EventSystem::Press(Scene& scene, PointerState& s, Vec2 p) {
    // A second down without an up cancels the earlier press at its last position, so a drag in
    // progress still gets its end.
    if (s.pressed) Release(scene, s, s.data.position, true);
    PointerEventData& d = s.data;
    const NodeRef hit = Sample(scene, d, p);
    // Sample measured the jump from the last position, which is not movement of this press.
    d.delta = {0, 0};
    d.pressPosition = p;
    UpdateHover(s, hit);
    s.pressed = true;
    d.pressHit = hit;
    d.dragging = false;
    d.eligibleForClick = true;

    Node* target = FindHandler(hit.Get(), PointerDown);
    Send(target, PointerDown, d);
    // This fallback target gets no down, but it does get the up later.
    if (!target) target = FindHandler(hit.Get(), PointerClick);
    d.pointerPress = NodeRef(target);
    d.pointerClick = NodeRef(FindHandler(hit.Get(), PointerClick));
    d.pointerDrag = NodeRef(FindHandler(hit.Get(), Drag | BeginDrag));
    Send(d.pointerDrag.Get(), InitializePotentialDrag, d);
}

void EventSystem::Move(Scene& scene, PointerState& s, Vec2 p) {
    PointerEventData& d = s.data;
    const NodeRef hit = Sample(scene, d, p);
    // A finger that is up is nowhere; the mouse hovers.
    if (s.pressed || d.pointerId < 0) UpdateHover(s, hit);
    if (!s.pressed) return;

    Node* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        const Vec2 moved = p - d.pressPosition;
        // Distance counts from the press, not the last event: with the default threshold of 10, a
        // total offset of (6, 8) is exactly 10 and starts the drag.
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < _dragThreshold) return;
        d.dragging = true;
        Send(drag, BeginDrag, d);
        if (d.pointerPress.Get() != drag) {
            Send(d.pointerPress.Get(), PointerUp, d);
            // Keeps Release from sending a second up to the same node.
            d.pointerPress = {};
        }
        d.eligibleForClick = false;
        // The calls above may have changed the drag target, so it is read again before use.
        drag = d.pointerDrag.Get();
    }
    Send(drag, Drag, d);
}

void EventSystem::Release(Scene& scene, PointerState& s, Vec2 p, bool cancelled) {
    if (!s.pressed) return;
    PointerEventData& d = s.data;
    const NodeRef hit = Sample(scene, d, p);
    s.pressed = false;

    Send(d.pointerPress.Get(), PointerUp, d);
    Node* clickTarget = d.pointerClick.Get();
    // Resolving the release hit again lets a press on one child and a release on another still
    // click their shared parent.
    if (!cancelled && d.eligibleForClick && clickTarget && FindHandler(hit.Get(), PointerClick) == clickTarget)
        Send(clickTarget, PointerClick, d);
    if (d.dragging) Send(d.pointerDrag.Get(), EndDrag, d);
    // The mouse's state outlives the release, so the targets and flags of this press are reset.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = {};
    d.pointerClick = {};
    d.pointerDrag = {};
    // A lifted finger leaves everything it was over.
    if (d.pointerId >= 0) UpdateHover(s, {});
}

void EventSystem::Wheel(Scene& scene, Vec2 p, Vec2 notches) {
    PointerEventData d;
    d.position = p;
    d.scrollDelta = notches;
    d.time = scene.Clock().time;
    d.currentHit = Raycaster::Raycast(scene, p);
    d.pressHit = d.currentHit;
    Send(FindHandler(d.currentHit.Get(), Scroll), Scroll, d);
}

}  // namespace ZimbryCards::Platform
