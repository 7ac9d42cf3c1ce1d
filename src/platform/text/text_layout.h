#pragma once
// Our text layout over the font faces: UTF-8, explicit "\n", word wrap, nine alignments, line
// spacing, vertical truncation, best fit and opt-in <b>/<i> markup. Sizes are canvas units.
// Lines are broken and glyphs placed with the metrics of the face at size x pixelsPerUnit; the
// glyph images come from the face at size x rasterPixelsPerUnit (the same one unless given), so
// a text drawn at another scale keeps its lines and only changes its pictures.

#include <string_view>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/texture.h"
#include "platform/text/font.h"
#include "platform/text/font_face.h"

namespace ZimbryCards::Platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
    FontPtr font;                    // null: the built-in font
    int fontSize = 14;               // canvas units
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                // false: lines overflow horizontally
    bool truncate = false;           // true: lines that do not fit the height are dropped
    float lineSpacing = 1.0f;        // multiplies the font's line height
    bool richText = false;           // <b> and <i> are markup only when set
    bool bestFit = false;            // largest size in [minSize, maxSize] that fits the rect
    int minSize = 10;
    int maxSize = 40;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct PlacedGlyph {
    Rect box;          // canvas units, relative to the rect's lower-left corner
    Rect uv;
    TexturePtr page;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;         // widest line
    float height = 0;        // from the first line's ascent to the last line's descent
    int fontSize = 0;        // the size used (best fit picks one)
    int lineCount = 0;
    bool fits = true;        // every line within the width (no word cut) and the height
};

// Lays the text out in a rect of the given size.
TextLayout LayoutText(std::string_view text, const TextSettings& settings, Vec2 rectSize, float pixelsPerUnit = 1.0f,
                      float rasterPixelsPerUnit = 0);
// The width of the longest line, unwrapped, at the settings' font size.
float PreferredTextWidth(std::string_view text, const TextSettings& settings, float pixelsPerUnit = 1.0f);
// The height of the text wrapped at a width, at the settings' font size.
float PreferredTextHeight(std::string_view text, const TextSettings& settings, float width, float pixelsPerUnit = 1.0f);

}  // namespace ZimbryCards::Platform
