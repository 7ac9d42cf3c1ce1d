/*
 * Checks the hash, the design numbers and the cell grid that a creature gets from its id.
 * DesignCreature is run on fixed ids and its fields are compared with literal values, while the
 * grid is checked through its filled extent, cell counts, single cells or a digest. Any change in
 * how numbers are derived from the id, or in how shapes are drawn, therefore shows up as a failed
 * constant. The last test draws straight onto small grids, without a design, to fix the rules of
 * the drawing calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/creature_design.h"

using namespace ZimbryCards::App;

namespace {

// The bounds start inverted, beyond any grid coordinate, so the first filled cell replaces all
// four. An empty grid leaves minX at 99 and maxX at -1.
struct Span {
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
};

Span FilledSpan(const CreatureGrid& g) {
    Span s;
    for (int y = 0; y < CreatureGrid::Size; ++y)
        for (int x = 0; x < CreatureGrid::Size; ++x)
            if (g.Filled(x, y)) {
                s.minX = std::min(s.minX, x);
                s.maxX = std::max(s.maxX, x);
                s.minY = std::min(s.minY, y);
                s.maxY = std::max(s.maxY, y);
            }
    return s;
}

int CountCells(const CreatureGrid& g, Cell code) {
    int n = 0;
    for (int y = 0; y < CreatureGrid::Size; ++y)
        for (int x = 0; x < CreatureGrid::Size; ++x) n += g.At(x, y) == code;
    return n;
}

// FNV-1a over the cell codes, row by row from the top.
uint32_t GridDigest(const CreatureGrid& g) {
    // The digest folds in the numeric value of each Cell, empty ones included, and wraps modulo
    // 2^32. Renumbering the Cell enumerators changes the digests even when the picture stays the
    // same.
    uint32_t h = 0x811C9DC5u;
    for (int y = 0; y < CreatureGrid::Size; ++y)
        for (int x = 0; x < CreatureGrid::Size; ++x) h = (h ^ static_cast<uint32_t>(g.At(x, y))) * 0x01000193u;
    return h;
}

}  // namespace

// Both overloads must agree, so the UTF-8 one has to decode before hashing. For U+00E9 there is a
// single step: 0x811C9DC5 xor 0xE9 is 0x811C9D2C, and multiplied by 0x01000193 modulo 2^32 that
// gives 1812687940. Empty text takes no step and returns the starting value.
TEST(CreatureHash, Fnv1aOverUtf16CodeUnits) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
        uint32_t expected;
    };
    const Case cases[] = {
        {"abc", u"abc", 440920331u},
        {"", u"", 0x811C9DC5u},
        {"\xC3\xA9", u"\u00E9", 1812687940u},              // one unit, not two bytes
        {"\xF0\x9F\x98\x80", u"\U0001F600", 3409036472u},  // two surrogate units
        {"A\xC3\xA9\xF0\x9F\x98\x80", u"A\u00E9\U0001F600", 1033215698u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CreatureHash(std::string_view(c.utf8)), c.expected) << c.utf8;
        EXPECT_EQ(CreatureHash(std::u16string_view(c.utf16)), c.expected) << c.utf8;
    }
}

TEST(CreatureDesign, PublishedCreatureOfAbc) {
    const CreatureDesign rest = DesignCreature("abc", false, CreatureFrame::Rest);
    EXPECT_EQ(rest.headRadius, 7);
    EXPECT_EQ(rest.bodyHalfWidth, 9);
    EXPECT_EQ(rest.bodyHalfHeight, 9);
    EXPECT_TRUE(rest.hasTail);
    EXPECT_EQ(rest.tailDirection, -1);
    EXPECT_EQ(rest.tailSegments, 12);
    EXPECT_EQ(rest.tailRadius, 2);
    EXPECT_EQ(rest.tipRadiusX, 3);
    EXPECT_EQ(rest.tipRadiusY, 3);
    EXPECT_EQ(rest.ears, EarKind::Pointed);
    EXPECT_EQ(rest.eyeSpacing, 2);
    EXPECT_EQ(rest.eyeY, 16);
    EXPECT_EQ(rest.mouthY, 20);
    // The tolerance is half a unit in the fifth decimal, the precision to which the expected hue
    // is written.
    EXPECT_NEAR(rest.hue, 0.20863f, 0.000005f);

    const Span restSpan = FilledSpan(rest.grid);
    EXPECT_EQ(restSpan.minX, 4);
    EXPECT_EQ(restSpan.maxX, 36);
    EXPECT_EQ(restSpan.minY, 8);
    EXPECT_EQ(restSpan.maxY, 36);

    // In the breath frame the eyes, the mouth and the top filled row each rise by one, 16 to 15,
    // 20 to 19 and 8 to 7. The bottom row stays at 36 and the side limits do not move.
    const CreatureDesign breath = DesignCreature("abc", false, CreatureFrame::Breath);
    EXPECT_EQ(breath.eyeY, 15);
    EXPECT_EQ(breath.mouthY, 19);
    const Span breathSpan = FilledSpan(breath.grid);
    EXPECT_EQ(breathSpan.minX, 4);
    EXPECT_EQ(breathSpan.maxX, 36);
    EXPECT_EQ(breathSpan.minY, 7);
    EXPECT_EQ(breathSpan.maxY, 36);
}

// Values from a separate rendering of the drawing rules, written apart from this code: they guard the
// order of draws and the shapes of every ear kind and tail side, in the three frames (grid digest per frame).
TEST(CreatureDesign, RegressionCreatures) {
    // A dir of 0 stands for a creature without a tail, and its segment count and tip radii are
    // then expected to be 0 as well, not left over from a draw.
    struct Case {
        const char* id;
        int A, B, C, dir, n, tipX, tipY;
        EarKind ears;
        int s, eyeY, mouthY;
        float hue;
        // Indexed by the numeric value of CreatureFrame, so the enumerators have to stay within 0
        // to 2 and in the order of these digests.
        uint32_t digest[3];
    };
    const Case cases[] = {
        {"abc", 7, 9, 9, -1, 12, 3, 3, EarKind::Pointed, 2, 16, 20, 0.20863f, {0x407e2fe8, 0x404ac076, 0xc63befd4}},
        {"", 7, 6, 9, 1, 13, 4, 3, EarKind::None, 3, 16, 20, 0.35991f, {0x52cffa85, 0x7b68205f, 0x57aee701}},
        {"001", 10, 9, 8, 1, 13, 2, 4, EarKind::Pointed, 4, 15, 18, 0.44961f, {0x2a64de9d, 0x8642d405, 0xe75803c1}},
        {"002", 7, 7, 6, 0, 0, 0, 0, EarKind::Round, 3, 15, 18, 0.04425f, {0x687dc8af, 0x603642e1, 0xe011b963}},
        {"004", 8, 6, 7, 0, 0, 0, 0, EarKind::Horns, 4, 15, 19, 0.80133f, {0x741af770, 0x5c69bf82, 0xe69e4bb4}},
        {"006", 9, 8, 9, 1, 10, 2, 3, EarKind::Round, 4, 16, 20, 0.74536f, {0xe74c06dc, 0x35211f6d, 0x41975b10}},
        {"016", 9, 8, 8, 0, 0, 0, 0, EarKind::None, 4, 16, 20, 0.24014f, {0xffb7ba4f, 0x77c8b9d9, 0x4f2ebd73}},
        {"034", 9, 9, 6, -1, 11, 2, 3, EarKind::Horns, 4, 16, 19, 0.97786f, {0x0ae65534, 0xfdb1d461, 0x1ff4bec8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The scalar fields are compared for the rest frame only; the other two frames are covered
        // by their grid digests below.
        const CreatureDesign d = DesignCreature(c.id, false, CreatureFrame::Rest);
        EXPECT_EQ(d.headRadius, c.A);
        EXPECT_EQ(d.bodyHalfWidth, c.B);
        EXPECT_EQ(d.bodyHalfHeight, c.C);
        EXPECT_EQ(d.hasTail, c.dir != 0);
        EXPECT_EQ(d.tailDirection, c.dir);
        EXPECT_EQ(d.tailSegments, c.n);
        EXPECT_EQ(d.tipRadiusX, c.tipX);
        EXPECT_EQ(d.tipRadiusY, c.tipY);
        EXPECT_EQ(d.ears, c.ears);
        EXPECT_EQ(d.eyeSpacing, c.s);
        EXPECT_EQ(d.eyeY, c.eyeY);
        EXPECT_EQ(d.mouthY, c.mouthY);
        EXPECT_NEAR(d.hue, c.hue, 0.000005f);
        for (auto frame : {CreatureFrame::Rest, CreatureFrame::Breath, CreatureFrame::Blink})
            EXPECT_EQ(GridDigest(DesignCreature(c.id, false, frame).grid), c.digest[static_cast<int>(frame)])
                << "frame " << static_cast<int>(frame);
    }
}

TEST(CreatureDesign, ShinySharesTheShapeAndMovesTheHue) {
    for (const char* id : {"abc", "", "001", "042", "\xF0\x9F\x98\x80"}) {
        SCOPED_TRACE(id);
        for (auto frame : {CreatureFrame::Rest, CreatureFrame::Breath, CreatureFrame::Blink}) {
            const CreatureDesign plain = DesignCreature(id, false, frame);
            const CreatureDesign shiny = DesignCreature(id, true, frame);
            EXPECT_EQ(plain.grid, shiny.grid);
            // The shifted hue wraps back into the range below 1. For "abc" 0.20863 becomes
            // 0.65863, while a plain hue of 0.80133 would become 0.25133.
            EXPECT_FLOAT_EQ(shiny.hue, std::fmod(plain.hue + 0.45f, 1.0f));
        }
    }
}

TEST(CreatureDesign, FramesMoveOnlyTheHeadAndEyes) {
    const CreatureDesign rest = DesignCreature("abc", false, CreatureFrame::Rest);
    const CreatureDesign breath = DesignCreature("abc", false, CreatureFrame::Breath);
    const CreatureDesign blink = DesignCreature("abc", false, CreatureFrame::Blink);
    // The feet (the lowest rows) stay put.
    for (int y = 34; y < CreatureGrid::Size; ++y)
        for (int x = 0; x < CreatureGrid::Size; ++x)
            EXPECT_EQ(rest.grid.At(x, y), breath.grid.At(x, y)) << x << "," << y;
    // Blink: no eye whites, one row of two pupil cells per eye.
    EXPECT_EQ(CountCells(blink.grid, Cell::EyeWhite), 0);
    // Two eyes with two cells each; the closed eye lies on the row below eyeY.
    EXPECT_EQ(CountCells(blink.grid, Cell::Pupil), 4);
    const int s = blink.eyeSpacing;
    // The face is symmetric about column 24. With a spacing of 2 the eyes take columns 21 and 22
    // on the left, 26 and 27 on the right.
    for (int x : {23 - s, 24 - s, 24 + s, 25 + s}) EXPECT_EQ(blink.grid.At(x, blink.eyeY + 1), Cell::Pupil) << x;
    // Open eyes: the inner column holds the pupil on the two lower rows.
    EXPECT_EQ(CountCells(rest.grid, Cell::EyeWhite), 8);
    // An open eye is two columns by three rows, eyeY - 1 to eyeY + 1, so both eyes hold 12 cells:
    // 8 white and 4 pupil. For the left eye the inner column is 24 - s, for the right one 24 + s.
    EXPECT_EQ(rest.grid.At(24 - s, rest.eyeY - 1), Cell::EyeWhite);
    EXPECT_EQ(rest.grid.At(24 - s, rest.eyeY), Cell::Pupil);
    EXPECT_EQ(rest.grid.At(23 - s, rest.eyeY + 1), Cell::EyeWhite);
    EXPECT_EQ(rest.grid.At(24 + s, rest.eyeY + 1), Cell::Pupil);
    for (int x = 23; x <= 25; ++x) EXPECT_EQ(rest.grid.At(x, rest.mouthY), Cell::Mouth);
    // Comparing the two booleans covers both outcomes: the extra cell must be there when mouthDrop
    // is set and absent when it is not.
    EXPECT_EQ(rest.grid.At(24, rest.mouthY + 1) == Cell::Mouth, rest.mouthDrop);
}

TEST(CreatureGrid, ShapesStayInsideAndFollowTheirRules) {
    CreatureGrid g;
    // Writes outside 0 to 47 are dropped; 48 is the first column or row past the end.
    g.Set(-1, 0, Cell::Body);
    g.Set(48, 47, Cell::Body);
    g.Set(0, 48, Cell::Body);
    EXPECT_EQ(g, CreatureGrid{});
    EXPECT_FALSE(g.Filled(-1, -1));

    // Radii below one draw nothing; the half-cell margin keeps radius 1 square and cuts the corners
    // of radius 2.
    g.Ellipse(10, 10, 0, 3, Cell::Body);
    EXPECT_EQ(g, CreatureGrid{});
    g.Ellipse(10, 10, 1, 1, Cell::Body);
    EXPECT_EQ(CountCells(g, Cell::Body), 9);
    // With the margin the limit is 2.5 squared, 6.25. A corner at offset (2, 2) has 8 and falls
    // out, (2, 1) has 5 and stays, so 25 - 4 = 21 cells remain. The smaller square drawn before is
    // covered and adds nothing to the count.
    g.Ellipse(10, 10, 2, 2, Cell::Body);
    EXPECT_EQ(CountCells(g, Cell::Body), 21);
    EXPECT_FALSE(g.Filled(12, 12));
    EXPECT_TRUE(g.Filled(12, 11));

    // Painting over one code leaves the others alone.
    g.Ellipse(10, 10, 3, 3, Cell::Belly, Cell::Body);
    EXPECT_EQ(CountCells(g, Cell::Belly), 21);
    EXPECT_EQ(CountCells(g, Cell::Body), 0);

    // An ellipse cut by the edge keeps its inside part.
    CreatureGrid edge;
    edge.Ellipse(0, 0, 2, 2, Cell::Body);
    EXPECT_TRUE(edge.Filled(0, 0));
    EXPECT_TRUE(edge.Filled(2, 0));
    EXPECT_FALSE(edge.Filled(2, 2));

    // Triangle of height 4, lean +1: rows 0..3 have half widths 2, 1, 1, 0 and shifts 0, 0, 1, 1.
    CreatureGrid t;
    // The arguments 20 and 30 are the centre and the row of the base, and rows go upwards from
    // there. Row 2 has shift 1 and half width 1, so it covers 21 - 1 to 21 + 1, that is 20 to 22.
    t.Triangle(20, 30, 4, 1, Cell::Accent);
    const int expectedRow[4][2] = {{18, 22}, {19, 21}, {20, 22}, {21, 21}};
    // The scan runs past both sides of the widest row, so stray cells next to the triangle fail
    // too.
    for (int i = 0; i < 4; ++i)
        for (int x = 15; x < 26; ++x)
            EXPECT_EQ(t.Filled(x, 30 - i), x >= expectedRow[i][0] && x <= expectedRow[i][1]) << i << "," << x;
    CreatureGrid left;
    left.Triangle(20, 30, 4, -1, Cell::Accent);
    // Row 28 is i = 2. Leaning right it covers 20 to 22, so both of these cells have the opposite
    // state there.
    EXPECT_TRUE(left.Filled(19, 28));
    EXPECT_FALSE(left.Filled(22, 28));
}
