#pragma once
// Builds a frame's draw list from the scene: each canvas root in registration order, each tree
// in sibling order (later siblings on top). Inactive nodes and disabled graphics are skipped;
// groups push alpha, masks push a clip in their own local space for their descendants.

#include "platform/gfx/draw_list.h"
#include "platform/ui/mesh.h"

namespace ZimbryCards::Platform {

class Node;
class Scene;

class DrawWalk {
public:
    // Clears the list and fills it for a screen of that height in pixels.
    void Build(Scene& scene, DrawList& list, int screenHeight);
    // Draws one subtree (its node's world transform applies).
    void BuildNode(Node& node, DrawList& list, int screenHeight);

    // Graphics drawn by the last Build (for tests and benchmarks).
    int GraphicCount() const { return _graphics; }

private:
    void Walk(Node& node, DrawList& list);

    Affine _toScreen;  // world (y up) to output pixels (y down)
    Mesh _mesh;
    int _graphics = 0;
};

}  // namespace ZimbryCards::Platform
