#pragma once
// A clickable control: runs its listeners on each click while interactable (its own flag and
// every enclosing group). No colour transition: the target graphic only names what is hit.

#include <functional>
#include <vector>

#include "platform/input/pointer_handler.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

class Graphic;

class Button : public Component, public IPointerHandler {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener f) { _listeners.push_back(std::move(f)); }
    void RemoveAllListeners() { _listeners.clear(); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Own flag, enabled, and no enclosing group that is not interactable.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    // Runs the listeners as a click would (when interactable).
    void Press();

    uint32_t HandledEvents() const override { return PointerClick; }
    void OnPointerClick(PointerEventData& data) override;
    IPointerHandler* AsPointerHandler() override { return this; }

private:
    std::vector<Listener> _listeners;
    NodeRef _target;
    bool _interactable = true;
};

}  // namespace ZimbryCards::Platform
