/*
 * Climbs from a node to its root and folds each live, enabled group into one state: alphas
 * multiply, so 0.5 inside 0.5 gives 0.25, and one false clears a flag.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

GroupState EffectiveGroupState(const Node& node) {
    GroupState state;
    for (const Node* n = &node; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            DrawModifier* m = c->AsDrawModifier();
            // Masks and mesh effects are modifiers too, so the kind is checked before the cast.
            if (!m || m->ModifierKind() != DrawModifier::Kind::Group || !c->Enabled() || c->IsDestroyed()) continue;
            const auto* group = static_cast<const CanvasGroup*>(m);
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    return state;
}

}  // namespace ZimbryCards::Platform
