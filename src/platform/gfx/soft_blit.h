#pragma once
// Quads and triangles blended straight into an RGBA8 pixel buffer: nearest sampling, the
// source-over blend of the renderer, pixels whose centres are covered (shared edges drawn once).
// The headless renderer draws with these instead of the software renderer's slower paths.

#include <cstdint>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/texture.h"

namespace ZimbryCards::Platform {

struct PixelTarget {
    uint8_t* pixels = nullptr;  // rows from the top, R G B A
    int width = 0, height = 0, pitch = 0;
};

// Fills the pixels whose centres lie in the rectangle spanned by corners a and c (output pixels,
// y down). With a texture, uvA and uvC are the texture coordinates at those corners (texture
// convention, v up) and the texel found there is tinted; without one the tint is the colour.
void BlitQuad(const PixelTarget& target, Vec2 a, Vec2 c, const Texture* texture, Vec2 uvA, Vec2 uvC, Color32 tint);

// Any triangle with texture coordinates at its corners (interpolated affinely) and one tint.
struct BlitVertex {
    Vec2 position;  // output pixels, y down
    Vec2 uv;        // texture convention, v up
};
void BlitTriangle(const PixelTarget& target, const BlitVertex& a, const BlitVertex& b, const BlitVertex& c,
                  const Texture* texture, Color32 tint);

}  // namespace ZimbryCards::Platform
