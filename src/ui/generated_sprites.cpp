/*
 * Draws the interface's basic shapes pixel by pixel into new textures and wraps them as sprites.
 * Each function decides per pixel between white and transparent, then calls Apply once after the
 * last pixel.
 */
#include "ui/generated_sprites.h"

#include <algorithm>
#include <cmath>

namespace ZimbryCards::App::GeneratedSprites {

using Platform::Color;
using Platform::Sprite;
using Platform::Texture;

namespace {

// Textures are at least one pixel; sizes come from constants, so this only guards misuse.
int Clamped(int size) { return std::clamp(size, 1, 4096); }

}  // namespace

Platform::SpritePtr MakeBox(int size, int corner) {
    const int n = Clamped(size);
    auto texture = Texture::Create(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Adds the distances to the nearest vertical and horizontal edge. With size 8 and
            // corner 3, pixels (0, 0) and (2, 0) are cut and (3, 0) stays white.
            const bool cut = std::min(x, n - 1 - x) + std::min(y, n - 1 - y) < corner;
            texture->SetPixel(x, y, cut ? Color::Clear() : Color::White());
        }
    texture->Apply();
    const float border = static_cast<float>(corner + 1);
    return Sprite::Create(texture, 12.5f, Platform::Border{border, border, border, border});
}

Platform::SpritePtr MakeCircle(int size, int thickness) {
    const int n = Clamped(size);
    auto texture = Texture::Create(n, n);
    const float r = n / 2.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Measures from the pixel's middle, hence the 0.5. At size 4 the radius is 2 and the
            // corner pixel lies about 2.12 away, so it stays transparent.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const bool on = d <= r && (thickness == 0 || d >= r - thickness);
            texture->SetPixel(x, y, on ? Color::White() : Color::Clear());
        }
    texture->Apply();
    return Sprite::Create(texture, 100.0f);
}

Platform::SpritePtr MakePattern(int kind) {
    // Repeat wrapping lets the tile fill a larger area.
    auto texture = Texture::Create(4, 4, Platform::WrapMode::Repeat);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool on;
            if (kind == 1) on = x == 1 && y == 1;
            else if (kind == 2) on = x == 0 || y == 0;
            else on = (x < 2) != (y < 2);
            texture->SetPixel(x, y, on ? Color::White() : Color::Clear());
        }
    texture->Apply();
    return Sprite::Create(texture, kind == 0 ? 8.333333f : 6.25f);
}

}  // namespace ZimbryCards::App::GeneratedSprites
