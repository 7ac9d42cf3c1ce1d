#pragma once
// Finds what a screen point hits: the topmost (last drawn) active, enabled, hit-target
// graphic whose rect contains the point in its own local space, outside no ancestor's mask,
// under no group that stops blocking hits. A node with a singular transform never hits.

#include "platform/gfx/geometry.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::Platform {

class Node;
class Scene;

namespace Raycaster {

// The graphic's node, or an empty handle. Later canvases are above earlier ones.
NodeRef Raycast(Scene& scene, Vec2 screenPoint);
// Whether the point hits this node's own graphic (ignoring what lies above it).
bool HitsGraphic(const Node& node, Vec2 screenPoint);

}  // namespace Raycaster
}  // namespace ZimbryCards::Platform
