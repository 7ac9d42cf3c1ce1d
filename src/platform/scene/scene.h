#pragma once
// The scene: owns every node in a slot map, runs the per-frame component hooks in creation
// order, holds the routine scheduler and sweeps destroyed nodes at the end of the frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/screen.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

class IPointerDispatcher;

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys every node, running their disable and destroy hooks.
    ~Scene();

    // A new active node, last child of parent (or the last root when parent is null). Under a
    // destroyed parent it is born destroyed and freed with it.
    Node& CreateNode(std::string name, Node* parent = nullptr);
    // Marks the subtree destroyed at once (it leaves the tree, its routines stop);
    // hooks run and memory is freed by Sweep. Safe from inside the node's own handlers.
    void Destroy(Node& node);
    // Runs OnDisable / OnDestroy of everything destroyed and frees it.
    void Sweep();
    // Destroys everything now (hooks included).
    void Clear();

    // Top-level nodes in creation order.
    const std::vector<Node*>& Roots() const { return _roots; }
    // A node by its path of names from a root ("Zimbry Cards/Interface/Fenêtres").
    Node* Find(std::string_view path) const;
    size_t LiveNodeCount() const { return _liveNodes; }

    // Per-frame hooks, in component creation order.
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Visits every live, active and enabled component in creation order.
    void ForEachLiveComponent(const std::function<void(Component&)>& f);

    RoutineScheduler& Routines() { return _routines; }
    // The frame clock (Time's, the one every part of the game reads).
    FrameClock Clock() const;
    // The screen of the current frame (set by the host).
    const ScreenInfo& Screen() const { return _screen; }
    void SetScreen(const ScreenInfo& screen) { _screen = screen; }

    // Canvas roots in registration order (drawn, laid out and hit-tested in that order).
    const std::vector<NodeRef>& CanvasRoots() const { return _canvasRoots; }
    void RegisterCanvasRoot(Node& node);
    void UnregisterCanvasRoot(Node& node);

    // The event system that takes this scene's pointer input (it registers itself).
    IPointerDispatcher* PointerDispatcher() const { return _pointerDispatcher; }
    void SetPointerDispatcher(IPointerDispatcher* d) { _pointerDispatcher = d; }

    // Bumped by every change of placement anywhere: a rect asked twice without a change in
    // between answers from its cache without looking at its parents.
    uint64_t TransformVersion() const { return _transformVersion; }
    void BumpTransformVersion() { ++_transformVersion; }
    // A fresh value for the change counters of rects and matrices.
    uint64_t NextStamp() { return ++_stamps; }
    // Bumped when every cached drawn bounds is stale at once (a canvas scale changed).
    uint64_t BoundsEpoch() const { return _boundsEpoch; }
    void BumpBoundsEpoch() { ++_boundsEpoch; }

    // The nodes marked for the layout pass since it last ran (see Node::SetLayoutDirty); their
    // marks stay on them until the pass takes them.
    std::vector<NodeRef> TakeLayoutDirty() { return std::exchange(_layoutDirty, {}); }

private:
    friend class Node;
    friend class NodeRef;
    friend class Component;
    struct Slot {
        std::unique_ptr<Node> node;
        uint32_t generation = 1;
    };
    Node* Resolve(uint32_t index, uint32_t generation) const;
    void RegisterComponent(Component& c, bool update, bool lateUpdate);
    void MarkDestroyed(Node& node);
    void StopRoutinesOf(Node& node);
    void Free(Node& node);

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<Node*> _roots;
    std::vector<Component*> _ordered;         // every component ever added and not yet freed
    std::vector<Component*> _updaters;        // those with an Update, in creation order
    std::vector<Component*> _lateUpdaters;    // those with a LateUpdate
    std::vector<NodeRef> _layoutDirty;
    std::vector<Node*> _destroyedRoots;       // subtrees waiting for the sweep
    std::vector<Component*> _destroyedComponents;
    std::vector<NodeRef> _canvasRoots;
    RoutineScheduler _routines;
    ScreenInfo _screen;
    IPointerDispatcher* _pointerDispatcher = nullptr;
    uint64_t _transformVersion = 1;
    uint64_t _stamps = 0;
    uint64_t _boundsEpoch = 1;
    size_t _liveNodes = 0;
    bool _sweeping = false;
};

}  // namespace ZimbryCards::Platform
