#include "platform/input/button.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace ZimbryCards::Platform {

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && EffectiveGroupState(GetNode()).interactable;
}

Graphic* Button::TargetGraphic() const {
    const Node* n = _target.Get();
    return n ? n->GetGraphic() : nullptr;
}

void Button::SetTargetGraphic(Graphic* g) { _target = g ? NodeRef(&g->GetNode()) : NodeRef(); }

void Button::Press() {
    if (!IsInteractable()) return;
    // A listener may add or clear listeners (or destroy the button): run a copy.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& f : listeners) f();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace ZimbryCards::Platform
