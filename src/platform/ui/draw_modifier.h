#pragma once
// Components that change how a node or its subtree draws (group, mask, mesh effect), told apart
// by the draw walk with one cast and a kind.

#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

class DrawModifier : public Component {
public:
    enum class Kind { Group, Mask, MeshEffect };
    virtual Kind ModifierKind() const = 0;
};

}  // namespace ZimbryCards::Platform
