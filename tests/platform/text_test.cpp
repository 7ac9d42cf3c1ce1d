/*
 * Checks fonts, the glyph atlas and text layout together, using real font resources. A layout goes
 * from TextSettings and a rectangle through LayoutText to placed glyphs, whose boxes are in canvas
 * units with y growing upwards and whose uv rectangles are fractions of an atlas page. Fonts,
 * faces and pages are cached in static state, so tests that depend on an empty cache reset it or
 * pick a size not used before them. Expected values are mostly relations between two layouts
 * rather than pixel counts tied to one font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/storage/resources.h"
#include "platform/text/font.h"
#include "platform/text/font_face.h"
#include "platform/text/text_layout.h"

namespace ZimbryCards::Platform {
namespace {

constexpr float Big = 1e6f;

TextSettings Body(int size = 40) {
    TextSettings s;
    s.font = Fonts::Load("Polices/Texte");
    s.fontSize = size;
    return s;
}

// Bounding box of the glyph boxes, so spaces without a glyph do not count. A layout without glyphs
// would give a negative size of -2e6, so callers pass text that draws something.
Rect Extent(const TextLayout& layout) {
    float x0 = Big, y0 = Big, x1 = -Big, y1 = -Big;
    for (const PlacedGlyph& g : layout.glyphs) {
        x0 = std::min(x0, g.box.x);
        y0 = std::min(y0, g.box.y);
        x1 = std::max(x1, g.box.x + g.box.width);
        y1 = std::max(y1, g.box.y + g.box.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(Fonts, LoadByResourcePathWithIdentity) {
    const FontPtr text = Fonts::Load("Polices/Texte");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Fonts::Load("Polices/Texte"), text);
    EXPECT_NE(Fonts::Load("Polices/Titre"), text);
    EXPECT_NE(Fonts::BuiltIn(), nullptr);
    EXPECT_EQ(Fonts::Load("Polices/Absente"), nullptr);
}

TEST(Fonts, NoFontAnywhereLaysOutNothingInsteadOfFailing) {
    Resources::SetRoot("/nonexistent-resources");
    // Fonts already loaded would still be served from the cache, so it is dropped after the root
    // has changed; the end of the test undoes both in the same order.
    Fonts::Reset();
    EXPECT_EQ(Fonts::BuiltIn(), nullptr);
    // No font is set, so layout turns to the built-in one, which is missing too.
    TextSettings s;
    const TextLayout layout = LayoutText("Bonjour", s, {500, 100});
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_EQ(PreferredTextWidth("Bonjour", s), 0);
    Resources::Reset();
    Fonts::Reset();
    EXPECT_NE(Fonts::BuiltIn(), nullptr);
}

TEST(FontFace, GlyphsMissingFromAFontComeFromTheBuiltInOne) {
    // The title font has no check mark; the fallback draws it at the same size.
    FontFace* title = FontFace::Get(Fonts::Load("Polices/Titre"), 40, FontStyle::Normal);
    ASSERT_NE(title, nullptr);
    const Glyph& check = title->GetRasterisedGlyph(U'✓');
    EXPECT_GE(check.page, 0);
    EXPECT_TRUE(check.fallback);
    const Glyph& e = title->GetRasterisedGlyph(U'É');
    EXPECT_FALSE(e.fallback);
    const Glyph& plain = title->GetRasterisedGlyph(U'E');
    EXPECT_GT(e.box.y + e.box.height, plain.box.y + plain.box.height);
}

TEST(FontFace, MeasuringLeavesTheAtlasEmptyAndHugeGlyphsGetTheirOwnPage) {
    TextSettings s;
    s.font = Fonts::Load("Polices/Texte");
    // A face is cached by font, size and style; 37 is not used by the tests above, so no glyph can
    // have been drawn for this face yet.
    s.fontSize = 37;
    EXPECT_GT(PreferredTextWidth("Mesure seule", s), 0);
    FontFace* face = FontFace::Get(s.font, 37, FontStyle::Normal);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->PageCount(), 0);

    FontFace* huge = FontFace::Get(s.font, 700, FontStyle::Normal);
    ASSERT_NE(huge, nullptr);
    const Glyph& w = huge->GetRasterisedGlyph(U'W');
    ASSERT_GE(w.page, 0);
    EXPECT_GT(w.box.width, 510);
    EXPECT_LE(w.uv.x + w.uv.width, 1.0f);
}

TEST(FontFace, FacesShareAtlasPagesAndAFullPageLivesOnInItsFaces) {
    // A screen's few glyphs per size would leave a page per face nearly empty.
    FontFace::ResetAll();
    // The two faces differ in font, size and style, so a common page can only come from sharing
    // between faces.
    FontFace* small = FontFace::Get(Fonts::Load("Polices/Texte"), 23, FontStyle::Normal);
    FontFace* title = FontFace::Get(Fonts::Load("Polices/Titre"), 31, FontStyle::Bold);
    ASSERT_TRUE(small && title);
    // These references are read again after more glyphs have been added, so a face must not move
    // its stored glyphs.
    const Glyph& a = small->GetRasterisedGlyph(U'a');
    const Glyph& b = title->GetRasterisedGlyph(U'B');
    ASSERT_TRUE(a.page >= 0 && b.page >= 0);
    const TexturePtr shared = small->Page(a.page);
    EXPECT_EQ(shared, title->Page(b.page));
    const Rect ua = a.uv, ub = b.uv;
    EXPECT_TRUE(ua.x + ua.width <= ub.x || ub.x + ub.width <= ua.x || ua.y + ua.height <= ub.y ||
                ub.y + ub.height <= ua.y)
        << "the two glyphs overlap on the page";

    // Filling the page moves packing on to a new one; the full page keeps every glyph put there.
    FontFace* big = FontFace::Get(Fonts::Load("Polices/Titre"), 90, FontStyle::Normal);
    ASSERT_NE(big, nullptr);
    // Stops at the letter that opens the second page, so a page change is certain to have happened
    // just before c is drawn.
    for (char32_t cp = U'A'; cp <= U'Z' && big->PageCount() < 2; ++cp) big->GetRasterisedGlyph(cp);
    ASSERT_EQ(big->PageCount(), 2);
    const Glyph& c = small->GetRasterisedGlyph(U'c');
    // Page numbers belong to a face, so textures are compared and not indexes: c goes to the page
    // big has just opened.
    EXPECT_EQ(small->Page(c.page), big->Page(1));
    EXPECT_EQ(small->Page(a.page), shared);
    const int ax = static_cast<int>((ua.x + ua.width / 2) * shared->Width());
    const int ay = static_cast<int>((ua.y + ua.height / 2) * shared->Height());
    EXPECT_GT(shared->GetPixel32(ax, ay).a, 0);
}

TEST(FontFace, LayoutKeepsWorkingWhileOldSizesAreEvicted) {
    // A scale animation passes through many pixel sizes; the oldest faces are dropped.
    TextSettings s;
    s.font = Fonts::Load("Polices/Titre");
    s.wrap = false;
    // MaxFaces + 10 different sizes go past the cache limit, so faces are evicted during the loop.
    // The check mark also needs a face of the built-in font, so a layout uses two faces at once
    // and neither may be dropped while it is built.
    for (int size = 8; size < 8 + static_cast<int>(FontFace::MaxFaces) + 10; ++size) {
        s.fontSize = size;
        const TextLayout layout = LayoutText("a✓", s, {Big, Big});
        ASSERT_EQ(layout.glyphs.size(), 2u) << size;
        EXPECT_GT(layout.glyphs[1].box.width, 0) << size;
    }
}

TEST(TextLayout, PreferredWidthIsTheLongestUnwrappedLine) {
    const TextSettings s = Body();
    const float one = PreferredTextWidth("Bonjour", s);
    EXPECT_GT(one, 0);
    EXPECT_NEAR(PreferredTextWidth("Bonjour\nBon", s), one, 0.01f);
    EXPECT_GT(PreferredTextWidth("Bonjour Bonjour", s), 2 * one);
    EXPECT_EQ(PreferredTextWidth("", s), 0);
    // Measured in canvas units whatever the on-screen scale.
    EXPECT_NEAR(PreferredTextWidth("Bonjour", s, 2.0f), one, one * 0.05f);
}

TEST(TextLayout, WrapsAtSpacesAndCutsWordsLongerThanTheLine) {
    const TextSettings s = Body();
    // The wider of the two longer words: any one word fits on a line, two do not. The extra unit
    // in the widths below absorbs rounding.
    const float word = std::max(PreferredTextWidth("deux", s), PreferredTextWidth("trois", s));
    const TextLayout wrapped = LayoutText("un deux trois", s, {word + 1, Big});
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_LE(Extent(wrapped).width, word + 1);
    EXPECT_NEAR(PreferredTextHeight("un deux trois", s, word + 1), wrapped.height, 0.01f);

    TextSettings overflow = s;
    overflow.wrap = false;
    EXPECT_EQ(LayoutText("un deux trois", overflow, {word, Big}).lineCount, 1);
    EXPECT_EQ(LayoutText("un\ndeux", overflow, {Big, Big}).lineCount, 2);
    // A trailing line break opens an empty line that counts.
    EXPECT_EQ(LayoutText("un\n", overflow, {Big, Big}).lineCount, 2);

    // A no-break space keeps "rare\u00A0»" together; a tab is a space.
    const TextLayout kept = LayoutText("très rare\u00A0»", s, {PreferredTextWidth("très rare", s) + 1, Big});
    // The room is enough for "très rare" but not for the closing mark, so the break falls at the
    // ordinary space and the lines are "très" and "rare »". A break at the no-break space would
    // put » alone at the left edge.
    ASSERT_EQ(kept.lineCount, 2);
    EXPECT_GT(kept.glyphs.back().box.x, PreferredTextWidth("rare", s)) << "» stays after rare";
    EXPECT_EQ(LayoutText("un\tdeux", s, {word + 1, Big}).lineCount, 2);
    EXPECT_NEAR(PreferredTextWidth("un\tdeux", s), PreferredTextWidth("un deux", s), 0.01f);

    const TextLayout cut = LayoutText("anticonstitutionnellement", s, {word, Big});
    EXPECT_GT(cut.lineCount, 1);
    // Height is unlimited here; the cut inside a word is enough to make fits false.
    EXPECT_FALSE(cut.fits);
}

TEST(TextLayout, LineSpacingAndTruncation) {
    TextSettings s = Body();
    const float one = LayoutText("a", s, {Big, Big}).height;
    const float two = LayoutText("a\nb", s, {Big, Big}).height;
    s.lineSpacing = 2.0f;
    const float spaced = LayoutText("a\nb", s, {Big, Big}).height;
    // Two lines have one gap: with a step of 50 units, doubling the spacing adds 100 to the height
    // of one line.
    EXPECT_NEAR(spaced - one, 2 * (two - one), 0.01f);

    s.lineSpacing = 1.0f;
    s.truncate = true;
    // Room for two lines and half a unit: c is dropped, which clears fits, and lineCount counts
    // the lines kept.
    const TextLayout t = LayoutText("a\nb\nc", s, {Big, two + 0.5f});
    EXPECT_EQ(t.lineCount, 2);
    EXPECT_FALSE(t.fits);
}

TEST(TextLayout, NineAlignmentsPlaceTheBlock) {
    const TextSettings base = Body();
    const Vec2 rect{600, 300};
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::LowerCenter, 1, 2}, {TextAnchor::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        TextSettings s = base;
        s.alignment = c.anchor;
        const TextLayout layout = LayoutText("Hé", s, rect);
        const Rect ink = Extent(layout);
        const float left = ink.x, right = rect.x - (ink.x + ink.width);
        const float top = rect.y - (ink.y + ink.height), bottom = ink.y;
        const float tol = 8;  // side bearings and the space between ascent and ink
        if (c.column == 0) { EXPECT_NEAR(left, 0, tol) << static_cast<int>(c.anchor); }
        if (c.column == 1) { EXPECT_NEAR(left, right, tol) << static_cast<int>(c.anchor); }
        if (c.column == 2) { EXPECT_NEAR(right, 0, tol) << static_cast<int>(c.anchor); }
        if (c.row == 0) { EXPECT_LT(top, 20) << static_cast<int>(c.anchor); }
        // The vertical bounds are looser because "Hé" has no descender, which leaves empty space
        // under the ink.
        if (c.row == 1) { EXPECT_NEAR(top, bottom, 20) << static_cast<int>(c.anchor); }
        if (c.row == 2) { EXPECT_LT(bottom, 20) << static_cast<int>(c.anchor); }
    }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    TextSettings s = Body();
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 80;
    const std::string text = "Légendaire dorée";
    const Vec2 rect{300, 80};
    const TextLayout fit = LayoutText(text, s, rect);
    // Strictly between the limits, so the size was set by the rectangle; the next two layouts then
    // show that it fits and that one more does not.
    ASSERT_GT(fit.fontSize, s.minSize);
    ASSERT_LT(fit.fontSize, s.maxSize);
    TextSettings fixed = s;
    fixed.bestFit = false;
    fixed.fontSize = fit.fontSize;
    EXPECT_TRUE(LayoutText(text, fixed, rect).fits);
    fixed.fontSize = fit.fontSize + 1;
    EXPECT_FALSE(LayoutText(text, fixed, rect).fits);

    // Plenty of room: the maximum; no room at all: the minimum, truncated.
    EXPECT_EQ(LayoutText("a", s, {Big, Big}).fontSize, 80);
    s.truncate = true;
    const TextLayout tiny = LayoutText(text, s, {20, 5});
    EXPECT_EQ(tiny.fontSize, 10);
    // 5 units are less than one line at size 10, so even the first line is dropped.
    EXPECT_EQ(tiny.lineCount, 0);
}

TEST(TextLayout, MarkupOnlyWhereRichTextIsOn) {
    TextSettings s = Body();
    s.wrap = false;
    struct Case {
        const char* text;
        bool rich;
        size_t glyphs;
    };
    // Spaces give no glyph: "< Retour" has 8 characters and 7 glyphs. An unknown tag such as u
    // stays as text, 3 glyphs and then the x, and a lone "<" is drawn as well.
    const Case cases[] = {
        {"< Retour", false, 7},     {"<b>x</b>", false, 8}, {"<b>x</b>", true, 1},
        {"<i>a</i>b", true, 2},     {"<u>x", true, 4},      {"a < b", true, 3},
    };
    for (const Case& c : cases) {
        s.richText = c.rich;
        EXPECT_EQ(LayoutText(c.text, s, {Big, Big}).glyphs.size(), c.glyphs) << c.text;
    }
    s.richText = true;
    EXPECT_GT(PreferredTextWidth("<b>mmmm</b>", s), PreferredTextWidth("mmmm", s));
}

TEST(TextLayout, GlyphsAreRasterisedAtTheScreenScale) {
    const TextSettings s = Body(40);
    const TextLayout at1 = LayoutText("H", s, {Big, Big}, 1.0f);
    const TextLayout at2 = LayoutText("H", s, {Big, Big}, 2.0f);
    ASSERT_EQ(at1.glyphs.size(), 1u);
    ASSERT_EQ(at2.glyphs.size(), 1u);
    // The same size in units, drawn from a texture twice as detailed.
    EXPECT_NEAR(at2.glyphs[0].box.height, at1.glyphs[0].box.height, 1.0f);
    // A uv height is a fraction of the page, so it doubles when twice the pixels are drawn on a
    // page of the same height.
    EXPECT_NEAR(at2.glyphs[0].uv.height, 2 * at1.glyphs[0].uv.height, 2.0f / 512);

    // Past the largest face the glyphs are enlarged, keeping their size in units.
    const TextLayout huge = LayoutText("H", s, {Big, Big}, 40.0f);
    ASSERT_EQ(huge.glyphs.size(), 1u);
    EXPECT_NEAR(huge.glyphs[0].box.height, at1.glyphs[0].box.height, 2.0f);
}

}  // namespace
}  // namespace ZimbryCards::Platform
