#include "platform/ui/canvas_group.h"

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

GroupState EffectiveGroupState(const Node& node) {
    GroupState state;
    for (const Node* n = &node; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->Enabled() || group->IsDestroyed()) continue;
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    return state;
}

}  // namespace ZimbryCards::Platform
