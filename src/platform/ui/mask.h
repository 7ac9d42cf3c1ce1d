#pragma once
// Rectangular mask: the drawing (and hits) of the node's descendants are cut to the node's rect,
// in the node's own local space, so the cut follows its rotation and scale.

#include "platform/gfx/geometry.h"
#include "platform/ui/draw_modifier.h"

namespace ZimbryCards::Platform {

class Node;

class Mask : public DrawModifier {
public:
    Kind ModifierKind() const override { return Kind::Mask; }
};

// Whether a world point (screen pixels, lower-left origin) lies inside every enabled mask on the
// node's ancestors (not the node itself). A mask with a singular transform hides everything.
bool PassesMasks(const Node& node, Vec2 worldPoint);
// Whether the node carries an enabled mask.
bool HasEnabledMask(const Node& node);

}  // namespace ZimbryCards::Platform
