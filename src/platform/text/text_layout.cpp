/*
 * Lays out text in a rectangle as positioned, textured glyph quads, or just measures it. Parse
 * turns the string into styled code points, BreakLines groups them into lines using advances from
 * Measurer, and LayoutAtSize checks the fit, truncates, aligns and places. LayoutText may run that
 * last step many times to search for a font size, while the two Preferred functions run it once
 * without placing. Line breaking works in face pixels, results are in canvas units, and y points
 * up from the rectangle's bottom.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/text.h"

namespace ZimbryCards::Platform {

namespace {

struct Item {
    char32_t cp;
    FontStyle style;
};

struct Line {
    size_t begin, end;  // items [begin, end)
    float width;        // up to the last non-space glyph
    bool cut;           // a word was cut because it did not fit alone
};

// Where lines may break; a no-break space (French punctuation) never is one.
bool IsSpace(char32_t cp) { return cp == U' '; }

// Splits markup from text. Only <b>, </b>, <i> and </i> are markup, and only when rich text is on.
std::vector<Item> Parse(std::string_view text, bool rich, FontStyle base) {
    std::vector<Item> items;
    items.reserve(text.size());
    // Depth counters let tags nest: in <b><b>x</b>y</b> the y is still bold. A stray closing tag
    // stops at zero instead of cancelling a later opening one.
    int bold = 0, italic = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (rich && text[pos] == '<') {
            static constexpr std::string_view tags[] = {"<b>", "</b>", "<i>", "</i>"};
            int matched = -1;
            for (int t = 0; t < 4; ++t) {
                if (text.substr(pos, tags[t].size()) == tags[t]) matched = t;
            }
            if (matched >= 0) {
                if (matched == 0) ++bold;
                if (matched == 1) bold = std::max(0, bold - 1);
                if (matched == 2) ++italic;
                if (matched == 3) italic = std::max(0, italic - 1);
                pos += tags[matched].size();
                continue;
            }
        }
        // Decoding moves pos forward, which is what advances the loop here. A '<' that starts no
        // known tag also arrives here and is kept as text.
        char32_t cp = Core::DecodeUtf8(text, pos);
        if (cp == U'\r') continue;
        if (cp == U'\t') cp = U' ';
        FontStyle style = base;
        if (bold > 0) style = style | FontStyle::Bold;
        if (italic > 0) style = style | FontStyle::Italic;
        items.push_back({cp, style});
    }
    return items;
}

// Looks up one face per style on demand and remembers it for a single layout pass. The pointers
// are borrowed from the registry, so a Measurer must not outlive that pass.
class Measurer {
public:
    Measurer(const FontPtr& font, int pixelSize) : _font(font), _pixelSize(pixelSize) {}

    FontFace* Face(FontStyle style) {
        const int s = static_cast<int>(style) & 3;
        // The separate flag remembers a null face too, so a font that cannot be opened is asked
        // for once per style.
        if (!_loaded[s]) {
            _faces[s] = FontFace::Get(_font, _pixelSize, style);
            _loaded[s] = true;
        }
        return _faces[s];
    }

    // Pen advance of items[i] in pixels, kerning with items[i - 1] included when on the same line.
    float Advance(const std::vector<Item>& items, size_t i, bool lineStart) {
        FontFace* face = Face(items[i].style);
        if (!face) return 0;
        const Glyph& g = face->GetGlyph(items[i].cp);
        float adv = g.advance;
        // The lineStart test comes first, so items[i - 1] is not read for the first item. Kerning
        // needs both glyphs from the same face, hence the style and fallback checks.
        if (!lineStart && items[i - 1].style == items[i].style) {
            const Glyph& prev = face->GetGlyph(items[i - 1].cp);
            if (!prev.fallback && !g.fallback) adv += face->Kerning(items[i - 1].cp, items[i].cp);
        }
        return adv;
    }

private:
    FontPtr _font;
    int _pixelSize;
    FontFace* _faces[4] = {};
    bool _loaded[4] = {};
};

// Fills lines greedily and returns item ranges. With glyphs and spaces 10 pixels wide and a limit
// of 35, "aa bb" overflows at the first b (30 + 10), so the line ends at the space with width 20
// and the next starts at that b.
std::vector<Line> BreakLines(const std::vector<Item>& items, Measurer& m, float maxWidthPx, bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    const size_t n = items.size();
    bool afterWrap = false;
    while (start < n) {
        // Spaces are dropped only after an automatic wrap; those following a newline stay as
        // indentation.
        if (afterWrap) {
            while (start < n && IsSpace(items[start].cp)) ++start;
            if (start >= n) break;
        }
        float pen = 0, inkEnd = 0;
        size_t breakAt = std::string_view::npos;  // index of a space that ends a word
        float widthAtBreak = 0;
        bool seenInk = false;
        size_t i = start;
        Line line{start, n, 0, false};
        bool ended = false;
        for (; i < n; ++i) {
            const char32_t cp = items[i].cp;
            if (cp == U'\n') {
                line = {start, i, inkEnd, false};
                start = i + 1;
                afterWrap = false;
                ended = true;
                break;
            }
            const float adv = m.Advance(items, i, i == start);
            // Requiring i > start leaves at least one item on each line, so the loop advances even
            // when the width is zero. Spaces may hang past the edge, and the small tolerance
            // absorbs float rounding.
            if (wrap && !IsSpace(cp) && i > start && pen + adv > maxWidthPx + 0.01f) {
                if (breakAt != std::string_view::npos) {
                    line = {start, breakAt, widthAtBreak, false};
                    start = breakAt + 1;
                } else {
                    // There is no earlier space to break at, so the word is split here: five
                    // 10-pixel letters at a limit of 35 give a cut line of three, then the other
                    // two.
                    line = {start, i, inkEnd, true};
                    start = i;
                }
                afterWrap = true;
                ended = true;
                break;
            }
            if (IsSpace(cp)) {
                // Leading spaces are no break point, since breaking there would yield a line
                // without ink. In a run of spaces the last one becomes the break, while the width
                // still ends at the last ink.
                if (seenInk) {
                    breakAt = i;
                    widthAtBreak = inkEnd;
                }
            } else {
                seenInk = true;
                inkEnd = pen + adv;
            }
            pen += adv;
        }
        if (!ended) {
            line = {start, n, inkEnd, false};
            start = n;
        }
        lines.push_back(line);
        // A text ending in "\n" has an empty last line.
        if (start == n && n > 0 && items[n - 1].cp == U'\n' && !afterWrap) {
            // For "a\n" this adds the empty range [2, 2) after [0, 1), so the final newline counts
            // towards the height.
            lines.push_back({n, n, 0, false});
        }
    }
    return lines;
}

// A face's pixel size for a font size at a scale, and canvas units per pixel of it. Faces exist from
// 1 to MaxPixelSize pixels; beyond, glyphs are drawn enlarged.
struct FaceSize {
    int pixels;
    float unitsPerPixel;
};
// Size 20 at 1.5 pixels per unit gives a 30-pixel face and 1/1.5 units per pixel. Size 2000 at
// scale 1 is clamped to 1024 pixels, and 2000/1024, about 1.95, units per pixel make up the
// difference.
FaceSize FaceSizeFor(int fontSize, float ppu) {
    const long raw = std::lround(fontSize * ppu);
    const int pixels = static_cast<int>(std::clamp(raw, 1L, static_cast<long>(FontFace::MaxPixelSize)));
    return {pixels, raw == pixels ? 1.0f / ppu : static_cast<float>(fontSize) / pixels};
}

// Measures the items at one font size and, when place is set, also emits the quads. rasterPpu
// changes only the resolution of the pictures; breaks and advances still come from ppu, so the
// text does not reflow when drawn at another scale.
TextLayout LayoutAtSize(const std::vector<Item>& items, const TextSettings& s, int fontSize, Vec2 rect, float ppu,
                        bool place, float rasterPpu = 0) {
    TextLayout out;
    out.fontSize = fontSize;
    const FontPtr font = s.font ? s.font : Fonts::BuiltIn();
    const FaceSize size = FaceSizeFor(fontSize, ppu);
    const int pixelSize = size.pixels;
    const float k = size.unitsPerPixel;
    Measurer m(font, pixelSize);
    FontFace* baseFace = m.Face(s.style);
    // Without text or a usable face the result has no lines and counts as fitting, so a best-fit
    // search over it ends at the largest size.
    if (!baseFace || items.empty()) {
        out.fits = true;
        return out;
    }
    const float maxWidthPx = rect.x * ppu;
    std::vector<Line> lines = BreakLines(items, m, maxWidthPx, s.wrap);
    const float ascent = baseFace->Ascent(), descent = baseFace->Descent();
    const float step = baseFace->LineSkip() * s.lineSpacing;
    const auto blockHeight = [&](size_t count) {
        // Descent is negative, so subtracting it adds height. With ascent 16, descent -4 and step
        // 24, three lines take 20 + 2 * 24 = 68 pixels before scaling.
        return count == 0 ? 0.0f : (ascent - descent + static_cast<float>(count - 1) * step) * k;
    };
    bool fits = true;
    for (const Line& l : lines) {
        // A cut word counts as not fitting even though its pieces are narrow enough, which drives
        // best fit to a smaller size before it splits words.
        if (l.cut || l.width * k > rect.x + 0.01f) fits = false;
    }
    if (blockHeight(lines.size()) > rect.y + 0.01f) fits = false;
    // Truncation comes after fits is decided, so dropping lines cannot turn a failed fit into a
    // success. It may drop every line when even one is too tall.
    if (s.truncate) {
        size_t keep = lines.size();
        while (keep > 0 && blockHeight(keep) > rect.y + 0.01f) --keep;
        lines.resize(keep);
    }
    out.fits = fits;
    out.lineCount = static_cast<int>(lines.size());
    out.height = blockHeight(lines.size());
    for (const Line& l : lines) out.width = std::max(out.width, l.width * k);
    // Measuring passes stop here, before any glyph is rasterised, so trial sizes take no atlas
    // space.
    if (!place) return out;

    // The pictures: this face's own glyphs, or those of the face at the drawn scale.
    const FaceSize drawn = rasterPpu > 0 ? FaceSizeFor(fontSize, rasterPpu) : size;
    // At size 20 with ppu 1 and rasterPpu 2, positions come from the 20-pixel face and pictures
    // from the 40-pixel one at 0.5 units per pixel. If both scales round to the same pixel size, a
    // single face serves for both.
    const bool ownPictures = drawn.pixels == pixelSize;
    Measurer pictures(font, drawn.pixels);
    const int a = static_cast<int>(s.alignment);
    // The alignment value indexes a grid of three columns by three rows: 5 gives column 2 and row
    // 1, meaning right-aligned and vertically centred.
    const int column = a % 3, row = a / 3;
    float top = 0;  // distance from the rect's top to the block's top
    if (row == 1) top = (rect.y - out.height) * 0.5f;
    if (row == 2) top = rect.y - out.height;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const float w = l.width * k;
        float x = 0;
        if (column == 1) x = (rect.x - w) * 0.5f;
        if (column == 2) x = rect.x - w;
        // In a rectangle 100 high with top 0, ascent 16, step 24 and k 1, the first baseline lies
        // at 84 and the second at 60.
        const float baseline = rect.y - top - (ascent + static_cast<float>(li) * step) * k;
        float pen = 0;
        for (size_t i = l.begin; i < l.end; ++i) {
            FontFace* face = m.Face(items[i].style);
            if (!face) continue;
            const float adv = m.Advance(items, i, i == l.begin);
            // Kerning belongs before the glyph; the advance includes it, so place after it.
            const float kern = adv - face->GetGlyph(items[i].cp).advance;
            if (ownPictures) {
                const Glyph& g = face->GetRasterisedGlyph(items[i].cp);
                // Glyphs without ink emit no quad, but the pen still moves past them below.
                if (g.page >= 0) {
                    out.glyphs.push_back({{x + (pen + kern + g.box.x) * k, baseline + g.box.y * k, g.box.width * k,
                                           g.box.height * k},
                                          g.uv,
                                          face->Page(g.page)});
                }
            } else if (FontFace* picture = pictures.Face(items[i].style)) {
                const Glyph& g = picture->GetRasterisedGlyph(items[i].cp);
                const float kp = drawn.unitsPerPixel;
                if (g.page >= 0) {
                    // The pen is in layout pixels and the box in picture pixels, so each has its
                    // own factor.
                    out.glyphs.push_back({{x + (pen + kern) * k + g.box.x * kp, baseline + g.box.y * kp,
                                           g.box.width * kp, g.box.height * kp},
                                          g.uv,
                                          picture->Page(g.page)});
                }
            }
            pen += adv;
        }
    }
    return out;
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextSettings& settings, Vec2 rectSize, float pixelsPerUnit,
                      float rasterPixelsPerUnit) {
    // Zero, negative and NaN scales become 1, which also keeps FaceSizeFor from dividing by zero.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const std::vector<Item> items = Parse(text, settings.richText, settings.style);
    int size = settings.fontSize;
    if (settings.bestFit) {
        int lo = std::max(1, settings.minSize), hi = std::max(lo, settings.maxSize);
        // The minimum size is the answer when no tried size fits; the text then overflows or is
        // truncated.
        size = lo;
        // Binary search for the largest fitting size, assuming that sizes below a fitting one fit
        // too. From 10 to 40 it tries 25; if that fits it goes on with 26 to 40, otherwise with 10
        // to 24.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (LayoutAtSize(items, settings, mid, rectSize, ppu, false).fits) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    return LayoutAtSize(items, settings, std::max(1, size), rectSize, ppu, true, rasterPixelsPerUnit);
}

// Returns the widest line with wrapping off, so explicit newlines still split the text and
// trailing spaces add nothing.
float PreferredTextWidth(std::string_view text, const TextSettings& settings, float pixelsPerUnit) {
    TextSettings s = settings;
    s.wrap = false;
    s.truncate = false;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const std::vector<Item> items = Parse(text, s.richText, s.style);
    const float inf = std::numeric_limits<float>::max() / 4;
    return LayoutAtSize(items, s, std::max(1, s.fontSize), {inf, inf}, ppu, false).width;
}

float PreferredTextHeight(std::string_view text, const TextSettings& settings, float width, float pixelsPerUnit) {
    TextSettings s = settings;
    // Truncation is off so that the height covers every line; wrapping keeps the caller's setting,
    // as the given width decides how many lines there are.
    s.truncate = false;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const std::vector<Item> items = Parse(text, s.richText, s.style);
    const float inf = std::numeric_limits<float>::max() / 4;
    return LayoutAtSize(items, s, std::max(1, s.fontSize), {width, inf}, ppu, false).height;
}

}  // namespace ZimbryCards::Platform
