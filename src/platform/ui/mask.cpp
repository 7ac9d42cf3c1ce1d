#include "platform/ui/mask.h"

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

bool PassesMasks(const Node& node, Vec2 worldPoint) {
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        const Mask* mask = n->Get<Mask>();
        if (!mask || !mask->Enabled()) continue;
        const auto local = n->Transform().InverseTransformPoint(worldPoint);
        if (!local || !n->Transform().LocalRect().Contains(*local)) return false;
    }
    return true;
}

}  // namespace ZimbryCards::Platform
