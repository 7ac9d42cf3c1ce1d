#include "platform/input/raycaster.h"

#include <cmath>

#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_bounds.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace ZimbryCards::Platform::Raycaster {

namespace {

bool InsideOwnRect(const Node& node, Vec2 p) {
    const auto local = node.Transform().InverseTransformPoint(p);
    return local && node.Transform().LocalRect().Contains(*local);
}

// Children are drawn after (above) their parent and in sibling order, so the walk goes
// from the last child down, then the node itself.
const Node* Walk(const Node& node, Vec2 p) {
    if (!node.ActiveInHierarchy()) return nullptr;
    // Every hit target below lies within the subtree's drawn bounds: skip it when the point is not.
    const Rect* bounds = SubtreeDrawBounds(node);
    if (!bounds) return nullptr;
    if (const auto local = node.Transform().InverseTransformPoint(p)) {
        const Rect slack = Inflated(*bounds, 1e-3f * (std::fabs(bounds->width) + std::fabs(bounds->height)) + 1e-3f);
        if (!slack.Contains(*local)) return nullptr;
    }
    // A mask cuts its whole subtree: skip it early when the point is outside.
    const bool masked = HasEnabledMask(node);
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
