/*
 * Builds sprites over a shared texture and converts their pixel measures to canvas units or
 * normalised texture coordinates.
 */
#include "platform/gfx/sprite.h"

#include <utility>

namespace ZimbryCards::Platform {

// A zero or negative pixelsPerUnit becomes 100, so UnitsPerPixel never divides by zero.
Sprite::Sprite(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit, Border border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _ppu(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, float pixelsPerUnit, Border border) {
    // The size must be read before the texture is moved away below; texture must not be null.
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(std::move(texture), whole, Vec2{0.5f, 0.5f}, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       Border border) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

Border Sprite::BorderUnits() const {
    // At 50 pixels per unit this is 2, so an 8 pixel border becomes 16 units.
    const float u = UnitsPerPixel();
    return {_border.left * u, _border.bottom * u, _border.right * u, _border.top * u};
}

Rect Sprite::UvRect() const {
    // In a 64x32 texture, the rect {16, 8, 32, 16} gives {0.25, 0.25, 0.5, 0.5}.
    const float w = static_cast<float>(_texture->Width()), h = static_cast<float>(_texture->Height());
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

}  // namespace ZimbryCards::Platform
