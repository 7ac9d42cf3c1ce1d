#pragma once
// A checked handle to a node: Get() is null once the node is destroyed, so code that
// outlives a rebuild (routines, callbacks) finds its node gone instead of freed memory.

#include <cstdint>

namespace ZimbryCards::Platform {

class Node;
class Scene;

class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const Node* node);  // implicit: any live node converts to its handle; null gives an empty handle

    // The node, or null when it is destroyed (or the handle is empty).
    Node* Get() const;
    Node* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True for a handle that never pointed at a node.
    bool IsEmpty() const { return _scene == nullptr; }

    friend bool operator==(const NodeRef&, const NodeRef&) = default;

private:
    friend class Scene;
    NodeRef(Scene* scene, uint32_t index, uint32_t generation) : _scene(scene), _index(index), _generation(generation) {}
    Scene* _scene = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace ZimbryCards::Platform
