#pragma once
// Drop shadow: a tinted copy of the graphic drawn behind it at an offset (canvas units).

#include "platform/ui/mesh_effect.h"

namespace ZimbryCards::Platform {

class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return _color; }
    void SetEffectColor(Color c) { _color = c; }
    Vec2 EffectDistance() const { return _distance; }
    void SetEffectDistance(Vec2 d);
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool on) { _useGraphicAlpha = on; }

    void ModifyMesh(Mesh& mesh) override;
    Rect ExpandBounds(const Rect& covered) const override;

protected:
    Color _color{0, 0, 0, 0.5f};
    Vec2 _distance{1, -1};
    bool _useGraphicAlpha = true;
};

// Outline: four tinted copies at (+-x, +-y) of the distance, behind the graphic.
class Outline : public Shadow {
public:
    void ModifyMesh(Mesh& mesh) override;
    Rect ExpandBounds(const Rect& covered) const override;
};

}  // namespace ZimbryCards::Platform
