#pragma once
// What a subtree draws over, in its root's local space: the areas its active graphics and their
// mesh effects cover (disabled ones too, so enabling one needs no refresh). Cached on each node and
// recomputed only where a rect, a placement or a graphic's area changed, so the draw walk and hit
// testing skip whole subtrees outside the clip or away from the pointer at the cost of one check.

#include "platform/gfx/geometry.h"

namespace ZimbryCards::Platform {

class Node;

// Null when nothing in the subtree draws.
const Rect* SubtreeDrawBounds(const Node& node);

}  // namespace ZimbryCards::Platform
