#include "platform/text/font_face.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/text/font_registry.h"

namespace ZimbryCards::Platform {

namespace {
constexpr int PageSize = 256;
constexpr int Padding = 1;  // transparent texels between glyphs, so nearest sampling never bleeds
}  // namespace

FontFace* FontFace::Get(const FontPtr& font, int pixelSize, FontStyle style) {
    if (!font) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto& reg = Detail::FontRegistry::Get();
    if (!reg.ttfReady) return nullptr;
    const auto key = std::make_tuple(font.get(), pixelSize, static_cast<int>(style));
    auto it = reg.faces.find(key);
    if (it == reg.faces.end()) {
        if (reg.faces.size() >= MaxFaces) EvictLeastRecentlyUsed();
        std::unique_ptr<FontFace> face(new FontFace(font, pixelSize, style));
        if (!face->Open()) return nullptr;
        it = reg.faces.emplace(key, std::move(face)).first;
    }
    it->second->_lastUse = ++reg.useCounter;
    return it->second.get();
}

void FontFace::ResetAll() { Detail::FontRegistry::Get().faces.clear(); }

void FontFace::EvictLeastRecentlyUsed() {
    auto& faces = Detail::FontRegistry::Get().faces;
    auto oldest = faces.begin();
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        if (it->second->_lastUse < oldest->second->_lastUse) oldest = it;
    }
    // Layouts keep the atlas pages they use alive.
    if (oldest != faces.end()) faces.erase(oldest);
}

FontFace::FontFace(FontPtr font, int pixelSize, FontStyle style)
    : _font(std::move(font)), _pixelSize(pixelSize), _style(style) {}

FontFace::~FontFace() {
    if (_ttf) TTF_CloseFont(_ttf);
}

bool FontFace::Open() {
    const auto& bytes = _font->Bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    _ttf = TTF_OpenFontRW(rw, 1, _pixelSize);
    if (!_ttf) return false;
    int flags = TTF_STYLE_NORMAL;
    if (HasStyle(_style, FontStyle::Bold)) flags |= TTF_STYLE_BOLD;
    if (HasStyle(_style, FontStyle::Italic)) flags |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(_ttf, flags);
    TTF_SetFontHinting(_ttf, TTF_HINTING_LIGHT);
    _ascent = static_cast<float>(TTF_FontAscent(_ttf));
    _descent = static_cast<float>(TTF_FontDescent(_ttf));
    _lineSkip = static_cast<float>(TTF_FontLineSkip(_ttf));
    return true;
}

const Glyph& FontFace::GetGlyph(char32_t cp) {
    if (auto it = _glyphs.find(cp); it != _glyphs.end()) return it->second;
    FontFace* from = this;
    if (!TTF_GlyphIsProvided32(_ttf, cp)) {
        FontFace* fallback = Fallback();
        if (fallback && TTF_GlyphIsProvided32(fallback->_ttf, cp)) from = fallback;
    }
    Glyph& glyph = _glyphs[cp];
    glyph.fallback = from != this;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(from->_ttf, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        glyph.advance = static_cast<float>(advance);
    }
    return glyph;
}

const Glyph& FontFace::GetRasterisedGlyph(char32_t cp) {
    const Glyph& measured = GetGlyph(cp);
    if (measured.rasterised) return measured;
    Glyph& glyph = _glyphs[cp];
    glyph.rasterised = true;
    FontFace* from = glyph.fallback ? Fallback() : this;
    if (from) Rasterise(from->_ttf, cp, glyph);
    return glyph;
}

FontFace* FontFace::Fallback() const {
    const FontPtr builtIn = Fonts::BuiltIn();
    return builtIn && builtIn != _font ? Get(builtIn, _pixelSize, _style) : nullptr;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_ttf, left, right));
}

// Shelf packing on shared pages; a glyph too big for one gets a page of its own.
TexturePtr& FontFace::PageFor(int w, int h, int& x, int& y) {
    if (w + 2 * Padding > PageSize || h + 2 * Padding > PageSize) {
        _pages.push_back(Texture::Create(w + 2 * Padding, h + 2 * Padding));
        x = y = Padding;
        return _pages.back();
    }
    if (_shelfPage < 0 || _shelfX + w + Padding > PageSize) {
        _shelfX = Padding;
        _shelfY += _shelfHeight + Padding;
        _shelfHeight = 0;
    }
    if (_shelfPage < 0 || _shelfY + h + Padding > PageSize) {
        _pages.push_back(Texture::Create(PageSize, PageSize));
        _shelfPage = static_cast<int>(_pages.size()) - 1;
        _shelfX = Padding;
        _shelfY = Padding;
        _shelfHeight = 0;
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + Padding;
    _shelfHeight = std::max(_shelfHeight, h);
    return _pages[static_cast<size_t>(_shelfPage)];
}

void FontFace::Rasterise(_TTF_Font* ttf, char32_t cp, Glyph& glyph) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, cp, SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return;
    // The rendered cell starts at pen + min(0, minx) and puts the baseline max(ascent, maxy) rows down.
    const int originX = std::min(0, minx);
    const int baselineRow = std::max(TTF_FontAscent(ttf), maxy);
    SDL_LockSurface(s);
    const auto alphaAt = [s](int x, int y) {
        return static_cast<const uint8_t*>(s->pixels)[static_cast<size_t>(y) * s->pitch + x * 4 + 3];
    };
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 >= 0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        int px = 0, py = 0;
        Texture& page = *PageFor(w, h, px, py);
        // Texture rows run bottom-up: surface row y0 (top of the ink) goes to the highest row.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                page.SetPixel32(px + x, py + (h - 1 - y), Color32{255, 255, 255, alphaAt(x0 + x, y0 + y)});
            }
        }
        page.Apply();
        for (int i = 0; i < static_cast<int>(_pages.size()); ++i) {
            if (_pages[static_cast<size_t>(i)].get() == &page) glyph.page = i;
        }
        const float pw = static_cast<float>(page.Width()), ph = static_cast<float>(page.Height());
        glyph.uv = {px / pw, py / ph, w / pw, h / ph};
        glyph.box = {static_cast<float>(originX + x0), static_cast<float>(baselineRow - y1 - 1), static_cast<float>(w),
                     static_cast<float>(h)};
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace ZimbryCards::Platform
