/*
 * Turns a font, pixel size and style into a cached face that measures glyphs and, on request,
 * draws them into atlas textures. Get finds or opens the face, GetGlyph reads metrics, and
 * GetRasterisedGlyph adds the picture through Rasterise and PageFor. Faces of one font and style
 * share a single SDL_ttf font, so its size has to be set through Ttf before any size-dependent
 * call. The registry owns the faces, and a pointer from Get lasts until that face is evicted or
 * the registry is cleared.
 */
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
    // Clamping before the key is built lets out-of-range sizes share a face: 0 becomes 1, and 5000
    // becomes 1024.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto& reg = Detail::FontRegistry::Get();
    if (!reg.ttfReady) return nullptr;
    const auto key = std::make_tuple(font.get(), pixelSize, static_cast<int>(style));
    auto it = reg.faces.find(key);
    if (it == reg.faces.end()) {
        if (reg.faces.size() >= MaxFaces) EvictLeastRecentlyUsed();
        std::unique_ptr<FontFace> face(new FontFace(font, pixelSize, style));
        // A face that fails to open is not cached, so the next request tries again.
        if (!face->Open()) return nullptr;
        it = reg.faces.emplace(key, std::move(face)).first;
    }
    // The counter grows with each successful Get, so the smallest _lastUse marks the face that was
    // requested longest ago.
    it->second->_lastUse = ++reg.useCounter;
    return it->second.get();
}

void FontFace::ResetAll() { Detail::FontRegistry::Get().ClearFaces(); }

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

FontFace::~FontFace() = default;

bool FontFace::Open() {
    auto& reg = Detail::FontRegistry::Get();
    const auto key = std::make_pair(_font.get(), static_cast<int>(_style));
    auto it = reg.ttfs.find(key);
    if (it == reg.ttfs.end()) {
        const auto bytes = _font->Bytes();
        // SDL reads this memory in place without copying it, so the bytes must outlive the opened
        // font; the entry's font pointer below sees to that.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw) return false;
        // The 1 hands rw to SDL_ttf, which closes it even when opening fails, so it is not freed
        // here.
        _TTF_Font* ttf = TTF_OpenFontRW(rw, 1, _pixelSize);
        if (!ttf) return false;
        int flags = TTF_STYLE_NORMAL;
        if (HasStyle(_style, FontStyle::Bold)) flags |= TTF_STYLE_BOLD;
        if (HasStyle(_style, FontStyle::Italic)) flags |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(ttf, flags);
        TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
        it = reg.ttfs.try_emplace(key).first;
        it->second.font = _font;
        it->second.ttf = ttf;
        it->second.pixelSize = _pixelSize;
    }
    // Map entries keep their address when others are inserted, so this pointer holds until ttfs is
    // cleared.
    _shared = &it->second;
    _TTF_Font* ttf = Ttf();
    if (!ttf) return false;
    _ascent = static_cast<float>(TTF_FontAscent(ttf));
    _descent = static_cast<float>(TTF_FontDescent(ttf));
    _lineSkip = static_cast<float>(TTF_FontLineSkip(ttf));
    return true;
}

_TTF_Font* FontFace::Ttf() {
    // Another face may have left the shared font at its own size: after a 32-pixel face was used,
    // a 20-pixel face sets 20 again before reading metrics.
    if (_shared->pixelSize != _pixelSize) {
        if (TTF_SetFontSize(_shared->ttf, _pixelSize) != 0) return nullptr;
        _shared->pixelSize = _pixelSize;
    }
    return _shared->ttf;
}

