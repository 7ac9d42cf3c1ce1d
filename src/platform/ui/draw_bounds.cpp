/*
 * Computes a subtree's drawn area bottom-up, each node merging its own graphic's area with its
 * children's, and stores the result in the node's cache. The returned pointer refers to that
 * cache, so a later recomputation changes what it points to.
 */
#include "platform/ui/draw_bounds.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mesh_effect.h"

namespace ZimbryCards::Platform {

const Rect* SubtreeDrawBounds(const Node& node) {
    Node::BoundsCache& cache = node.DrawBounds();
    const uint64_t stamp = node.Transform().RectStamp();
    const uint64_t epoch = node.GetScene().BoundsEpoch();
    // All three must hold: not marked dirty, same rect stamp, same scene epoch. An empty result is
    // cached as well.
    if (!cache.dirty && cache.rectStamp == stamp && cache.epoch == epoch) return cache.empty ? nullptr : &cache.rect;
    bool any = false;
    Rect bounds;
    if (Graphic* graphic = node.GetGraphic()) {
        bounds = graphic->DrawBounds(node.Transform().LocalRect());
        for (const auto& c : node.Components()) {
            DrawModifier* m = c->AsDrawModifier();
            // Effects widen the area in component order, each starting from the previous one's
            // result.
            if (m && m->ModifierKind() == DrawModifier::Kind::MeshEffect && !c->IsDestroyed())
                bounds = static_cast<MeshEffect*>(m)->ExpandBounds(bounds);
        }
        any = true;
    }
    for (const Node* child : node.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const Rect* inner = SubtreeDrawBounds(*child);
        if (!inner) continue;
        const Rect mapped = MappedBounds(child->Transform().LocalToParent(), *inner);
        // The first area is taken as it is, so the initial rect never enters the union.
        bounds = any ? Union(bounds, mapped) : mapped;
        any = true;
    }
    cache.rect = bounds;
    cache.empty = !any;
    cache.dirty = false;
    cache.rectStamp = stamp;
    cache.epoch = epoch;
    return any ? &cache.rect : nullptr;
}

}  // namespace ZimbryCards::Platform
