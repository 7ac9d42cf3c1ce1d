#include "platform/layout/layout_system.h"

#include "platform/layout/layout_element.h"

namespace ZimbryCards::Platform {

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
    for (const NodeRef& ref : scene.CanvasRoots())
        if (Node* root = ref.Get()) Solve(*root);
}

}  // namespace ZimbryCards::Platform
