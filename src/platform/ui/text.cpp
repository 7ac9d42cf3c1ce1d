#include "platform/ui/text.h"

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

const TextLayout& Text::LayoutFor(Vec2 size, float pixelsPerUnit) {
    if (size == _laidSize && pixelsPerUnit == _laidScale && _text == _laidText && _settings == _laidSettings) {
        return _layout;
    }
    _layout = LayoutText(_text, _settings, size, pixelsPerUnit);
    _laidSize = size;
    _laidScale = pixelsPerUnit;
    _laidText = _text;
    _laidSettings = _settings;
    return _layout;
}

const TextLayout& Text::CurrentLayout() {
    const float scale = _laidScale > 0 ? _laidScale : CanvasScale();
    return LayoutFor(GetNode().Transform().Size(), scale);
}

void Text::PopulateMesh(Mesh& mesh, const Rect& rect, float pixelsPerUnit) {
    const TextLayout& layout = LayoutFor(rect.Size(), pixelsPerUnit);
    for (const PlacedGlyph& g : layout.glyphs) {
        mesh.AddRect({rect.x + g.box.x, rect.y + g.box.y, g.box.width, g.box.height}, g.uv, GetColor(), g.page);
    }
}

// Measured at the canvas scale, not the drawn one, so a node's own scale (a press, a pop)
// never moves the layout.
float Text::PreferredWidth() const {
    const float scale = CanvasScale();
    if (scale != _prefScale || _text != _prefText || !(_settings == _prefSettings)) {
        _prefText = _text;
        _prefSettings = _settings;
        _prefScale = scale;
        _prefWidth = PreferredTextWidth(_text, _settings, scale);
        _prefHeightFor = -1;
    }
    return _prefWidth;
}

float Text::PreferredHeight() const {
    PreferredWidth();  // refreshes the cache key
    const float width = GetNode().Transform().Size().x;
    if (width != _prefHeightFor) {
        _prefHeightFor = width;
        _prefHeight = PreferredTextHeight(_text, _settings, width, _prefScale);
    }
    return _prefHeight;
}

}  // namespace ZimbryCards::Platform
