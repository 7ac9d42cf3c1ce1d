#pragma once
// A region of a texture drawn by images: sub-rectangle, pivot, pixels per unit and a nine-slice border.

#include <memory>

#include "platform/gfx/geometry.h"
#include "platform/gfx/texture.h"

namespace ZimbryCards::Platform {

// Border widths in texture pixels.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(const Border&, const Border&) = default;
};

// Canvas units per texture pixel at one pixel per unit.
inline constexpr float ReferencePixelsPerUnit = 100.0f;

class Sprite {
public:
    // rect in texture pixels from the lower-left corner; pivot normalised within rect.
    Sprite(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           Border border = {});
    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, float pixelsPerUnit = 100.0f, Border border = {});
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                          Border border = {});

    const TexturePtr& GetTexture() const { return _texture; }
    const Rect& TextureRect() const { return _rect; }
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _ppu; }
    const Border& GetBorder() const { return _border; }

    // Canvas units per texture pixel (100 / pixels per unit).
    float UnitsPerPixel() const { return ReferencePixelsPerUnit / _ppu; }
    // Size in canvas units when drawn at native size.
    Vec2 NativeSize() const { return {_rect.width * UnitsPerPixel(), _rect.height * UnitsPerPixel()}; }
    // The border in canvas units.
    Border BorderUnits() const;
    // Normalised texture coordinates of the sub-rectangle (v up).
    Rect UvRect() const;

private:
    TexturePtr _texture;
    Rect _rect;
    Vec2 _pivot;
    float _ppu;
    Border _border;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace ZimbryCards::Platform
