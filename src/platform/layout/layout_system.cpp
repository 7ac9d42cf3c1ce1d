#include "platform/layout/layout_system.h"

#include <algorithm>
#include <unordered_set>

#include "platform/layout/layout_element.h"

namespace ZimbryCards::Platform {

namespace {

// Whether a live controller on the node sets its children's rects (a group).
bool PlacesChildren(const Node& node) {
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const ILayoutController* l = c->AsLayoutController(); l && !l->ControlsOwnRect()) return true;
    }
    return false;
}

bool PlacesItself(const Node& node) {
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const ILayoutController* l = c->AsLayoutController(); l && l->ControlsOwnPosition()) return true;
    }
    return false;
}

bool IsRegisteredCanvas(const Scene& scene, const Node& node) {
    const NodeRef ref(&node);
    const auto& roots = scene.CanvasRoots();
    return std::find(roots.begin(), roots.end(), ref) != roots.end();
}

// The subtree to solve again for a change at node: up through the groups that read its sizes,
// never above its canvas. Null when the node is on no canvas.
Node* ScopeOf(const Scene& scene, Node& node) {
    Node* scope = &node;
    Node* canvas = nullptr;
    for (Node* n = &node; n; n = n->Parent()) {
        if (n->Transform().IsCanvasRoot() && IsRegisteredCanvas(scene, *n)) {
            canvas = n;
            break;
        }
    }
    if (!canvas) return nullptr;
    while (scope != canvas) {
        Node* parent = scope->Parent();
        if (!PlacesChildren(*parent)) break;
        scope = parent;
    }
    return scope;
}

}  // namespace

void LayoutSystem::Collect(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    const size_t firstController = _controllers.size();
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (ILayoutElement* e = c->AsLayoutElement()) _elements.push_back(e);
        if (ILayoutController* l = c->AsLayoutController()) {
            // Own-rect controllers go before the ones placing children.
            if (l->ControlsOwnRect())
                _controllers.insert(_controllers.begin() + static_cast<std::ptrdiff_t>(firstController), l);
            else
                _controllers.push_back(l);
        }
    }
    for (Node* child : node.Children()) Collect(*child);
}

void LayoutSystem::Solve(Node& root) {
    _elements.clear();
    _controllers.clear();
    Collect(root);
    if (_controllers.empty()) return;  // nothing places anything: rects stay as set
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) (*it)->CalculateLayoutInputHorizontal();
    for (ILayoutController* c : _controllers) c->SetLayoutHorizontal();
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) (*it)->CalculateLayoutInputVertical();
    for (ILayoutController* c : _controllers) c->SetLayoutVertical();
}

void LayoutSystem::Run(Scene& scene) {
    _solved.clear();
    std::vector<Node*> scopes;
    for (const NodeRef& ref : scene.TakeLayoutDirty()) {
        Node* node = ref.Get();
        if (!node) continue;
        const uint8_t marks = node->TakeLayoutMarks();
        if (!marks || !node->ActiveInHierarchy()) continue;
        // A move matters only where a group or fitter would put the node back.
        if (!(marks & Node::LayoutSize)) {
            const Node* parent = node->Parent();
            if (!(parent && PlacesChildren(*parent)) && !PlacesItself(*node)) continue;
        }
        if (Node* scope = ScopeOf(scene, *node)) scopes.push_back(scope);
    }
    if (scopes.empty()) return;
    // Each subtree once, in the order first marked, and none inside another one.
    const std::unordered_set<const Node*> chosen(scopes.begin(), scopes.end());
    std::unordered_set<const Node*> taken;
    for (Node* scope : scopes) {
        if (!taken.insert(scope).second) continue;
        bool nested = false;
        for (const Node* n = scope->Parent(); n && !nested; n = n->Parent()) nested = chosen.count(n) != 0;
        if (!nested) _solved.push_back(NodeRef(scope));
    }
    for (const NodeRef& ref : _solved)
        if (Node* root = ref.Get()) Solve(*root);
}

}  // namespace ZimbryCards::Platform
