/*
 * Compares the icon sprites with drawings typed out again here as letters, so a changed pixel or
 * colour in the icon code shows up as a mismatch. The fixture swaps the process-wide preference,
 * palette and icon state before each test and puts it back after. The tests then cover the pixels,
 * the sprite settings and cache, the outline colour after a palette switch, and the scene node
 * built around an icon.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/base/errors.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/image.h"
#include "ui/palettes.h"
#include "ui/pixel_icons.h"

using namespace ZimbryCards::App;
using ZimbryCards::Platform::Color32;

namespace {

// The preferences, palettes and icon cache are static, so without the resets a test would see what
// the one before it selected or cached. Each test starts with the light palette current.
class PixelIconsTest : public testing::Test {
protected:
    void SetUp() override {
        ZimbryCards::Platform::Preferences::Use(std::make_unique<ZimbryCards::Platform::MemoryPreferenceStore>());
        Palettes::SetSystemQuery([] { return false; });
        Palettes::ResetStatics();
        // The cache has to start empty for the exact CachedCount check below to hold.
        PixelIcons::ResetStatics();
    }
    void TearDown() override {
        Palettes::SetSystemQuery(nullptr);
        Palettes::ResetStatics();
        PixelIcons::ResetStatics();
        ZimbryCards::Platform::Preferences::Reset();
    }
};

// Expected colour of a letter, written out independently of the icon code.
Color32 Letter(char c, Color32 outline) {
    // The dot takes the default branch and expects a fully transparent pixel. A mistyped letter
    // would do the same without any warning.
    switch (c) {
        case 'o': return outline;
        case 'y': return {0xFF, 0xD5, 0x4A, 255};
        case 'w': return {0xFF, 0xFF, 0xFF, 255};
        case 'g': return {0x7F, 0xD3, 0x8A, 255};
        case 'b': return {0x3E, 0x7F, 0xE0, 255};
        case 'r': return {0xF2, 0x9A, 0x26, 255};
        case 'p': return {0x9A, 0x6B, 0xF0, 255};
        default: return {0, 0, 0, 0};
    }
}

// The reference to an array of exactly 12 rows makes a drawing with another row count fail to
// compile. The length of each row is not checked here.
void ExpectIcon(std::string_view name, const char* const (&rows)[12], Color32 outline) {
    const auto sprite = PixelIcons::Get(name);
    const auto& texture = *sprite->GetTexture();
    // A failed ASSERT returns from this helper only, before any pixel outside a smaller texture is
    // read; the calling loop goes on with the next icon.
    ASSERT_EQ(texture.Width(), 12);
    ASSERT_EQ(texture.Height(), 12);
    // Rows are written top first while texture y grows upwards, hence 11 - i: row 0 is read at y
    // 11 and row 11 at y 0.
    for (int i = 0; i < 12; ++i)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(texture.GetPixel32(x, 11 - i), Letter(rows[i][x], outline))
                << name << " row " << i << " col " << x;
}

// One letter per pixel, left to right. Row 3, "ooooyyyyoooo", expects outline at x 0 to 3 and 8 to
// 11, and yellow at x 4 to 7.
const char* const StarRows[12] = {
    ".....oo.....", ".....oyo....", "....oyyo....", "ooooyyyyoooo", "oyyyyyyyyyyo", ".oyyyyyyyyo.",
    "..oyyyyyyo..", "..oyyooyyo..", ".oyyo..oyyo.", ".oyo....oyo.", ".oo......oo.", "............"};
// The one drawing that uses the letter b, so that colour is checked nowhere else.
const char* const BookRows[12] = {
    "oooooooooooo", "owwwwoowwwwo", "owggwoowyywo", "owggwoowyywo", "owwwwoowwwwo", "owbbwoowwwwo",
    "owbbwoowrrwo", "owwwwoowrrwo", "owwwwoowwwwo", "oooooooooooo", "............", "............"};
const char* const PackRows[12] = {
    "..oooooooo..", ".oppppppppo.", ".oyyyyyyyyo.", ".oppppppppo.", ".opppyypppo.", ".oppyyyyppo.",
    ".opppyypppo.", ".oppppppppo.", ".oyyyyyyyyo.", ".oppppppppo.", "..oooooooo..", "............"};
const char* const FlameRows[12] = {
    "......o.....", ".....oro....", ".....orro...", "....orrro...", "...orrrrro..", "..orrryrrro.",
    "..orryyyrro.", ".orryyyyyrro", ".orryyyyyrro", ".orryyyyyrro", "..orryyyrro.", "...ooooooo.."};
const char* const BoltRows[12] = {
    "......ooo...", ".....oyyo...", "....oyyo....", "...oyyo.....", "..oyyyyyyo..", "..ooooyyo...",
    "....oyyo....", "...oyyo.....", "..oyyo......", "..oyo.......", "..oo........", "............"};
const char* const TvRows[12] = {
    "..o......o..", "...o....o...", "....o..o....", "oooooooooooo", "owwwwwwwwwwo", "owwwwowwwwwo",
    "owwwwoowwwwo", "owwwwooowwwo", "owwwwoowwwwo", "owwwwowwwwwo", "oooooooooooo", ".oo......oo."};
const char* const FlaskRows[12] = {
    "...oooooo...", "....owwo....", "....owwo....", "....owwo....", "...owwwwo...", "..owwwwwwo..",
    ".owggggggwo.", ".oggwgggggo.", ".ogggggwggo.", ".oggggggggo.", "..oooooooo..", "............"};
// The rows read the same from top to bottom as from bottom to top, so this icon cannot reveal a
// vertical flip; the others have to.
const char* const GearRows[12] = {
    ".....oo.....", "..oo.oo.oo..", "..owoowwow..", "...owwwwo...", ".oowwoowwoo.", ".owwo..owwo.",
    ".owwo..owwo.", ".oowwoowwoo.", "...owwwwo...", "..owoowwow..", "..oo.oo.oo..", ".....oo....."};
const char* const SwipeRows[12] = {
    "............", "..o......o..", ".oo......oo.", "owooooooooow", ".oo......oo.", "..o......o..",
    "...owwwwo...", "...owppwo...", "...owppwo...", "...owwwwo...", "...oooooo...", "............"};

}  // namespace

TEST_F(PixelIconsTest, IconsMatchTheirDrawingsPixelByPixel) {
    // Written as a literal rather than read from the palette, so a change to the palette's outline
    // is noticed too.
    const Color32 lightOutline{0x3A, 0x2A, 0x1C, 255};
    const struct {
        std::string_view name;
        const char* const (&rows)[12];
    } icons[] = {{PixelIcons::Bolt, BoltRows},   {PixelIcons::Book, BookRows}, {PixelIcons::Tv, TvRows},
                 {PixelIcons::Flask, FlaskRows}, {PixelIcons::Gear, GearRows}, {PixelIcons::Swipe, SwipeRows},
                 {PixelIcons::Star, StarRows},   {PixelIcons::Pack, PackRows}, {PixelIcons::Flame, FlameRows}};
    for (const auto& icon : icons) ExpectIcon(icon.name, icon.rows, lightOutline);
}

TEST_F(PixelIconsTest, EveryNamedIconIsATwelveSquareSprite) {
    const std::string_view names[] = {PixelIcons::Bolt, PixelIcons::Book,  PixelIcons::Tv,
                                      PixelIcons::Flask, PixelIcons::Gear, PixelIcons::Swipe,
                                      PixelIcons::Star, PixelIcons::Pack,  PixelIcons::Flame};
    // Together with the nine lookups below, this count proves that no drawing is left out of the
    // list. A new icon must be added to both.
    EXPECT_EQ(PixelIcons::Drawings().size(), 9u);
    for (std::string_view name : names) {
        SCOPED_TRACE(name);
        const auto& rows = PixelIcons::Drawings().at(std::string(name));
        for (std::string_view row : rows) EXPECT_EQ(row.size(), 12u);
        const auto sprite = PixelIcons::Get(name);
        EXPECT_EQ(sprite->TextureRect(), (ZimbryCards::Platform::Rect{0, 0, 12, 12}));
        EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
        EXPECT_EQ(sprite->Pivot().x, 0.5f);
        EXPECT_EQ(sprite->Pivot().y, 0.5f);
        EXPECT_EQ(sprite->GetTexture()->Wrap(), ZimbryCards::Platform::WrapMode::Clamp);
        // A second request must give back the same sprite object, not an equal copy.
        EXPECT_EQ(PixelIcons::Get(name), sprite);
    }
    // Each name was requested twice, yet the cache holds one entry per name.
    EXPECT_EQ(PixelIcons::CachedCount(), 9u);
    EXPECT_THROW(PixelIcons::Get("coeur"), ZimbryCards::Core::KeyNotFoundError);
    // Names are case-sensitive: the key of the bolt is not capitalised, whatever the constant is
    // called.
    EXPECT_THROW(PixelIcons::Get("Bolt"), ZimbryCards::Core::KeyNotFoundError);
}

TEST_F(PixelIconsTest, OutlineFollowsThePaletteAfterASwitch) {
    const auto light = PixelIcons::Get(PixelIcons::Bolt);
    // Row 0 "......ooo..." is the top of the texture.
    EXPECT_EQ(light->GetTexture()->GetPixel32(6, 11), (Color32{0x3A, 0x2A, 0x1C, 255}));
    // No icon reset follows the switch, so the next Get has to notice the new palette by itself.
    // Holding the light sprite meanwhile keeps its address from being reused, which makes the
    // inequality below meaningful.
    Palettes::Select(Palettes::Dark());
    const auto dark = PixelIcons::Get(PixelIcons::Bolt);
    EXPECT_NE(dark, light);
    EXPECT_EQ(dark->GetTexture()->GetPixel32(6, 11), (Color32{0x0D, 0x08, 0x05, 255}));
    // A sprite already handed out keeps its colours.
    EXPECT_EQ(light->GetTexture()->GetPixel32(6, 11), (Color32{0x3A, 0x2A, 0x1C, 255}));
}

TEST_F(PixelIconsTest, PlaceBuildsAWhiteSquareImageNode) {
    ZimbryCards::Platform::Scene scene;
    auto& parent = scene.CreateNode("Puce");
    // Both anchors sit at the middle of the parent's left edge and the pivot is central, so the
    // 60-unit square is centred 54 units in and spans 24 to 84 from that edge.
    auto& image = PixelIcons::Place(parent, PixelIcons::Bolt, {0, 0.5f}, {54, 0}, 60);
    ASSERT_EQ(parent.ChildCount(), 1u);
    const auto& node = *parent.Child(0);
    EXPECT_EQ(node.Name(), "Icône bolt");
    EXPECT_EQ(node.Transform().AnchorMin(), (ZimbryCards::Platform::Vec2{0, 0.5f}));
    EXPECT_EQ(node.Transform().AnchorMax(), (ZimbryCards::Platform::Vec2{0, 0.5f}));
    EXPECT_EQ(node.Transform().Pivot(), (ZimbryCards::Platform::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(node.Transform().AnchoredPosition(), (ZimbryCards::Platform::Vec2{54, 0}));
    EXPECT_EQ(node.Transform().SizeDelta(), (ZimbryCards::Platform::Vec2{60, 60}));
    EXPECT_EQ(image.GetSprite(), PixelIcons::Get(PixelIcons::Bolt));
    // White leaves the sprite's own colours untinted.
    EXPECT_EQ(image.GetColor(), ZimbryCards::Platform::Color::White());
    // The icon must not catch the pointer in place of the control it decorates.
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_TRUE(image.PreserveAspect());
}
