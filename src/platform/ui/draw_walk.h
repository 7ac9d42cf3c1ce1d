#pragma once
// Builds a frame's draw list from the scene: each canvas root in registration order, each tree
// in sibling order (later siblings on top). Inactive nodes and disabled graphics are skipped;
// groups push alpha, masks push a clip in their own local space for their descendants. A subtree
// whose drawn bounds (draw_bounds.h) miss the active clip (the list's cull rect, cut by the masks
// above) is skipped whole, so a long scrolled list costs what it shows.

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

    // Graphics drawn by the last Build, culled ones left out (for tests and benchmarks).
    int GraphicCount() const { return _graphics; }

private:
    void Begin(const DrawList& list, int screenHeight);
    void Walk(Node& node, DrawList& list);

    Affine _toScreen;  // world (y up) to output pixels (y down)
    Rect _clip;        // bounds of the active clip, output pixels
    Mesh _mesh;
    int _graphics = 0;
};

}  // namespace ZimbryCards::Platform
