#pragma once
// Behaviour attached to a node, with the lifecycle hooks the host calls.
//
// Hooks: OnCreate when added (synchronously), OnEnable / OnDisable whenever the component
// starts or stops being active and enabled, Update and LateUpdate once per frame while
// active and enabled (in creation order), OnDestroy at the end-of-frame sweep after a
// Destroy. Application notifications reach every live component.

#include <memory>
#include <utility>

#include "platform/routine/routine.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::Platform {

class Node;
class Scene;
class Graphic;
class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;
class IPointerHandler;
class DrawModifier;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *_node; }
    NodeRef NodeHandle() const;
    Scene& GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    // Removes this component at the end of the frame; it stops updating at once. Nothing to do
    // when its node is already destroyed: it goes with the node.
    void Destroy();

    // Another component of the same node.
    template <class T> T* Get() const;

    // Starts a routine owned by this component (stopped when it is destroyed). With a guard,
    // the routine also stops when that node is destroyed. Refused (a handle that is not running)
    // once the component or its node is destroyed.
    RoutineHandle StartRoutine(Routine routine, NodeRef guard = {});
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Roles, answered without RTTI by the subsystems that walk the tree each frame.
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }
    virtual ILayoutIgnorer* AsLayoutIgnorer() { return nullptr; }
    virtual IPointerHandler* AsPointerHandler() { return nullptr; }
    virtual DrawModifier* AsDrawModifier() { return nullptr; }

protected:
    // For setters of what the component reports to layout (see Node::SetLayoutDirty).
    void SetLayoutDirty() const;
    // Writes a setting that layout reads, marking the layout when it changes.
    template <class T> void SetLayoutSetting(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetLayoutDirty();
    }
    // For setters of what the component draws over (see Node::SetDrawBoundsDirty).
    void SetDrawBoundsDirty() const;
    bool HasLayoutRole() { return AsLayoutElement() || AsLayoutController() || AsLayoutIgnorer(); }

private:
    friend class Node;
    friend class Scene;
    void RefreshLive();  // calls OnEnable / OnDisable when IsActiveAndEnabled changed

    Node* _node = nullptr;
    bool _enabled = true;
    bool _destroyed = false;
    bool _live = false;  // OnEnable was called and OnDisable not yet
};

}  // namespace ZimbryCards::Platform

// Node's templates (and Component::Get) need both classes complete.
#include "platform/scene/node.h"