const Glyph& FontFace::GetGlyph(char32_t cp) {
    if (auto it = _glyphs.find(cp); it != _glyphs.end()) return it->second;
    // Whether a font has a glyph does not depend on its size.
    FontFace* from = this;
    if (!TTF_GlyphIsProvided32(_shared->ttf, cp)) {
        FontFace* fallback = Fallback();
        if (fallback && TTF_GlyphIsProvided32(fallback->_shared->ttf, cp)) from = fallback;
    }
    // The entry is made before the metrics are read, so a failure is cached as a glyph with
    // advance 0. References into an unordered_map survive later insertions, so callers may hold
    // one glyph while asking for another.
    Glyph& glyph = _glyphs[cp];
    glyph.fallback = from != this;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (_TTF_Font* ttf = from->Ttf(); ttf && TTF_GlyphMetrics32(ttf, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        glyph.advance = static_cast<float>(advance);
    }
    return glyph;
}

const Glyph& FontFace::GetRasterisedGlyph(char32_t cp) {
    const Glyph& measured = GetGlyph(cp);
    if (measured.rasterised) return measured;
    Glyph& glyph = _glyphs[cp];
    // Set before drawing, so a glyph that has no ink or fails to render is not tried again at each
    // use.
    glyph.rasterised = true;
    // The fallback face is looked up anew because a stored pointer could dangle after an eviction.
    // Its picture is still recorded in this face's glyph and pages.
    FontFace* from = glyph.fallback ? Fallback() : this;
    if (_TTF_Font* ttf = from ? from->Ttf() : nullptr) Rasterise(ttf, cp, glyph);
    return glyph;
}

FontFace* FontFace::Fallback() const {
    const FontPtr builtIn = Fonts::BuiltIn();
    // Returning null for the built-in font itself ends the chain, so a fallback never looks for a
    // further fallback.
    return builtIn && builtIn != _font ? Get(builtIn, _pixelSize, _style) : nullptr;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    _TTF_Font* ttf = Ttf();
    return ttf ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(ttf, left, right)) : 0.0f;
}

// Shelf packing on the shared page; a glyph too big for one gets a page of its own.
int FontFace::PageFor(int w, int h, int& x, int& y) {
    // With one texel of padding on each side, 254 is the largest width or height that fits a 256
    // page; 255 gets its own texture and leaves the shared shelf untouched.
    if (w + 2 * Padding > PageSize || h + 2 * Padding > PageSize) {
        _pages.push_back(Texture::Create(w + 2 * Padding, h + 2 * Padding));
        x = y = Padding;
        return static_cast<int>(_pages.size()) - 1;
    }
    auto& reg = Detail::FontRegistry::Get();
    // A glyph 60 wide at shelfX 200 would need 261 texels, so it starts a new shelf at x 1, one
    // texel above the tallest glyph of the last shelf.
    if (reg.atlasPage && reg.shelfX + w + Padding > PageSize) {
        reg.shelfX = Padding;
        reg.shelfY += reg.shelfHeight + Padding;
        reg.shelfHeight = 0;
    }
    if (!reg.atlasPage || reg.shelfY + h + Padding > PageSize) {
        // Replacing the registry's pointer does not drop the full page while faces still hold it
        // in _pages.
        reg.atlasPage = Texture::Create(PageSize, PageSize);
        reg.shelfX = reg.shelfY = Padding;
        reg.shelfHeight = 0;
    }
    x = reg.shelfX;
    y = reg.shelfY;
    reg.shelfX += w + Padding;
    reg.shelfHeight = std::max(reg.shelfHeight, h);
    // One page is listed once per face, so glyphs on it share an index; searching from the back
    // finds the newest page first.
    for (size_t i = _pages.size(); i-- > 0;) {
        if (_pages[i] == reg.atlasPage) return static_cast<int>(i);
    }
    _pages.push_back(reg.atlasPage);
    return static_cast<int>(_pages.size()) - 1;
}

void FontFace::Rasterise(_TTF_Font* ttf, char32_t cp, Glyph& glyph) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, cp, SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // RGBA32 fixes the byte order on every platform, which is why alphaAt can read the fourth byte
    // of a pixel.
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
    // The bounds start inverted, so x1 stays -1 when no texel has any alpha; the glyph then keeps
    // page -1 and takes no atlas room.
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
        const int pageIndex = PageFor(w, h, px, py);
        Texture& page = *_pages[static_cast<size_t>(pageIndex)];
        // Texture rows run bottom-up: surface row y0 (top of the ink) goes to the highest row.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                page.SetPixel32(px + x, py + (h - 1 - y), Color32{255, 255, 255, alphaAt(x0 + x, y0 + y)});
            }
        }
        page.Apply();
        glyph.page = pageIndex;
        const float pw = static_cast<float>(page.Width()), ph = static_cast<float>(page.Height());
        glyph.uv = {px / pw, py / ph, w / pw, h / ph};
        // The box's y is its bottom edge relative to the baseline: with baselineRow 20, lowest ink
        // in row 19 gives 0, and a descender reaching row 23 gives -4.
        glyph.box = {static_cast<float>(originX + x0), static_cast<float>(baselineRow - y1 - 1), static_cast<float>(w),
                     static_cast<float>(h)};
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace ZimbryCards::Platform
