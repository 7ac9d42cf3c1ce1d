#pragma once
// Group settings for a whole subtree: alpha (nested groups multiply), interactable (controls
// below stop reacting) and blocks-raycasts (graphics below stop catching hits).

#include "platform/ui/draw_modifier.h"

namespace ZimbryCards::Platform {

class Node;

class CanvasGroup : public DrawModifier {
public:
    Kind ModifierKind() const override { return Kind::Group; }
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// The combined effect of the enabled groups on a node and its ancestors.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState EffectiveGroupState(const Node& node);

}  // namespace ZimbryCards::Platform
