#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace ZimbryCards::Platform {

NodeRef Component::NodeHandle() const { return NodeRef(_node); }

Scene& Component::GetScene() const { return _node->GetScene(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    RefreshLive();
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _node->ActiveInHierarchy(); }

void Component::SetLayoutDirty() const {
    if (_node) _node->SetLayoutDirty();
}

void Component::SetDrawBoundsDirty() const {
    if (_node) _node->SetDrawBoundsDirty();
}

void Component::RefreshLive() {
    const bool want = IsActiveAndEnabled();
    if (want == _live) return;
    _live = want;
    if (HasLayoutRole()) SetLayoutDirty();
    if (want)
        OnEnable();
    else
        OnDisable();
}

void Component::Destroy() {
    // On a dying node it goes with the node; queued apart, it would be read after the node is freed.
    if (_destroyed || _node->IsDestroyed()) return;
    _destroyed = true;
    if (HasLayoutRole()) SetLayoutDirty();
    GetScene()._destroyedComponents.push_back(this);
    GetScene().Routines().StopAll(this);
}

RoutineHandle Component::StartRoutine(Routine routine, NodeRef guard) {
    // A dying component would be freed under its routine: refused (its first segment has run).
    if (_destroyed || _node->IsDestroyed()) return {};
    return GetScene().Routines().Start(std::move(routine), this, guard);
}

void Component::StopRoutine(RoutineHandle handle) { GetScene().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetScene().Routines().StopAll(this); }

}  // namespace ZimbryCards::Platform
