/*
 * Checks how a creature design becomes a coloured image: the palette worked out from hue and
 * rarity, the colour each cell receives, the silhouette variant and the crop box. Designs come
 * from DesignCreature, except one grid drawn by hand to reach the edges. PaintCreature takes the
 * design, the rarity, a silhouette flag and a breath flag, and the last must match the frame of
 * the design for the crop to come out right.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cards/creature_image.h"

using namespace ZimbryCards::App;
using ZimbryCards::Core::Rarity;
using ZimbryCards::Platform::Color;
using ZimbryCards::Platform::Color32;

namespace {

// The float-to-byte rule is free, so bytes may differ by one.
void ExpectNear(Color32 actual, Color expected, const std::string& where) {
    // The expected colour goes through the same conversion to bytes before the comparison, so the
    // tolerance of one is counted in byte steps.
    const Color32 e = Color32::From(expected);
    EXPECT_LE(std::abs(actual.r - e.r), 1) << where;
    EXPECT_LE(std::abs(actual.g - e.g), 1) << where;
    EXPECT_LE(std::abs(actual.b - e.b), 1) << where;
    EXPECT_LE(std::abs(actual.a - e.a), 1) << where;
}

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

}  // namespace

TEST(CreaturePalette, SaturationFollowsRarityAndClamps) {
    const CreaturePalette common = CreaturePalette::For(0, Rarity::Common);
    // Hue 0 is red, so green and blue equal value times (1 - saturation). Common has saturation
    // 0.45 here: 0.88 * 0.55 = 0.484. The outline adds 0.25 to it: 0.28 * 0.30 = 0.084.
    ExpectColor(common.body, {0.88f, 0.484f, 0.484f, 1});
    ExpectColor(common.outline, {0.28f, 0.084f, 0.084f, 1});
    ExpectColor(common.accent, {0.194f, 0.97f, 0.97f, 1});
    // These numbers equal 60% accent plus 40% outline: 0.6 * 0.97 + 0.4 * 0.084 = 0.6156. The
    // highlight below equals the accent moved 35% of the way to white.
    ExpectColor(common.accentShadow, {0.2284f, 0.6156f, 0.6156f, 1});
    ExpectColor(common.accentHighlight, {0.4761f, 0.9805f, 0.9805f, 1});
    // A drawn hue can round up to exactly 1 in single precision: it must stay red, not turn black.
    const CreaturePalette full = CreaturePalette::For(1.0f, Rarity::Common);
    ExpectColor(full.body, common.body);
    ExpectColor(full.outline, common.outline);
    // Legendary: 0.77 saturation, the outline's 1.02 clamped to 1.
    const CreaturePalette legendary = CreaturePalette::For(0, Rarity::Legendary);
    ExpectColor(legendary.body, {0.88f, 0.2024f, 0.2024f, 1});
    // Without the clamp, green and blue would be 0.28 * (1 - 1.02), slightly below zero.
    ExpectColor(legendary.outline, {0.28f, 0, 0, 1});
    ExpectColor(legendary.shadow, {0.62f, 0.0496f, 0.0496f, 1});
}

TEST(PaintCreature, CellsTakeTheColourOfTheirCodeAndNeighbours) {
    const CreatureDesign design = DesignCreature("abc", false, CreatureFrame::Rest);
    const CreatureImage image = PaintCreature(design, Rarity::Rare, false, false);
    // Has to use the same hue and rarity as the painted image, or the comparisons below mean
    // nothing.
    const CreaturePalette p = CreaturePalette::For(design.hue, Rarity::Rare);
    struct Case {
        int x, y;
        Color expected;
        const char* what;
    };
    // The coordinates hold for "abc" at rest only. Its filled cells span columns 4 to 36 and start
    // at row 8, so (18, 7) and (37, 21) are empty cells that get the outline from a filled
    // neighbour. The tail tip has radius 3 and covers columns 4 to 10, which puts the highlight on
    // its left edge and the shadow on its right.
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0}, "empty far from the creature"},
        {18, 7, p.outline, "empty above the ear tip"},
        {37, 21, p.outline, "empty right of the arm"},
        {24, 14, p.body, "head interior"},
        {22, 9, p.highlight, "top edge of the head"},
        {24, 35, p.shadow, "bottom edge of the body"},
        {24, 28, p.belly, "belly"},
        {7, 15, p.accent, "tail tip interior"},
        {4, 14, p.accentHighlight, "left edge of the tail tip"},
        {10, 15, p.accentShadow, "right edge of the tail tip"},
        {21, 15, {1, 1, 1, 1}, "eye white"},
        {22, 16, {0.07f, 0.06f, 0.10f, 1}, "pupil"},
        {24, 20, p.outline, "mouth"},
    };
    for (const Case& c : cases) ExpectNear(image.At(c.x, c.y), c.expected, c.what);
}

TEST(PaintCreature, SilhouetteKeepsTheShapeInDarkInk) {
    const CreatureDesign design = DesignCreature("abc", false, CreatureFrame::Rest);
    const CreatureImage plain = PaintCreature(design, Rarity::Epic, false, false);
    const CreatureImage dark = PaintCreature(design, Rarity::Epic, true, false);
    for (int y = 0; y < CreatureImage::Size; ++y)
        for (int x = 0; x < CreatureImage::Size; ++x) {
            const Color32 c = dark.At(x, y);
            // Filled cells must be tested first, since they are opaque in the plain image too.
            // What is left with a nonzero alpha there is the outline.
            if (design.grid.Filled(x, y))
                ExpectNear(c, {0.07f, 0.06f, 0.10f, 1}, "filled");
            else if (plain.At(x, y).a != 0)
                ExpectNear(c, {0, 0, 0, 0.55f}, "outline");
            else
                EXPECT_EQ(c, (Color32{0, 0, 0, 0}));
        }
    // The crop depends on the shape, not on the colours.
    EXPECT_EQ(plain.crop, dark.crop);
}

TEST(PaintCreature, EveryFrameOfAbcSharesOneCrop) {
    for (auto frame : {CreatureFrame::Rest, CreatureFrame::Breath, CreatureFrame::Blink}) {
        const CreatureDesign design = DesignCreature("abc", true, frame);
        const CropBox crop = PaintCreature(design, Rarity::Common, false, frame == CreatureFrame::Breath).crop;
        // The box is the filled span plus a margin of one cell at the left, right and bottom. At
        // the top the margin is two cells at rest, 8 - 2 = 6, and one for breath, 7 - 1 = 6.
        EXPECT_EQ(crop, (CropBox{3, 6, 37, 37})) << static_cast<int>(frame);
        // Both corners are inclusive: 37 - 3 + 1 = 35 and 37 - 6 + 1 = 32.
        EXPECT_EQ(crop.Width(), 35);
        EXPECT_EQ(crop.Height(), 32);
    }
    // The breath frame's smaller top margin makes up for its raised head, for any creature.
    for (int i = 0; i < 500; ++i) {
        const std::string id = "carte-" + std::to_string(i);
        SCOPED_TRACE(id);
        const auto crop = [&](CreatureFrame frame) {
            // The flag follows the frame. Leaving it false for the breath frame of "abc" would put
            // the top at 5 instead of 6.
            const bool breath = frame == CreatureFrame::Breath;
            return PaintCreature(DesignCreature(id, false, frame), Rarity::Common, false, breath).crop;
        };
        const CropBox rest = crop(CreatureFrame::Rest);
        EXPECT_EQ(crop(CreatureFrame::Breath), rest);
        EXPECT_EQ(crop(CreatureFrame::Blink), rest);
    }
    // A creature against the top edge keeps a box inside the grid.
    CreatureDesign high;
    // Together the three ellipses touch all four sides, so every margin would leave the grid, the
    // top one reaching row -2. Each limit is clamped to 0 or 47.
    high.grid.Ellipse(24, 0, 3, 3, Cell::Body);
    high.grid.Ellipse(0, 24, 2, 2, Cell::Body);
    high.grid.Ellipse(47, 47, 2, 2, Cell::Body);
    EXPECT_EQ(PaintCreature(high, Rarity::Common, false, false).crop, (CropBox{0, 0, 47, 47}));
}
