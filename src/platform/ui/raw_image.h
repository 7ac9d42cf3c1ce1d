#pragma once
// A texture shown through a texture-coordinate rect. With a repeating texture the rect may run
// past [0, 1]: the image is cut into one quad per texture cell, so no backend needs repeat wrap.

#include "platform/gfx/texture.h"
#include "platform/ui/graphic.h"

namespace ZimbryCards::Platform {

class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture);
    // Normalised texture coordinates shown over the rect (v up).
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv);

    void PopulateMesh(Mesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    TexturePtr _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace ZimbryCards::Platform
