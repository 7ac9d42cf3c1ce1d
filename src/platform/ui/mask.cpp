/*
 * Tells whether a world point survives the masks above a node: PassesMasks climbs the parents and
 * tests the point against the rect of each ancestor that HasEnabledMask accepts.
 */
#include "platform/ui/mask.h"

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

bool HasEnabledMask(const Node& node) {
    // The first mask counts, as Get<Mask> would find it.
    for (const auto& c : node.Components()) {
        if (c->IsDestroyed()) continue;
        DrawModifier* m = c->AsDrawModifier();
        // A disabled first mask gives false even when an enabled one follows it.
        if (m && m->ModifierKind() == DrawModifier::Kind::Mask) return c->Enabled();
    }
    return false;
}

bool PassesMasks(const Node& node, Vec2 worldPoint) {
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        if (!HasEnabledMask(*n)) continue;
        const auto local = n->Transform().InverseTransformPoint(worldPoint);
        if (!local || !n->Transform().LocalRect().Contains(*local)) return false;
    }
    return true;
}

}  // namespace ZimbryCards::Platform
