/*
 * Owns the nodes and decides when they die. Creating a node fills a slot, and handles find it
 * again by slot index and generation. Destroying takes two steps: Destroy detaches and marks a
 * subtree at once, so its handles resolve to null, while Sweep later runs the closing hooks and
 * releases the memory. The update and broadcast loops walk raw component pointers that only Sweep
 * removes, so it must not run from inside them. Hooks called here are guarded, so one that throws
 * does not stop the rest.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/system/log.h"
#include "platform/system/time.h"

namespace ZimbryCards::Platform {

namespace {
// A hook that throws is logged and the frame goes on, as the engine did.
template <class F> void Guarded(const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Erreur dans ") + hook + " : " + e.what());
    } catch (...) {
        Log::Error(std::string("Erreur dans ") + hook + " : exception inconnue");
    }
}
}  // namespace

// Copies the identity without checking that the node is alive: a handle to a dying node can still
// be compared and removed from a list, though Get gives null.
NodeRef::NodeRef(const Node* node) {
    if (!node) return;
    _scene = node->_scene;
    _index = node->_index;
    _generation = node->_generation;
}

Node* NodeRef::Get() const { return _scene ? _scene->Resolve(_index, _generation) : nullptr; }

Scene::Scene() = default;

Scene::~Scene() { Clear(); }

Node* Scene::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= _slots.size()) return nullptr;
    const Slot& s = _slots[index];
    if (s.generation != generation || !s.node || s.node->_destroyed) return nullptr;
    return s.node.get();
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    // Under a dying parent the node is born dying: it goes with the parent at the sweep instead
    // of becoming a stray root that nobody draws nor destroys.
    const bool stillborn = parent && parent->_destroyed;
    if (stillborn) parent = nullptr;
    uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    // Taken only after emplace_back, which may move the slots. The nodes themselves sit on the
    // heap and keep their address.
    Slot& slot = _slots[index];
    slot.node.reset(new Node(*this, std::move(name), index, slot.generation));
    Node* node = slot.node.get();
    // Such a node never enters _roots or _liveNodes, so it is queued directly; Destroy would
    // return at once on the flag.
    if (stillborn) {
        node->_destroyed = true;
        node->_activeInHierarchy = false;
        _destroyedRoots.push_back(node);
        return *node;
    }
    node->_parent = parent;
    (parent ? parent->_children : _roots).push_back(node);
    node->_activeInHierarchy = parent ? parent->_activeInHierarchy : true;
    ++_liveNodes;
    BumpTransformVersion();
    node->SetLayoutDirty();
    if (parent) {
        parent->SetLayoutDirty();
        parent->SetDrawBoundsDirty();
    }
    return *node;
}

void Scene::RegisterComponent(Component& c, bool update, bool lateUpdate) {
    _ordered.push_back(&c);
    if (update) _updaters.push_back(&c);
    if (lateUpdate) _lateUpdaters.push_back(&c);
}

// Only the top of the subtree is detached; the children keep their links, which Free and Sweep
// follow later. Each node is counted out once, since a child destroyed earlier has already left
// this list.
void Scene::MarkDestroyed(Node& node) {
    node._destroyed = true;
    --_liveNodes;
    for (auto& c : node._components) _routines.StopAll(c.get());
    for (Node* child : node._children) MarkDestroyed(*child);
}

void Scene::Destroy(Node& node) {
    if (node._destroyed) return;
    if (Node* parent = node._parent) {
        parent->SetLayoutDirty();
        parent->SetDrawBoundsDirty();
    }
    node.DetachFromParent();
    MarkDestroyed(node);
    _destroyedRoots.push_back(&node);
    _routines.StopOrphans();
    BumpTransformVersion();
}

// The swept flag goes up before the hooks, so Attach refuses new components and the list cannot
// grow under the loop.
void Scene::Free(Node& node) {
    // Children first is not needed by any hook; parents go first, like the marking.
    node._swept = true;
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component& c = *node._components[i];
        Guarded("OnDisable", [&] { c.RefreshLive(); });
        c._destroyed = true;
        Guarded("OnDestroy", [&] { c.OnDestroy(); });
        // Whatever the hooks started goes too: nothing may resume on freed memory.
        _routines.StopAll(&c);
    }
    for (size_t i = 0; i < node._children.size(); ++i) Free(*node._children[i]);
}

void Scene::Sweep() {
    // A hook that calls Sweep returns here; what it destroyed waits in the lists for the next turn
    // of the outer loop.
    if (_sweeping) return;
    _sweeping = true;
    // Hooks may destroy more; loop until nothing is pending.
    while (!_destroyedRoots.empty() || !_destroyedComponents.empty()) {
        std::vector<Component*> comps;
        comps.swap(_destroyedComponents);
        for (Component* c : comps) {
            if (c->_node->_destroyed) continue;  // freed with its node below
            Guarded("OnDisable", [&] { c->RefreshLive(); });
            Guarded("OnDestroy", [&] { c->OnDestroy(); });
            _routines.StopAll(c);
        }
        std::vector<Node*> roots;
        roots.swap(_destroyedRoots);
        for (Node* r : roots) Free(*r);

        // Nothing below refers to the dead anymore: drop them from the ordered list, then free.
        auto dead = [](Component* c) { return c->_destroyed; };
        // The test reads through each pointer, so it has to run before any component is freed.
        // remove_if keeps the creation order.
        for (auto* list : {&_ordered, &_updaters, &_lateUpdaters})
            list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
        for (Component* c : comps) {
            if (c->_node->_destroyed) continue;
            auto& list = c->_node->_components;
            // For a component that is no graphic, AsGraphic is null and matches only when the node
            // has none, so a sibling graphic stays.
            if (c->AsGraphic() == c->_node->_graphic) c->_node->_graphic = nullptr;
            list.erase(std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
        }
        std::vector<Node*> all(roots.begin(), roots.end());
        // Grows the list while walking it by index: root R with children A and B, and C under A,
        // gives R, A, B, C.
        for (size_t i = 0; i < all.size(); ++i)
            for (Node* ch : all[i]->_children) all.push_back(ch);
        for (Node* n : all) {
            Slot& slot = _slots[n->_index];
            // A handle to index 3, generation 1 no longer matches once this makes it 2, even after
            // a new node takes slot 3.
            ++slot.generation;
            _freeSlots.push_back(n->_index);
        }
        // Children are owned by their slots; reset after the walk above has finished.
        for (Node* n : all) _slots[n->_index].node.reset();
    }
    _canvasRoots.erase(std::remove_if(_canvasRoots.begin(), _canvasRoots.end(),
                                      [](const NodeRef& r) { return !r.Get(); }),
                       _canvasRoots.end());
    // Without a layout pass the marks pile up: forget those of freed nodes now and then.
    if (_layoutDirty.size() > 2 * _liveNodes + 64)
        _layoutDirty.erase(std::remove_if(_layoutDirty.begin(), _layoutDirty.end(), [](const NodeRef& r) { return !r.Get(); }),
                           _layoutDirty.end());
    _sweeping = false;
}

void Scene::Clear() {
    // Hooks may create new roots during the sweep, hence the loop. The copy is needed because
    // Destroy removes each node from _roots.
    while (!_roots.empty()) {
        const std::vector<Node*> roots = _roots;
        for (Node* r : roots) Destroy(*r);
        Sweep();
    }
    Sweep();
}

void Scene::RunUpdate() {
    // The count is fixed first, so a component added by an Update waits for the next frame.
    // Indexing still works when that addition moves the list's storage.
    const size_t n = _updaters.size();
    for (size_t i = 0; i < n; ++i)
        if (_updaters[i]->IsActiveAndEnabled()) Guarded("Update", [&] { _updaters[i]->Update(); });
}

void Scene::RunLateUpdate() {
    const size_t n = _lateUpdaters.size();
    for (size_t i = 0; i < n; ++i)
        if (_lateUpdaters[i]->IsActiveAndEnabled()) Guarded("LateUpdate", [&] { _lateUpdaters[i]->LateUpdate(); });
}

void Scene::ForEachLiveComponent(const std::function<void(Component&)>& f) {
    const size_t n = _ordered.size();
    for (size_t i = 0; i < n; ++i)
        if (_ordered[i]->IsActiveAndEnabled()) Guarded("une notification", [&] { f(*_ordered[i]); });
}

void Scene::BroadcastPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::BroadcastFocus(bool focused) {
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Scene::BroadcastQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

FrameClock Scene::Clock() const { return {Time::SinceLaunch(), Time::FrameDelta(), Time::FrameCount()}; }

void Scene::RegisterCanvasRoot(Node& node) {
    NodeRef ref(&node);
    // Registering twice keeps the first place in the order.
    if (std::find(_canvasRoots.begin(), _canvasRoots.end(), ref) == _canvasRoots.end()) _canvasRoots.push_back(ref);
}

void Scene::UnregisterCanvasRoot(Node& node) {
    NodeRef ref(&node);
    _canvasRoots.erase(std::remove(_canvasRoots.begin(), _canvasRoots.end(), ref), _canvasRoots.end());
}

}  // namespace ZimbryCards::Platform
