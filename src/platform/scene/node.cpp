/*
 * Keeps the scene tree consistent: who is whose child, in what order, and which nodes are active
 * through all their ancestors. A node sits in its parent's child list, or in the scene's roots
 * when it has no parent, and its parent pointer must agree with that list. Active state is pushed
 * down at once and fires component hooks on the way, while layout and draw bounds changes only
 * leave marks for later passes.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace ZimbryCards::Platform {

Node::Node(Scene& scene, std::string name, uint32_t index, uint32_t generation)
    : _scene(&scene), _name(std::move(name)), _index(index), _generation(generation), _transform(*this) {}

Node::~Node() = default;

// Leaves the node in no list at all: SetParent links it again, and Scene::Destroy queues it for
// the sweep.
void Node::DetachFromParent() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
    _parent = nullptr;
}

void Node::SetParent(Node* parent) {
    if (_destroyed || parent == _parent) return;
    // IsDescendantOf starts at the parent, so a node is not its own descendant and needs the
    // separate test. Either case would close a loop, and walks up the parents would never end.
    if (parent && (parent == this || parent->IsDescendantOf(*this)))
        throw Core::InvalidOperationError("un nœud ne peut pas devenir l'enfant de sa propre descendance");
    if (parent && parent->_destroyed) return;
    if (_parent) {
        _parent->SetLayoutDirty();
        _parent->SetDrawBoundsDirty();
    }
    DetachFromParent();
    _parent = parent;
    (parent ? parent->_children : _scene->_roots).push_back(this);
    UpdateActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
    if (parent) parent->SetLayoutDirty();
    _transform.PlacementChanged();
}

int Node::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    // The erase below shortens the list by one, so size - 1 is the last valid place: in A, B, C,
    // moving A to 7 gives 2, the erase leaves B, C and the insert makes B, C, A.
    const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size() - 1);
    if (list.begin() + static_cast<std::ptrdiff_t>(at) == it) return;
    list.erase(it);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    // Groups place children in sibling order.
    if (_parent) _parent->SetLayoutDirty();
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* n = _parent; n; n = n->_parent)
        if (n == &ancestor) return true;
    return false;
}

namespace {
// Matches a path against the children, trying every child whose name is a prefix followed
// by "/" or the end, so that names holding "/" still resolve.
Node* FindIn(const std::vector<Node*>& children, std::string_view path) {
    // With children "A" and "A/B", the path "A/B/C" first looks for "B/C" under "A"; if that
    // fails, the loop goes on and looks for "C" under "A/B".
    for (Node* child : children) {
        const std::string& name = child->Name();
        if (path.size() < name.size() || path.compare(0, name.size(), name) != 0) continue;
        if (path.size() == name.size()) return child;
        if (path[name.size()] != '/') continue;
        if (Node* found = FindIn(child->Children(), path.substr(name.size() + 1))) return found;
    }
    return nullptr;
}
}  // namespace

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    return FindIn(_children, path);
}

Node* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    return FindIn(_roots, path);
}

std::string Node::Path() const {
    std::string path = _name;
    for (const Node* n = _parent; n; n = n->_parent) path = n->_name + "/" + path;
    return path;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
    // Groups leave inactive children out; a node coming back is laid out again.
    SetLayoutDirty();
    if (_parent) {
        _parent->SetLayoutDirty();
        _parent->SetDrawBoundsDirty();
    }
}

void Node::MarkLayout(uint8_t mark) {
    if (_destroyed) return;
    // No marks means not queued yet, so a size mark (1) followed by a position mark (2) leaves one
    // entry and the marks at 3.
    if (!_layoutMarks) _scene->_layoutDirty.push_back(Ref());
    _layoutMarks |= mark;
}

void Node::SetDrawBoundsDirty() {
    // Every ancestor: one that is already dirty may sit above a clean inactive part.
    for (Node* n = this; n; n = n->_parent) n->_bounds.dirty = true;
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    // A node switched on under an inactive parent still gives false here, so no hook fires until
    // the parent comes back.
    const bool now = parentActive && _activeSelf && !_destroyed;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Copies guard against hooks that add components or children.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshLive();
    const std::vector<Node*> children = _children;
    // A hook may have moved a child away, in which case SetParent has already updated it. The
    // field is passed rather than the local, as a hook may also have switched this node.
    for (Node* c : children)
        if (c->_parent == this) c->UpdateActiveInHierarchy(_activeInHierarchy);
}

void Node::Destroy() { _scene->Destroy(*this); }

void Node::SetLocalScale(Vec3 s) {
    if (s == _scale) return;
    _scale = s;
    _transform.ScaleOrRotationChanged();
}

void Node::SetLocalRotation(float degrees) {
    if (degrees == _rotation) return;
    _rotation = degrees;
    _transform.ScaleOrRotationChanged();
}

Component& Node::Attach(std::unique_ptr<Component> owned, Hooks hooks) {
    // A dying node still takes components (they are never enabled and go at the sweep), until
    // the sweep has run its hooks.
    if (_swept) throw Core::InvalidOperationError("composant ajouté à un nœud détruit");
    Graphic* graphic = owned->AsGraphic();
    if (graphic && _graphic) throw Core::InvalidOperationError("un nœud porte au plus un graphique");
    Component& c = *owned;
    c._node = this;
    _components.push_back(std::move(owned));
    if (graphic) _graphic = graphic;
    if (graphic || c.AsDrawModifier()) SetDrawBoundsDirty();
    // Registered before OnCreate, so components that OnCreate adds come later in the update order.
    _scene->RegisterComponent(c, hooks.update, hooks.lateUpdate);
    c.OnCreate();
    c.RefreshLive();
    return c;
}

}  // namespace ZimbryCards::Platform
