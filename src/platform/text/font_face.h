#pragma once
// One font at one pixel size and style, with its glyphs on atlas pages shared by every face.
// Metrics are in pixels of that size.
// Glyphs the font lacks come from the built-in font at the same size.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/texture.h"
#include "platform/text/font.h"

struct _TTF_Font;

namespace ZimbryCards::Platform {
namespace Detail {
struct SharedTtf;
}

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasStyle(FontStyle s, FontStyle flag) {
    return (static_cast<uint8_t>(s) & static_cast<uint8_t>(flag)) != 0;
}

struct Glyph {
    float advance = 0;      // pen advance in pixels
    Rect box;               // ink box relative to the pen on the baseline, y up, pixels (once rasterised)
    int page = -1;          // index among this face's pages, -1 for glyphs without ink (space)
    Rect uv;                // normalised, v up
    bool fallback = false;  // drawn from the built-in font (no kerning with its neighbours)
    bool rasterised = false;
};

class FontFace {
public:
    // The shared face for (font, pixel size, style); null when the font cannot be opened.
    static FontFace* Get(const FontPtr& font, int pixelSize, FontStyle style);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int PixelSize() const { return _pixelSize; }
    FontStyle Style() const { return _style; }
    const FontPtr& GetFont() const { return _font; }
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }  // negative, below the baseline
    float LineSkip() const { return _lineSkip; }

    // The glyph's metrics; measuring never fills the atlas.
    const Glyph& GetGlyph(char32_t cp);
    // The glyph with its place in the atlas, rasterised on first use.
    const Glyph& GetRasterisedGlyph(char32_t cp);
    // Kerning between two glyphs of this face in pixels.
    float Kerning(char32_t left, char32_t right);
    const TexturePtr& Page(int index) const { return _pages[static_cast<size_t>(index)]; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

    static void ResetAll();
    // Faces kept at most; the least recently used goes first (sizes an animation passed through).
    static constexpr size_t MaxFaces = 48;
    static constexpr int MaxPixelSize = 1024;

private:
    FontFace(FontPtr font, int pixelSize, FontStyle style);
    bool Open();
    // The opened font, set to this face's size.
    _TTF_Font* Ttf();
    static void EvictLeastRecentlyUsed();
    void Rasterise(_TTF_Font* from, char32_t cp, Glyph& glyph);
    // The built-in font at this size and style; null when this face is the built-in font.
    FontFace* Fallback() const;
    // Room for a w x h glyph: its place on the shared atlas page (or on a page of its own when too
    // big), and that page's index among this face's pages.
    int PageFor(int w, int h, int& x, int& y);

    FontPtr _font;
    int _pixelSize;
    FontStyle _style;
    Detail::SharedTtf* _shared = nullptr;
    uint64_t _lastUse = 0;
    float _ascent = 0, _descent = 0, _lineSkip = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<TexturePtr> _pages;  // the pages holding this face's glyphs
};

}  // namespace ZimbryCards::Platform
