#pragma once
// The quads a graphic emits in its node's local space, before effects and the node's transform.

#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/texture.h"

namespace ZimbryCards::Platform {

struct MeshQuad {
    Vec2 p[4];    // lower-left, lower-right, upper-right, upper-left
    Vec2 uv[4];
    Color color;
    TexturePtr texture;  // null: plain colour
};

struct Mesh {
    std::vector<MeshQuad> quads;

    void Clear() { quads.clear(); }
    // An axis-aligned quad with an axis-aligned uv rect.
    void AddRect(const Rect& r, const Rect& uv, Color color, const TexturePtr& texture) {
        const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
        quads.push_back({{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, color,
                         texture});
    }
};

}  // namespace ZimbryCards::Platform
