#pragma once
// An image: a sprite (or none, a plain rectangle of the colour) drawn simple, sliced, tiled or
// filled into its node's rect, tinted by its colour.

#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/graphic.h"

namespace ZimbryCards::Platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical };
// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    // A custom shader's material, or null; kept for backends that run shaders, drawn plain here.
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    // Simple and filled images fit the sprite's aspect ratio into the rect, centred.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin o) { _fillOrigin = o; }
    // Shown fraction of a filled image, clamped to [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void PopulateMesh(Mesh& mesh, const Rect& rect, float pixelsPerUnit) override;

    // Layout sizes: preferred the sprite's native size (its border when sliced or tiled).
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    void AddSimple(Mesh& mesh, Rect rect) const;
    void AddSliced(Mesh& mesh, const Rect& rect) const;
    void AddTiled(Mesh& mesh, const Rect& rect) const;
    bool AddRepeated(Mesh& mesh, const Rect& rect, Vec2 tile) const;
    void AddFilled(Mesh& mesh, Rect rect) const;
    Rect FitAspect(const Rect& rect) const;

    SpritePtr _sprite;
    MaterialPtr _material;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1;
    // The sprite's texture repeated over the last tiled rect, and what it was made from.
    mutable TexturePtr _repeated;
    mutable uint64_t _repeatedFrom = 0, _repeatedVersion = 0;
};

// The widths of two opposite borders once they fit a length: both shrink in proportion when
// they add up to more than the length.
struct BorderPair {
    float first, second;
};
BorderPair FitBorders(float first, float second, float length);

}  // namespace ZimbryCards::Platform
