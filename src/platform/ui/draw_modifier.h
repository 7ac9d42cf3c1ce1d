#pragma once
// Components that change how a node or its subtree draws (group, mask, mesh effect), found by the
// draw walk through their role and told apart by their kind, without RTTI.

#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

class DrawModifier : public Component {
public:
    enum class Kind { Group, Mask, MeshEffect };
    virtual Kind ModifierKind() const = 0;
    DrawModifier* AsDrawModifier() override { return this; }
};

}  // namespace ZimbryCards::Platform
