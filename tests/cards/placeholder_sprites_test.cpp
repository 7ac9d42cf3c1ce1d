/*
 * Compares generated card sprites with the creature painter pixel by pixel, then checks the
 * identity rules of the sprite cache and that the shiny look changes colours without changing the
 * shape. The cache is static and outlives a single test, so the checks look up their own keys or
 * compare sizes before and after instead of expecting a fixed total.
 */
#include <gtest/gtest.h>

#include "cards/creature_image.h"
#include "cards/placeholder_sprites.h"

using namespace ZimbryCards::App;
using ZimbryCards::Core::CardDefinition;
using ZimbryCards::Core::Rarity;
using ZimbryCards::Platform::Rect;

namespace {

// The cache key carries no rarity, so the two cards that get cached here have different ids.
CardDefinition Card(const std::string& id, Rarity rarity = Rarity::Common) {
    return CardDefinition(id, "Nom", "Famille", rarity, "");
}

}  // namespace

TEST(PlaceholderSprites, SpriteCoversTheCropOfAnUpwardTexture) {
    for (int frame : {PlaceholderSprites::Rest, PlaceholderSprites::Breath, PlaceholderSprites::Blink}) {
        SCOPED_TRACE(frame);
        const auto sprite = PlaceholderSprites::Generate("abc", Rarity::Uncommon, false, false, frame);
        // The three frames of this creature share one crop, so swapping them in an animation does
        // not resize or shift the sprite.
        EXPECT_EQ(sprite->TextureRect(), (Rect{3, 10, 35, 32}));
        EXPECT_EQ(sprite->Pivot().x, 0.5f);
        EXPECT_EQ(sprite->Pivot().y, 0.5f);
        EXPECT_EQ(sprite->PixelsPerUnit(), 32.0f);
        const auto& texture = *sprite->GetTexture();
        EXPECT_EQ(texture.Width(), 48);
        EXPECT_EQ(texture.Height(), 48);
        EXPECT_EQ(texture.Wrap(), ZimbryCards::Platform::WrapMode::Clamp);

        // Grid row y lands on texture row 47 - y.
        const auto frameKind = static_cast<CreatureFrame>(frame);
        // Paints the expected picture independently of the sprite code; the breath frame is the
        // one that sets the last argument.
        const CreatureImage image = PaintCreature(DesignCreature("abc", false, frameKind), Rarity::Uncommon, false,
                                                  frameKind == CreatureFrame::Breath);
        // Grid row 0 is read from texture row 47. The assertion stops at the first wrong pixel
        // instead of reporting up to 2304 of them.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) ASSERT_EQ(texture.GetPixel32(x, 47 - y), image.At(x, y)) << x << "," << y;
    }
}

TEST(PlaceholderSprites, CacheKeysAndIdentity) {
    // The parts are the id, shiny, silhouette and the frame number, in that order.
    EXPECT_EQ(PlaceholderSprites::CacheKey("X", false, false, 0), "X|False|False|0");
    EXPECT_EQ(PlaceholderSprites::CacheKey("é7", true, true, 2), "é7|True|True|2");

    const CardDefinition card = Card("cache-test", Rarity::Legendary);
    // These comparisons are on pointers: equal means the very same sprite, not one that looks
    // alike.
    const auto rest = PlaceholderSprites::Frame(card, false, false, PlaceholderSprites::Rest);
    EXPECT_EQ(PlaceholderSprites::Frame(card, false, false, PlaceholderSprites::Rest), rest);
    EXPECT_EQ(PlaceholderSprites::For(card, false, false), rest);
    EXPECT_EQ(PlaceholderSprites::Cache().at("cache-test|False|False|0"), rest);

    const auto silhouette = PlaceholderSprites::For(card, false, true);
    const auto shiny = PlaceholderSprites::For(card, true, false);
    EXPECT_NE(silhouette, rest);
    EXPECT_NE(shiny, rest);
    EXPECT_EQ(PlaceholderSprites::Cache().at("cache-test|False|True|0"), silhouette);

    // Entry 0 is the rest frame that For has already cached. A second call has to give the same
    // three sprites.
    const auto frames = PlaceholderSprites::Frames(card, true);
    EXPECT_EQ(frames[0], shiny);
    EXPECT_NE(frames[1], frames[0]);
    EXPECT_NE(frames[2], frames[1]);
    EXPECT_EQ(PlaceholderSprites::Frames(card, true), frames);

    // The generator alone never caches, and makes a new sprite each time.
    const size_t before = PlaceholderSprites::Cache().size();
    EXPECT_NE(PlaceholderSprites::Generate(card, false, false, 0), rest);
    EXPECT_EQ(PlaceholderSprites::Cache().size(), before);
}

TEST(PlaceholderSprites, ShinyAndPlainShareTheirShape) {
    const CardDefinition card = Card("abc", Rarity::Rare);
    const auto plain = PlaceholderSprites::For(card, false, false);
    const auto shiny = PlaceholderSprites::For(card, true, false);
    EXPECT_EQ(plain->TextureRect(), shiny->TextureRect());
    bool anyColourDiffers = false;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const auto a = plain->GetTexture()->GetPixel32(x, y);
            const auto b = shiny->GetTexture()->GetPixel32(x, y);
            EXPECT_EQ(a.a, b.a) << x << "," << y;
            // One differing colour anywhere is enough, since transparent pixels may well be equal.
            anyColourDiffers |= a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_TRUE(anyColourDiffers);
}
