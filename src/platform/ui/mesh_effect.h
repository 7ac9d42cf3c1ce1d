#pragma once
// A component that rewrites its node's graphic mesh before drawing (shadow, outline), in
// component order.

#include "platform/ui/draw_modifier.h"
#include "platform/ui/mesh.h"

namespace ZimbryCards::Platform {

class MeshEffect : public DrawModifier {
public:
    Kind ModifierKind() const override { return Kind::MeshEffect; }
    virtual void ModifyMesh(Mesh& mesh) = 0;
    // The area the modified mesh covers, given what the graphic covers (for culling).
    virtual Rect ExpandBounds(const Rect& covered) const = 0;
};

// Appends to out a copy of quads moved by offset and recoloured; the copy's alpha is the colour's
// alpha, times each quad's alpha when useGraphicAlpha.
void AddTintedCopy(std::vector<MeshQuad>& out, const std::vector<MeshQuad>& quads, Vec2 offset, Color color,
                   bool useGraphicAlpha);

}  // namespace ZimbryCards::Platform
