#include "platform/input/raycaster.h"

#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace ZimbryCards::Platform::Raycaster {

namespace {

bool InsideOwnRect(const Node& node, Vec2 p) {
    const auto local = node.Transform().InverseTransformPoint(p);
    return local && node.Transform().LocalRect().Contains(*local);
}

bool HasMask(const Node& node) {
    const Mask* m = node.Get<Mask>();
    return m && m->Enabled();
}

// Children are drawn after (above) their parent and in sibling order, so the walk goes
// from the last child down, then the node itself.
const Node* Walk(const Node& node, Vec2 p) {
    if (!node.ActiveInHierarchy()) return nullptr;
    // A mask cuts its whole subtree: skip it early when the point is outside.
    const bool masked = HasMask(node);
    const bool inside = !masked || InsideOwnRect(node, p);
    if (inside) {
        const auto& children = node.Children();
        for (size_t i = children.size(); i-- > 0;)
            if (const Node* hit = Walk(*children[i], p)) return hit;
    }
    if (HitsGraphic(node, p)) return &node;
    return nullptr;
}

}  // namespace

bool HitsGraphic(const Node& node, Vec2 p) {
    Graphic* g = node.GetGraphic();
    if (!g || !g->IsActiveAndEnabled() || !g->RaycastTarget()) return false;
    if (!InsideOwnRect(node, p)) return false;
    if (!PassesMasks(node, p)) return false;
    return EffectiveGroupState(node).blocksRaycasts;
}

NodeRef Raycast(Scene& scene, Vec2 p) {
    const auto& roots = scene.CanvasRoots();
    for (size_t i = roots.size(); i-- > 0;)
        if (const Node* root = roots[i].Get())
            if (const Node* hit = Walk(*root, p)) return NodeRef(hit);
    return {};
}

}  // namespace ZimbryCards::Platform::Raycaster
