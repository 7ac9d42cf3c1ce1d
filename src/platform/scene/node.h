#pragma once
// A named node of the scene tree: parent, ordered children (sibling order is draw order),
// active flag, local scale and rotation, a layout rectangle, components, at most one graphic.
// Nodes are created and destroyed through their Scene; hold a NodeRef across frames.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/errors.h"
#include "platform/scene/component.h"
#include "platform/scene/node_ref.h"
#include "platform/scene/vec3.h"
#include "platform/ui/rect_transform.h"

namespace ZimbryCards::Platform {

class Component;
class Graphic;
class Scene;

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }
    NodeRef Ref() const { return NodeRef(this); }

    // Tree. SetParent appends as the last child and keeps the local placement; null makes it a root.
    Node* Parent() const { return _parent; }
    void SetParent(Node* parent);
    const std::vector<Node*>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    Node* Child(size_t i) const { return i < _children.size() ? _children[i] : nullptr; }
    int SiblingIndex() const;
    // Moves among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const Node& ancestor) const;
    // Descendant by a path of names separated by "/" (names may themselves contain "/").
    Node* Find(std::string_view path) const;
    // Full path from the scene root, names joined by "/".
    std::string Path() const;

    // Active flag; the node acts only when it and all its ancestors are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy && !_destroyed; }
    void SetActive(bool active);
    // Marked by Destroy: the node has left the tree and is freed at the end of the frame.
    bool IsDestroyed() const { return _destroyed; }
    void Destroy();

    // Placement.
    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 s);
    // Rotation about the view axis in degrees, counter-clockwise, about the pivot.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);

    // Layout: this node's layout inputs changed (a size it reports, a setting of its group, fitter
    // or layout element). The next layout pass solves again the part of the tree that depends on
    // it; components reporting sizes to layout call it whenever those sizes may have changed.
    void SetLayoutDirty() { MarkLayout(LayoutSize); }
    // Drawing: what this node draws may cover another area (its text, an effect's distance); the
    // cached bounds of its subtree and of its ancestors' are recomputed when next needed.
    void SetDrawBoundsDirty();

    // The drawn bounds of the subtree, cached by the draw walk (see draw_bounds.h).
    struct BoundsCache {
        Rect rect;             // in this node's local space
        bool empty = true;     // nothing in the subtree draws
        bool dirty = true;     // something in the subtree changed since
        uint64_t rectStamp = 0;
        uint64_t epoch = 0;
    };
    BoundsCache& DrawBounds() const { return _bounds; }

    // Components. Add runs OnCreate (and OnEnable when active) before it returns.
    template <class T, class... Args> T& Add(Args&&... args);
    template <class T> T* Get() const;
    template <class T> T* GetInParent() const;  // self, then each ancestor
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // The node's graphic (image, raw image or text), if any.
    Graphic* GetGraphic() const { return _graphic; }

    // Layout marks, read and cleared by the layout pass.
    enum LayoutMark : uint8_t { LayoutSize = 1, LayoutPosition = 2 };
    void MarkLayout(uint8_t mark);
    uint8_t TakeLayoutMarks() { return std::exchange(_layoutMarks, uint8_t{0}); }

private:
    friend class Scene;
    friend class NodeRef;
    friend class Component;
    Node(Scene& scene, std::string name, uint32_t index, uint32_t generation);
    // The hooks it runs each frame: the scene lists only the components that have them.
    struct Hooks {
        bool update, lateUpdate;
    };
    Component& Attach(std::unique_ptr<Component> c, Hooks hooks);
    void UpdateActiveInHierarchy(bool parentActive);
    void DetachFromParent();

    Scene* _scene;
    std::string _name;
    uint32_t _index;
    uint32_t _generation;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Graphic* _graphic = nullptr;
    RectTransform _transform;
    Vec3 _scale = Vec3::One();
    float _rotation = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    bool _swept = false;  // the sweep has run its hooks
    uint8_t _layoutMarks = 0;
    mutable BoundsCache _bounds;
};

template <class T, class... Args> T& Node::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Add takes a component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    // A hook declared below Component names another member than Component's own.
    constexpr Hooks hooks{!std::is_same_v<decltype(&T::Update), void (Component::*)()>,
                          !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>};
    Attach(std::move(owned), hooks);
    return ref;
}

template <class T> T* Node::Get() const {
    for (const auto& c : _components)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> T* Node::GetInParent() const {
    for (const Node* n = this; n; n = n->_parent)
        if (auto* t = n->Get<T>()) return t;
    return nullptr;
}

template <class T> T* Component::Get() const { return _node->Get<T>(); }

}  // namespace ZimbryCards::Platform
