/*
 * Puts tinted copies of a graphic's quads ahead of the originals in the mesh, so that the graphic
 * is drawn over them. Both ModifyMesh methods build a new list through AddTintedCopy and then move
 * it into the mesh. ExpandBounds grows the covered area by the same distance, which is why
 * SetEffectDistance marks the draw bounds dirty.
 */
#include "platform/ui/shadow.h"

#include <cmath>
#include <utility>

namespace ZimbryCards::Platform {

void AddTintedCopy(std::vector<MeshQuad>& out, const std::vector<MeshQuad>& quads, Vec2 offset, Color color,
                   bool useGraphicAlpha) {
    for (const MeshQuad& q : quads) {
        MeshQuad& c = out.emplace_back(q);
        for (Vec2& p : c.p) p += offset;
        // With graphic alpha on, an effect alpha of 0.5 over a quad at 0.5 gives 0.25.
        c.color = Color{color.r, color.g, color.b, useGraphicAlpha ? color.a * q.color.a : color.a};
    }
}

void Shadow::SetEffectDistance(Vec2 d) {
    if (d == _distance) return;
    _distance = d;
    SetDrawBoundsDirty();
}

Rect Shadow::ExpandBounds(const Rect& covered) const { return Union(covered, Offset(covered, _distance)); }

Rect Outline::ExpandBounds(const Rect& covered) const {
    // The distance may be negative, as in (1, -1), and would shrink the rect without this.
    const Vec2 d{std::fabs(_distance.x), std::fabs(_distance.y)};
    return {covered.x - d.x, covered.y - d.y, covered.width + 2 * d.x, covered.height + 2 * d.y};
}

void Shadow::ModifyMesh(Mesh& mesh) {
    std::vector<MeshQuad> out;
    out.reserve(mesh.quads.size() * 2);
    AddTintedCopy(out, mesh.quads, _distance, _color, _useGraphicAlpha);
    out.insert(out.end(), mesh.quads.begin(), mesh.quads.end());
    mesh.quads = std::move(out);
}

void Outline::ModifyMesh(Mesh& mesh) {
    const Vec2 d = _distance;
    std::vector<MeshQuad> out;
    out.reserve(mesh.quads.size() * 5);
    for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}}) {
        AddTintedCopy(out, mesh.quads, offset, _color, _useGraphicAlpha);
    }
    out.insert(out.end(), mesh.quads.begin(), mesh.quads.end());
    mesh.quads = std::move(out);
}

}  // namespace ZimbryCards::Platform
