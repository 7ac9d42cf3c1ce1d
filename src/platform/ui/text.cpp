/*
 * Lays out a string and emits a quad for each placed glyph, keeping the last layout and its
 * inputs. Drawing and bounds share that cache through LayoutFor, while the preferred sizes have
 * their own. Changed clears neither cache: it marks layout and bounds dirty, and the next call
 * finds the difference by comparing inputs.
 */
#include "platform/ui/text.h"

#include <cmath>

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

void Text::Changed() {
    SetLayoutDirty();
    SetDrawBoundsDirty();
}

float Text::RasterScale(float layoutScale, float drawnScale) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // scales.
    if (!(layoutScale > 0) || !(drawnScale > 0)) return layoutScale;
    // Drawn at 1.5 times the layout scale: 4 * log2(1.5) is about 2.34, rounded to 2, so the
    // result is 2^(2/4), about 1.41 times the layout scale.
    const float steps = std::round(4 * std::log2(drawnScale / layoutScale));
    return steps == 0 ? layoutScale : layoutScale * std::exp2(steps / 4);
}

const TextLayout& Text::LayoutFor(Vec2 size, float layoutScale, float rasterScale) {
    if (size == _laidSize && layoutScale == _laidScale && rasterScale == _laidRaster && _text == _laidText &&
        _settings == _laidSettings) {
        return _layout;
    }
    _layout = LayoutText(_text, _settings, size, layoutScale, rasterScale);
    _laidSize = size;
    _laidScale = layoutScale;
    _laidRaster = rasterScale;
    _laidText = _text;
    _laidSettings = _settings;
    return _layout;
}

const TextLayout& Text::CurrentLayout() {
    const float scale = CanvasScale();
    // Keeps the raster scale of the last layout while the canvas scale is unchanged; otherwise
    // asking for bounds between two draws would replace the drawn layout and force another one.
    return LayoutFor(GetNode().Transform().Size(), scale, _laidScale == scale && _laidRaster > 0 ? _laidRaster : scale);
}

void Text::PopulateMesh(Mesh& mesh, const Rect& rect, float pixelsPerUnit) {
    const float scale = CanvasScale();
    const TextLayout& layout = LayoutFor(rect.Size(), scale, RasterScale(scale, pixelsPerUnit));
    for (const PlacedGlyph& g : layout.glyphs) {
        mesh.AddRect({rect.x + g.box.x, rect.y + g.box.y, g.box.width, g.box.height}, g.uv, GetColor(), g.page);
    }
}

Rect Text::DrawBounds(const Rect& rect) {
    const TextLayout& layout = CurrentLayout();
    Rect covered = rect;
    for (const PlacedGlyph& g : layout.glyphs) covered = Union(covered, Offset(g.box, rect.Min()));
    // Pictures at another raster scale differ from the laid-out ones by a pixel or so.
    const float pad = 0.25f * static_cast<float>(layout.fontSize);
    return {covered.x - pad, covered.y - pad, covered.width + 2 * pad, covered.height + 2 * pad};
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
        // Drops the width the height was measured for, so that PreferredHeight measures again.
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
