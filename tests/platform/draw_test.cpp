/*
 * Checks UI drawing from two sides: whole frames rendered headlessly and probed pixel by pixel,
 * and the quads that images, raw images, effects and texts put into a Mesh. Frame tests build
 * nodes under a 200 x 200 canvas, let the host step once, then read the shot that Pixel keeps
 * until Redraw drops it; a scene change made between probes therefore needs a Redraw. Mesh tests
 * call PopulateMesh directly with a rect and a scale and compare positions and texture coordinates
 * worked out by hand. The last tests compare drawn vertices with the bounds used for culling, and
 * a scrolled list with one built in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/sprite.h"
#include "platform/host/headless_host.h"
#include "platform/input/raycaster.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/layout/content_size_fitter.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/linear_layout_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/draw_bounds.h"
#include "platform/ui/draw_walk.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scene_renderer.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"

namespace ZimbryCards::Platform {
namespace {

constexpr Color Red{1, 0, 0, 1};

// The 12 x 12 cut-corner box: transparent where the distances to two edges add up to less than 2.
SpritePtr BoxSprite() {
    // Three texels go in each corner: (0, 0), (1, 0) and (0, 1) have distance sums 0, 1 and 1,
    // while (1, 1) reaches 2 and stays white. The 3 px border holds the whole cut, so slicing can
    // stretch the middle without touching it.
    auto tex = Texture::Create(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool cut = std::min(x, 11 - x) + std::min(y, 11 - y) < 2;
            tex->SetPixel(x, y, cut ? Color::Clear() : Color::White());
        }
    }
    tex->Apply();
    return Sprite::Create(tex, 12.5f, Border{3, 3, 3, 3});
}

// A 200 x 200 screen and canvas at scale 1, centred: canvas point (0, 0) is pixel (100, 100).
class DrawTest : public ::testing::Test {
protected:
    // The initialisers run in the order the members are declared, host before renderer. The
    // reference resolution equals the screen size, which keeps the canvas scale at 1 and lets the
    // tests use canvas units and pixels interchangeably.
    DrawTest() : host(200, 200), renderer(SceneRenderer::Headless(200, 200)) {
        host.SetRenderer(renderer.get());
        canvas = &scene().CreateNode("Interface");
        canvas->Add<CanvasScaler>().SetReferenceResolution({200, 200});
    }

    Scene& scene() { return host.GetScene(); }

    // Adds an image node under parent, or under the canvas when parent is null. Position is that
    // of the node's centre relative to the parent's centre: {-50, 0} with size {100, 200} directly
    // under the canvas covers pixel columns 0 to 99. A node added with a clear colour still
    // carries an Image, so it can serve as an invisible group or mask window.
    Node& Add(Node* parent, Vec2 position, Vec2 size, Color color, SpritePtr sprite = nullptr) {
        Node& n = scene().CreateNode("Boîte", parent ? parent : canvas);
        n.Transform().SetAnchoredPosition(position);
        n.Transform().SetSizeDelta(size);
        auto& image = n.Add<Image>();
        image.SetColor(color);
        image.SetSprite(std::move(sprite));
        return n;
    }

    // Renders a frame and reads the pixel at (x, y) counted from the lower-left corner.
    Color32 Pixel(int x, int y) {
        // The first probe after a Redraw steps the host and copies the picture; later probes read
        // that same copy. Many probes thus cost one frame, but scene changes stay unseen until
        // Redraw is called.
        if (!rendered) {
            host.Step(1.0 / 60);
            shot = renderer->ReadPixels();
            rendered = true;
        }
        // The shot stores its top row first, so y is flipped: y = 0 reads row 199 of a 200-row
        // picture.
        const uint8_t* p = shot.At(x, shot.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }
    // Draws nothing by itself: it marks the shot as stale, and the next Pixel call renders.
    void Redraw() { rendered = false; }

    HeadlessHost host;
    std::unique_ptr<SceneRenderer> renderer;
    Node* canvas = nullptr;
    // Overwritten by each new render; a test that compares two frames has to copy it first.
    Image32 shot;
    bool rendered = false;
};

TEST_F(DrawTest, GroupAlphaMultipliesThroughNestedGroups) {
    // The two group nodes are clear themselves, so the brightness read comes from the white leaves
    // over black. The left leaf sits under both groups, 0.5 x 0.5 x 255 = 63.75, the right one
    // under the outer group alone, 127.5; the tolerance of 2 absorbs rounding.
    Node& outer = Add(nullptr, {0, 0}, {200, 200}, Color::Clear());
    outer.Add<CanvasGroup>().SetAlpha(0.5f);
    Node& inner = Add(&outer, {-50, 0}, {100, 200}, Color::Clear());
    inner.Add<CanvasGroup>().SetAlpha(0.5f);
    Add(&inner, {0, 0}, {100, 200}, Color::White());  // left half: 0.25
    Add(&outer, {50, 0}, {100, 200}, Color::White());  // right half: 0.5
    EXPECT_NEAR(Pixel(50, 100).r, 64, 2);
    EXPECT_NEAR(Pixel(150, 100).r, 128, 2);

    outer.Get<CanvasGroup>()->SetAlpha(0);
    Redraw();
    EXPECT_EQ(Pixel(150, 100).r, 0);
    // The alpha is still 0 here, so full white proves that a disabled group counts as 1 instead of
    // applying its stored value.
    outer.Get<CanvasGroup>()->SetEnabled(false);
    Redraw();
    EXPECT_EQ(Pixel(150, 100).r, 255) << "a disabled group no longer fades";

    // Asks for the state without drawing. With the outer group disabled, the leaf under inner
    // keeps inner's own factor, 0.5.
    const GroupState state = EffectiveGroupState(*inner.Children()[0]);
    EXPECT_FLOAT_EQ(state.alpha, 0.5f);
}

TEST_F(DrawTest, MasksClipDescendantsInTheirOwnSpace) {
    struct Probe {
        int x, y;
        bool red;
    };
    struct Case {
        const char* name;
        float rotation;
        Vec3 scale;
        std::vector<Probe> probes;
    };
    // The window is 100 units wide and centred, so unturned it spans pixels 50 to 150. Turned by
    // 45 degrees its corners lie 50 x 1.414 = 70.7 px from the centre: (165, 100) is 65 px out
    // along an axis and inside, while (142, 142) has offsets adding up to 84 and is outside. At
    // scale 0.5 it spans 75 to 125. A zero scale leaves no area, so even the centre is hidden.
    const std::vector<Case> cases = {
        {"plain", 0, {1, 1, 1}, {{100, 100, true}, {145, 145, true}, {160, 100, false}, {100, 40, false}}},
        // The square turned 45 degrees: its corners reach 70 px out along the axes.
        {"rotated", 45, {1, 1, 1}, {{165, 100, true}, {100, 35, true}, {142, 142, false}, {58, 58, false}}},
        {"scaled", 0, {0.5f, 0.5f, 1}, {{120, 120, true}, {130, 100, false}}},
        {"flat", 0, {0, 1, 1}, {{100, 100, false}}},
    };
    for (const Case& c : cases) {
        // Clearing the scene removes the node that canvas points to, so the canvas is made again
        // before Add uses it as the default parent.
        scene().Clear();
        canvas = &scene().CreateNode("Interface");
        canvas->Add<CanvasScaler>().SetReferenceResolution({200, 200});
        Node& window = Add(nullptr, {0, 0}, {100, 100}, Color::Clear());
        window.Add<Mask>();
        window.SetLocalRotation(c.rotation);
        window.SetLocalScale(c.scale);
        // The child is far larger than the window and covers the probes in each case with a
        // visible window, so a pixel that is not red was clipped by the mask rather than missed by
        // the child.
        Add(&window, {0, 0}, {400, 400}, Red);
        Redraw();
        for (const Probe& p : c.probes) {
            EXPECT_EQ(Pixel(p.x, p.y).r, p.red ? 255 : 0) << c.name << " at " << p.x << "," << p.y;
            // Asks the mask test used without drawing about the same spot. The half pixel added
            // moves the point to the pixel's centre, where the picture was sampled, so both must
            // give the same answer.
            EXPECT_EQ(PassesMasks(*window.Children()[0], {p.x + 0.5f, p.y + 0.5f}), p.red) << c.name;
        }
    }
}

TEST_F(DrawTest, NestedMasksIntersect) {
    // Mask a covers columns 25 to 125. Mask b is placed relative to a, 25 units right of its
    // centre, so it is centred on the canvas and covers 50 to 150. What shows is the overlap, 50
    // to 125: column 40 lies in a alone and column 140 in b alone.
    Node& a = Add(nullptr, {-25, 0}, {100, 200}, Color::Clear());
    a.Add<Mask>();
    Node& b = Add(&a, {25, 0}, {100, 200}, Color::Clear());
    b.Add<Mask>();
    Add(&b, {0, 0}, {400, 400}, Red);
    EXPECT_EQ(Pixel(100, 100).r, 255);
    EXPECT_EQ(Pixel(40, 100).r, 0);   // inside a only
    EXPECT_EQ(Pixel(140, 100).r, 0);  // inside b only
}

TEST_F(DrawTest, SiblingOrderActiveAndEnabled) {
    // Later siblings draw over earlier ones. Red spans 50 to 150 and blue 75 to 125, so (140, 100)
    // still shows red; the white node would cover the centre if an inactive node were drawn.
    Add(nullptr, {0, 0}, {100, 100}, Red);
    Node& top = Add(nullptr, {0, 0}, {50, 50}, Color{0, 0, 1, 1});
    Node& hidden = Add(nullptr, {0, 0}, {20, 20}, Color::White());
    hidden.SetActive(false);
    EXPECT_EQ(Pixel(100, 100), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(140, 100), (Color32{255, 0, 0, 255}));
    // Two ways of not being seen are checked at once: blue moves under red and its image is
    // switched off. The reactivated node spans 90 to 110 and turns green, so (120, 100) lies
    // beside it and shows red where blue was before.
    top.SetAsFirstSibling();
    top.Get<Image>()->SetEnabled(false);
    hidden.SetActive(true);
    hidden.Get<Image>()->SetColor({0, 1, 0, 1});
    Redraw();
    EXPECT_EQ(Pixel(100, 100), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(120, 100), (Color32{255, 0, 0, 255}));
}

TEST_F(DrawTest, SlicedBoxKeepsItsCornersAndShrinksSmallBorders) {
    // Border 3 px at 12.5 px per unit: 24 units, one texel every 8 units.
    const SpritePtr box = BoxSprite();
    struct Probe {
        int dx, dy;  // from the box's lower-left corner
        bool white;
    };
    struct Case {
        Vec2 size;
        std::vector<Probe> probes;
    };
    // Probes are easiest to read as texels. At 8 units per texel, {4, 12} falls in texel (0, 1),
    // which is cut, and {12, 12} in (1, 1), which is white; {92, 92} is the opposite corner. In
    // the 200 x 48 box only the middle stretches, so the corner probes keep the same offsets from
    // their edges. At 5 units per texel, {7, 2} is texel (1, 0), cut, and {12, 2} is (2, 0),
    // white.
    const std::vector<Case> cases = {
        {{96, 96}, {{4, 4, false}, {4, 12, false}, {12, 12, true}, {4, 20, true}, {92, 92, false}}},
        {{200, 48}, {{4, 4, false}, {12, 12, true}, {100, 4, true}, {196, 44, false}, {196, 20, true}}},
        // 30 units for two 24-unit borders: both shrink to 15, a texel every 5 units.
        {{30, 30}, {{2, 2, false}, {7, 2, false}, {12, 2, true}, {27, 27, false}}},
    };
    for (const Case& c : cases) {
        scene().Clear();
        canvas = &scene().CreateNode("Interface");
        canvas->Add<CanvasScaler>().SetReferenceResolution({200, 200});
        Node& n = Add(nullptr, {0, 0}, c.size, Color::White(), box);
        n.Get<Image>()->SetType(ImageType::Sliced);
        Redraw();
        // The pixel of the box's lower-left corner: a 96-unit side starts at 100 - 48 = 52. The
        // sizes are even, so halving loses nothing.
        const int x0 = 100 - static_cast<int>(c.size.x / 2), y0 = 100 - static_cast<int>(c.size.y / 2);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(Pixel(x0 + p.dx, y0 + p.dy).r, p.white ? 255 : 0)
                << c.size.x << "x" << c.size.y << " at " << p.dx << "," << p.dy;
        }
    }
}

TEST(FitBorders, ShrinkInProportionOnlyWhenTooSmall) {
    struct Case {
        float a, b, length, ea, eb;
    };
    // Borders that fit are left alone. Otherwise both are multiplied by length / (a + b): 10 and
    // 30 in 20 are halved to 5 and 15. A length of zero gives zero borders, and two zero borders
    // in zero length must give zeros too, not the undefined 0 / 0.
    const Case cases[] = {{24, 24, 100, 24, 24}, {24, 24, 30, 15, 15}, {10, 30, 20, 5, 15}, {24, 24, 0, 0, 0},
                          {0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const BorderPair p = FitBorders(c.a, c.b, c.length);
        EXPECT_FLOAT_EQ(p.first, c.ea);
        EXPECT_FLOAT_EQ(p.second, c.eb);
    }
}

// Takes p[0] as the lower-left corner and p[2] as the opposite one, so it suits upright quads; a
// turned quad would need all four corners.
Rect Bounds(const MeshQuad& q) { return {q.p[0].x, q.p[0].y, q.p[2].x - q.p[0].x, q.p[2].y - q.p[0].y}; }

TEST(ImageMesh, TiledFromTheLowerLeftWithTheLastTilesCut) {
    // 4 px at 6.25 px per unit is 4 x 100 / 6.25 = 64 units. A width of 150 takes two whole tiles
    // and 22 units of a third, which starts at 128 and shows 22 / 64 of the texture, cut rather
    // than squeezed.
    Image image;
    image.SetSprite(Sprite::Create(Texture::Create(4, 4, WrapMode::Repeat), 6.25f));  // 64-unit tiles
    image.SetType(ImageType::Tiled);
    Mesh mesh;
    image.PopulateMesh(mesh, {0, 0, 150, 64}, 1);
    ASSERT_EQ(mesh.quads.size(), 3u);
    EXPECT_EQ(Bounds(mesh.quads[2]), (Rect{128, 0, 22, 64}));
    EXPECT_FLOAT_EQ(mesh.quads[2].uv[2].x, 22.0f / 64.0f);
}

// A background of many small tiles is one quad over a texture of the repeats, drawn as the tiles
// would be, the last ones cut; it follows the sprite's texture when that changes.
TEST_F(DrawTest, ManySmallTilesDrawAsOneQuadWithTheSamePixels) {
    // Each texel gets its own colour, so a shifted, mirrored or wrongly cut tile changes some
    // pixel of the picture.
    auto texture = Texture::Create(4, 4, WrapMode::Repeat);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color{x / 3.0f, y / 3.0f, (x + y) % 2 ? 1.0f : 0.0f, 1});
    texture->Apply();
    // 8-unit tiles, 24.5 x 16.5 of them; their texel edges fall between pixel centres.
    const SpritePtr tile = Sprite::Create(texture, 50.0f);
    Node& tiled = Add(nullptr, {0, 0}, {196, 132}, {1, 0.9f, 0.8f, 1}, tile);
    tiled.Get<Image>()->SetType(ImageType::Tiled);
    Mesh mesh;
    tiled.Get<Image>()->PopulateMesh(mesh, tiled.Transform().LocalRect(), 1);
    ASSERT_EQ(mesh.quads.size(), 1u);
    // The comma operator runs the three parts in order: mark the shot as stale, render through
    // Pixel, then copy the shot. The copy is needed because the second picture, made of separate
    // images, replaces shot.
    const Image32 together = (Redraw(), Pixel(0, 0), shot);

    // The same tiles as images of their own, each cut where the tiled image cuts them.
    tiled.SetActive(false);
    const Rect area = tiled.Transform().LocalRect();
    // The steps of 8 are exact in float, so the loops give 25 columns and 17 rows, the last of
    // each being half a tile.
    for (float y = 0; y < area.height; y += 8) {
        for (float x = 0; x < area.width; x += 8) {
            const float w = std::min(8.0f, area.width - x), h = std::min(8.0f, area.height - y);
            // A texel is 2 units wide here, so a part of w units shows w / 2 texels: a whole tile
            // takes 4, the cut ones at the right and top take 2. The cut keeps the lower-left
            // texels, as the tiled image does.
            auto part = Sprite::Create(texture, Rect{0, 0, w / 2, h / 2}, {0.5f, 0.5f}, 50.0f);
            // Add expects the centre, hence the half sizes on top of the lower-left corner of the
            // part.
            Add(nullptr, {area.x + x + w / 2, area.y + y + h / 2}, {w, h}, {1, 0.9f, 0.8f, 1}, part);
        }
    }
    Redraw();
    // Called for its side effect, rendering the frame; the value read is not used.
    Pixel(0, 0);
    EXPECT_EQ(shot.rgba, together.rgba);

    // Changes the source after the repeats were built from it. Apply marks the new pixels as
    // ready, and the next PopulateMesh must then give another texture instead of the one made
    // earlier.
    texture->SetPixel(0, 0, Color::White());
    texture->Apply();
    Mesh again;
    tiled.Get<Image>()->PopulateMesh(again, area, 1);
    ASSERT_EQ(again.quads.size(), 1u);
    EXPECT_NE(again.quads[0].texture, mesh.quads[0].texture) << "a new texture of the repeats";
    // With tiles 4 texels wide, (4, 0) is the first texel of the second repeat, so the change has
    // to reach the copies and not just the first tile.
    EXPECT_EQ(again.quads[0].texture->GetPixel32(4, 0), (Color32{255, 255, 255, 255}));
}

TEST(ImageMesh, TiledWithABorderKeepsCornersAndTilesEdgesAndCentre) {
    // 12 x 12 at 12.5 px per unit, border 3 px: 24-unit corners around a 48-unit centre.
    Image image;
    image.SetSprite(Sprite::Create(Texture::Create(12, 12), 12.5f, Border{3, 3, 3, 3}));
    image.SetType(ImageType::Tiled);
    Mesh mesh;
    image.PopulateMesh(mesh, {0, 0, 120, 72}, 1);
    // Each row of cells: corner, two tiles along the 72-unit edge (the second cut to 24), corner.
    ASSERT_EQ(mesh.quads.size(), 12u);
    struct Case {
        size_t quad;
        Rect bounds;
        Vec2 uvMin, uvMax;
    };
    // Quads come row by row from the bottom and left to right, four to a row, so quad 4 opens the
    // second row and 11 closes the third. A tile cut in half stops halfway through its texture
    // range: 24 of 48 units over 0.25 to 0.75 ends at 0.5.
    const Case cases[] = {
        {0, {0, 0, 24, 24}, {0, 0}, {0.25f, 0.25f}},              // lower-left corner, whole
        {1, {24, 0, 48, 24}, {0.25f, 0}, {0.75f, 0.25f}},         // lower edge, one whole tile
        {2, {72, 0, 24, 24}, {0.25f, 0}, {0.5f, 0.25f}},          // ... then cut
        {4, {0, 24, 24, 24}, {0, 0.25f}, {0.25f, 0.5f}},          // left edge cut to the 24 left
        {11, {96, 48, 24, 24}, {0.75f, 0.75f}, {1, 1}},           // upper-right corner
    };
    for (const Case& c : cases) {
        const MeshQuad& q = mesh.quads[c.quad];
        EXPECT_EQ(Bounds(q), c.bounds) << c.quad;
        EXPECT_FLOAT_EQ(q.uv[0].x, c.uvMin.x) << c.quad;
        EXPECT_FLOAT_EQ(q.uv[0].y, c.uvMin.y) << c.quad;
        EXPECT_FLOAT_EQ(q.uv[2].x, c.uvMax.x) << c.quad;
        EXPECT_FLOAT_EQ(q.uv[2].y, c.uvMax.y) << c.quad;
    }
}

TEST(ImageMesh, FilledCropsFromItsOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Rect expected;
        Rect uv;
    };
    // A quarter of the 100 x 50 rect is 25 units across or 12.5 up. Filling from the right or top
    // moves the start, to 75 or 37.5, and the texture range moves along with it: the picture is
    // uncovered in place, not squeezed into the filled part.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {0, 0, 25, 50}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, {75, 0, 25, 50}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, {0, 0, 100, 12.5f}, {0, 0, 1, 0.25f}},
        {FillMethod::Vertical, FillOrigin::Top, {0, 37.5f, 100, 12.5f}, {0, 0.75f, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        Image image;
        image.SetSprite(Sprite::Create(Texture::Create(8, 8)));
        image.SetType(ImageType::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(0.25f);
        Mesh mesh;
        image.PopulateMesh(mesh, {0, 0, 100, 50}, 1);
        ASSERT_EQ(mesh.quads.size(), 1u);
        EXPECT_EQ(Bounds(mesh.quads[0]), c.expected);
        EXPECT_FLOAT_EQ(mesh.quads[0].uv[0].x, c.uv.x);
        EXPECT_FLOAT_EQ(mesh.quads[0].uv[0].y, c.uv.y);
        EXPECT_FLOAT_EQ(mesh.quads[0].uv[2].x, c.uv.x + c.uv.width);
        EXPECT_FLOAT_EQ(mesh.quads[0].uv[2].y, c.uv.y + c.uv.height);
    }
    // A negative amount counts as nothing to draw: no quad at all, rather than one with a negative
    // width.
    Image empty;
    empty.SetType(ImageType::Filled);
    empty.SetFillAmount(-3);
    Mesh mesh;
    empty.PopulateMesh(mesh, {0, 0, 100, 50}, 1);
    EXPECT_TRUE(mesh.quads.empty());
}

// A bordered sprite filled along a long bar keeps its corners: sliced over the whole rect, then cut
// at the fill's edge.
TEST(ImageMesh, FilledWithABorderIsSlicedThenCut) {
    // 12 x 12 at 12.5 px per unit, border 3 px: 24-unit borders.
    Image image;
    image.SetSprite(Sprite::Create(Texture::Create(12, 12), 12.5f, Border{3, 3, 3, 3}));
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.5f);
    Mesh mesh;
    // Half of 400 puts the cut at x = 200. Between the 24-unit borders the middle is 352 wide, and
    // 176 of that lies before the cut, half of it, so its texture range 0.25 to 0.75 ends at 0.5.
    // Two columns by three rows make the six quads.
    image.PopulateMesh(mesh, {0, 0, 400, 60}, 1);
    // The left column whole, the middle column cut at x = 200; nothing of the right column.
    ASSERT_EQ(mesh.quads.size(), 6u);
    EXPECT_EQ(Bounds(mesh.quads[0]), (Rect{0, 0, 24, 24}));
    EXPECT_FLOAT_EQ(mesh.quads[0].uv[2].x, 0.25f);
    EXPECT_EQ(Bounds(mesh.quads[1]), (Rect{24, 0, 176, 24}));
    EXPECT_FLOAT_EQ(mesh.quads[1].uv[0].x, 0.25f);
    EXPECT_FLOAT_EQ(mesh.quads[1].uv[2].x, 0.25f + 0.5f * 176 / 352);
    for (const MeshQuad& q : mesh.quads) EXPECT_LE(q.p[2].x, 200);

    // Filled from the top past the lower border: the upper rows whole, the lower row cut.
    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(FillOrigin::Top);
    // 0.8 of 60 units, counted from the top, leaves the lowest 12 empty. The lower border row, 24
    // high, is cut to its upper half, and its texture starts at half of 0.25, which is 0.125. All
    // three rows still show, hence nine quads.
    image.SetFillAmount(0.8f);
    // The mesh is reused, so it is emptied first; the count below is then that of the new call
    // alone.
    mesh.Clear();
    image.PopulateMesh(mesh, {0, 0, 400, 60}, 1);
    ASSERT_EQ(mesh.quads.size(), 9u);
    EXPECT_EQ(Bounds(mesh.quads[0]), (Rect{0, 12, 24, 12}));
    EXPECT_FLOAT_EQ(mesh.quads[0].uv[0].y, 0.125f);
    EXPECT_EQ(Bounds(mesh.quads[8]), (Rect{376, 36, 24, 24}));

    image.SetFillAmount(0);
    mesh.Clear();
    image.PopulateMesh(mesh, {0, 0, 400, 60}, 1);
    EXPECT_TRUE(mesh.quads.empty());
}

TEST(ImageMesh, PreserveAspectCentresTheSprite) {
    Image image;
    // The aspect comes from the sprite's 20 x 10 part, not from its square texture. In a 100 x 100
    // rect it becomes 100 x 50, with 25 units left free below and above.
    image.SetSprite(Sprite::Create(Texture::Create(48, 48), Rect{0, 0, 20, 10}, {0.5f, 0.5f}, 32));
    image.SetPreserveAspect(true);
    Mesh mesh;
    image.PopulateMesh(mesh, {0, 0, 100, 100}, 1);
    EXPECT_EQ(Bounds(mesh.quads[0]), (Rect{0, 25, 100, 50}));
    EXPECT_NEAR(image.PreferredWidth(), 20 * 100.0f / 32, 1e-4);
}

TEST(RawImageMesh, RepeatCutsOneQuadPerCellAndClampPinsTheEdge) {
    RawImage raw;
    raw.SetTexture(Texture::Create(32, 32, WrapMode::Repeat));
    // The range runs from 0.5 to 2.5 and so crosses the whole numbers 1 and 2: the 100 units split
    // into 25, 50 and 25. Each quad's coordinates are brought back into 0 to 1, so the middle one
    // reads 0 to 1 and not 1 to 2.
    raw.SetUvRect({0.5f, 0, 2, 1});
    Mesh mesh;
    raw.PopulateMesh(mesh, {0, 0, 100, 10}, 1);
    ASSERT_EQ(mesh.quads.size(), 3u);
    EXPECT_EQ(Bounds(mesh.quads[0]), (Rect{0, 0, 25, 10}));
    EXPECT_FLOAT_EQ(mesh.quads[0].uv[0].x, 0.5f);
    EXPECT_FLOAT_EQ(mesh.quads[1].uv[0].x, 0.0f);
    EXPECT_FLOAT_EQ(mesh.quads[1].uv[1].x, 1.0f);
    EXPECT_EQ(Bounds(mesh.quads[2]), (Rect{75, 0, 25, 10}));

    raw.GetTexture()->SetWrap(WrapMode::Clamp);
    mesh.Clear();
    // From -1 to 1, the left half lies before the texture and the right half shows it whole. The
    // left quad gets the same u at both ends, which stretches the edge column over it.
    raw.SetUvRect({-1, 0, 2, 1});
    raw.PopulateMesh(mesh, {0, 0, 100, 10}, 1);
    ASSERT_EQ(mesh.quads.size(), 2u);
    EXPECT_FLOAT_EQ(mesh.quads[0].uv[0].x, mesh.quads[0].uv[1].x) << "left half shows the edge texel";
    EXPECT_FLOAT_EQ(mesh.quads[1].uv[1].x, 1.0f);
}

TEST_F(DrawTest, ShadowAndOutlineDrawTintedCopiesBehind) {
    // The graphic covers rows 80 to 120 and its shadow, 30 lower, 50 to 90. Row 75 is shadow
    // alone: blue at alpha 1 x 0.5 gives 128. Row 85 has both: white at 0.5 over that blue gives
    // 127.5 + 64 = 191 in blue and 128 in red, which shows the shadow is drawn first.
    Node& n = Add(nullptr, {0, 0}, {40, 40}, Color{1, 1, 1, 0.5f});
    auto& shadow = n.Add<Shadow>();
    shadow.SetEffectColor({0, 0, 1, 1});
    shadow.SetEffectDistance({0, -30});
    EXPECT_EQ(Pixel(100, 75).r, 0);
    EXPECT_NEAR(Pixel(100, 75).b, 128, 2) << "shadow alpha follows the graphic's";
    EXPECT_NEAR(Pixel(100, 85).r, 128, 2);
    EXPECT_NEAR(Pixel(100, 85).b, 191, 2) << "graphic over its shadow";
    shadow.SetEnabled(false);
    Redraw();
    EXPECT_EQ(Pixel(100, 75).b, 0);

    Mesh mesh;
    mesh.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, Color::White(), nullptr);
    // Used without a node: ModifyMesh works on the quads alone. One quad becomes five, four
    // shifted copies followed by the original.
    Outline outline;
    outline.SetEffectDistance({1.5f, 1.5f});
    outline.ModifyMesh(mesh);
    ASSERT_EQ(mesh.quads.size(), 5u);
    EXPECT_EQ(mesh.quads[4].color, Color::White()) << "the graphic stays last, on top";
    EXPECT_FLOAT_EQ(mesh.quads[1].p[0].y, -1.5f);
    EXPECT_FLOAT_EQ(mesh.quads[2].p[0].x, -1.5f);
}

TEST_F(DrawTest, TextDrawsInsideItsRect) {
    Node& n = scene().CreateNode("Texte", canvas);
    n.Transform().SetSizeDelta({200, 100});
    auto& text = n.Add<Text>();
    // The full block fills its glyph cell, so the pixel at the centre is solid ink and does not
    // depend on the thin strokes of a letter.
    text.SetText("█");
    text.SetFontSize(60);
    text.SetAlignment(TextAnchor::MiddleCenter);
    EXPECT_EQ(Pixel(100, 100).r, 255);
    EXPECT_EQ(Pixel(10, 100).r, 0);
    EXPECT_EQ(text.CurrentLayout().lineCount, 1);
    EXPECT_GT(text.PreferredWidth(), 20);

    // Layout reads the wrapped height at the node's current width.
    text.SetText("une ligne assez longue pour passer à la ligne");
    text.SetFontSize(30);
    // At 2000 units the sentence fits on one line and gives the reference height. At 200 it has to
    // wrap; more than 2.5 times that height means at least three lines.
    n.Transform().SetSizeDelta({2000, 100});
    const float oneLine = text.PreferredHeight();
    n.Transform().SetSizeDelta({200, 100});
    EXPECT_GT(text.PreferredHeight(), 2.5f * oneLine);
    n.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(text.PreferredWidth(), PreferredTextWidth(text.GetText(), text.Settings())) << "own scale ignored";
}

// The glyph quads of a text drawn at an on-screen scale (pixels per canvas unit).
std::vector<MeshQuad> GlyphsAt(Text& text, float scale) {
    // Fills a fresh mesh over the node's own rect. Only the scale differs between calls, so two
    // results can be compared quad by quad.
    Mesh mesh;
    text.PopulateMesh(mesh, text.GetNode().Transform().LocalRect(), scale);
    return mesh.quads;
}

bool SameQuads(const std::vector<MeshQuad>& a, const std::vector<MeshQuad>& b) {
    // Exact comparison of positions, texture coordinates and texture; colours are left out. A
    // glyph taken from another face size would differ in its texture coordinates or texture.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 4; ++k)
            if (!(a[i].p[k] == b[i].p[k]) || !(a[i].uv[k] == b[i].uv[k]) || a[i].texture != b[i].texture) return false;
    return true;
}

// A press (0.95) or a pop-in (0.85 to 1) changes only the drawn scale: the lines stay as laid out
// at the canvas scale, and the glyphs come from the same one or two face sizes all the way.
TEST_F(DrawTest, TextKeepsItsLayoutAndFacesUnderATransientScale) {
    Node& n = scene().CreateNode("Texte", canvas);
    n.Transform().SetSizeDelta({180, 100});
    auto& text = n.Add<Text>();
    text.SetText("Une ligne qui passe à la ligne, ou pas, selon la taille");
    text.SetFontSize(23);
    host.Step(1.0 / 60);  // the canvas scale is 1 from the first frame on
    const std::vector<MeshQuad> still = GlyphsAt(text, 1.0f);
    ASSERT_FALSE(still.empty());
    EXPECT_TRUE(SameQuads(GlyphsAt(text, 0.95f), still)) << "a press draws the same glyphs, scaled";

    std::vector<std::vector<MeshQuad>> distinct;
    // Sixteen scales from 0.85 to 1.00 in steps of 0.01, like the frames of a pop-in. Each set of
    // quads not yet seen is kept, so the size of distinct counts how many different pictures the
    // animation goes through.
    for (int frame = 0; frame <= 15; ++frame) {
        const auto quads = GlyphsAt(text, 0.85f + 0.01f * frame);
        EXPECT_EQ(quads.size(), still.size());
        if (std::none_of(distinct.begin(), distinct.end(), [&](const auto& d) { return SameQuads(d, quads); }))
            distinct.push_back(quads);
    }
    EXPECT_LE(distinct.size(), 2u) << "one face size per frame of the pop-in";
    EXPECT_EQ(text.CurrentLayout().lineCount, LayoutText(text.GetText(), text.Settings(), {180, 100}).lineCount);

    // A lasting zoom is rasterised finer, still from the lines laid out at the canvas scale.
    const std::vector<MeshQuad> zoomed = GlyphsAt(text, 3.0f);
    ASSERT_EQ(zoomed.size(), still.size());
    // The finer picture covers about three times the texels.
    const auto texels = [](const MeshQuad& q) { return (q.uv[1].x - q.uv[0].x) * q.texture->Width(); };
    EXPECT_GT(texels(zoomed[0]), 2.5f * texels(still[0]));
    // The finer glyphs may start a little to the side because they are rasterised on another grid,
    // but a line broken elsewhere would move them by far more than 1.5 units.
    for (size_t i = 0; i < still.size(); ++i) EXPECT_NEAR(zoomed[i].p[0].x, still[i].p[0].x, 1.5f);
}

// Every vertex the subtree under node draws, in output pixels.
std::vector<Vec2> DrawnVertices(Node& node, int screenHeight) {
    // A new list without a cull rect, so nothing is dropped for being off screen and the vertices
    // show the subtree's full reach.
    DrawList list;
    DrawWalk walk;
    walk.BuildNode(node, list, screenHeight);
    std::vector<Vec2> out;
    for (const Vertex& v : list.Vertices()) out.push_back(v.position);
    return out;
}

// Culling trusts each subtree's drawn bounds: whatever it draws must lie inside them, as built
// and after the changes that move what it covers.
TEST_F(DrawTest, SubtreesDrawInsideTheirDrawnBounds) {
    // The tree is built to overflow: tilted sits beyond the card's upper right, small is stretched
    // unevenly under a turned parent, the label's single line is wider than its 60 units, and the
    // tall text wraps into more lines than 10 units can hold. Shadow and outline reach further
    // still.
    Node& card = Add(nullptr, {-20, 10}, {80, 110}, Red, BoxSprite());
    card.Get<Image>()->SetType(ImageType::Sliced);
    card.Add<Shadow>().SetEffectDistance({6, -9});
    Node& tilted = Add(&card, {50, 60}, {40, 20}, Color::White());
    tilted.SetLocalRotation(30);
    Node& small = Add(&tilted, {0, -30}, {30, 30}, Color::White());
    small.SetLocalScale({0.5f, 2, 1});
    Node& label = scene().CreateNode("Texte", &card);
    label.Transform().SetSizeDelta({60, 20});
    auto& text = label.Add<Text>();
    text.SetText("Un texte qui déborde de tous les côtés");
    text.SetWrap(false);
    text.SetFontSize(18);
    text.SetAlignment(TextAnchor::MiddleCenter);
    label.Add<Outline>().SetEffectDistance({2, 2});
    Node& tall = scene().CreateNode("Long", &card);
    tall.Transform().SetSizeDelta({40, 10});
    auto& lines = tall.Add<Text>();
    lines.SetText("plusieurs lignes sous une boîte trop basse");
    lines.SetFontSize(14);
    host.Step(1.0 / 60);

    const auto check = [&](const char* step) {
        for (Node* n : {canvas, &card, &tilted, &small, &label, &tall}) {
            // The bounds must exist before they are read. A failed ASSERT leaves just this lambda,
            // so the later steps still run and report.
            const Rect* bounds = SubtreeDrawBounds(*n);
            ASSERT_NE(bounds, nullptr) << step << " " << n->Name();
            // Turns y-up world coordinates into the y-down pixels of the draw list: y becomes 200
            // - y. The margin of 0.01 px leaves room for float rounding.
            const Affine toScreen{1, 0, 0, -1, 0, 200};
            const Rect area = Inflated(MappedBounds(toScreen * n->Transform().LocalToWorld(), *bounds), 0.01f);
            const std::vector<Vec2> drawn = DrawnVertices(*n, 200);
            // Without this, a subtree that drew nothing would pass the loop below without a single
            // check.
            EXPECT_FALSE(drawn.empty()) << step << " " << n->Name();
            for (const Vec2& v : drawn) EXPECT_TRUE(area.Contains(v)) << step << " " << n->Name() << " " << v.x << "," << v.y;
        }
    };
    check("construit");
    // The changes pile up: each starts from the tree the previous one left. Adding one in the
    // middle alters the state in which the later ones are checked.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"texte allongé", [&] { text.SetText(text.GetText() + " et encore plus loin vers la droite"); }},
        {"contour élargi", [&] { label.Get<Outline>()->SetEffectDistance({12, -7}); }},
        {"ombre déplacée", [&] { card.Get<Shadow>()->SetEffectDistance({-30, 25}); }},
        {"enfant tourné", [&] { tilted.SetLocalRotation(-75); }},
        {"petit-enfant déplacé", [&] { small.Transform().SetAnchoredPosition({90, 40}); }},
        {"parent agrandi", [&] { card.Transform().SetSizeDelta({140, 60}); }},
        {"texte étiré", [&] { label.Transform().SetAnchors({0, 0}, {1, 1}); }},
        {"lignes plus grandes", [&] { lines.SetFontSize(30); }},
        {"ombre ajoutée", [&] { small.Add<Shadow>().SetEffectDistance({25, 25}); }},
        {"enfant réactivé", [&] {
             // The text changes while its node is inactive and after a frame has gone by without
             // it, so the bounds have to catch up when the node comes back.
             tall.SetActive(false);
             host.Step(1.0 / 60);
             lines.SetText("revenue, plus longue qu'avant, sous une boîte toujours trop basse");
             tall.SetActive(true);
         }},
    };
    for (const auto& c : changes) {
        c.change();
        host.Step(1.0 / 60);
        check(c.what);
    }
}

// A long scrolled list draws only the rows in its viewport, and its picture after scrolling is
// the one a list built already scrolled gives.
TEST(DrawCulling, AScrolledListDrawsWhatItShows) {
    struct Screen {
        HeadlessHost host{200, 200};
        std::unique_ptr<SceneRenderer> renderer = SceneRenderer::Headless(200, 200);
        DrawWalk walk;
        Node* content = nullptr;
        // Builds the same list at a given scroll offset and renders one frame, so two Screens
        // differ only in how they got to that offset.
        explicit Screen(float scrolled) {
            host.SetRenderer(renderer.get());
            Scene& scene = host.GetScene();
            Node& canvas = scene.CreateNode("Interface");
            canvas.Add<CanvasScaler>().SetReferenceResolution({200, 200});
            Node& view = scene.CreateNode("Vue", &canvas);
            view.Transform().SetSizeDelta({120, 100});
            view.Add<Mask>();
            content = &scene.CreateNode("Contenu", &view);
            // Anchored and pivoted at the top, the content hangs from the view's upper edge, and a
            // positive y moves it up by that amount. Its height comes from the fitter: 300 rows of
            // 30 units, 9000 in all.
            content->Transform().SetAnchors({0, 1}, {1, 1});
            content->Transform().SetPivot({0.5f, 1});
            content->Transform().SetSizeDelta({0, 0});
            content->Transform().SetAnchoredPosition({0, scrolled});
            content->Add<VerticalLayoutGroup>().SetChildForceExpand(true, false);
            content->Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
            for (int i = 0; i < 300; ++i) {
                Node& row = scene.CreateNode("Ligne", content);
                // Colours repeat every three rows and the marks turn by 7 degrees more each row,
                // so a picture showing the wrong rows does not match.
                row.Add<Image>().SetColor(i % 3 == 0 ? Color{1, 0, 0, 1} : i % 3 == 1 ? Color{0, 0, 1, 1} : Color::White());
                row.Add<LayoutElement>().SetPreferredHeight(30);
                Node& mark = scene.CreateNode("Marque", &row);
                mark.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
                mark.Transform().SetSizeDelta({10, 10});
                mark.SetLocalRotation(static_cast<float>(i * 7));
                mark.Add<Image>().SetColor(Color::Black());
            }
            host.Step(1.0 / 60);
        }
        int Drawn() {
            DrawList list;
            // The cull rect is the whole screen, although the mask shows only 120 x 100 of it. The
            // low count expected below therefore needs the rows hidden by the mask to be skipped
            // as well.
            list.SetCullRect({0, 0, 200, 200});
            walk.Build(host.GetScene(), list, 200);
            return walk.GraphicCount();
        }
    };
    Screen scrolled(0);
    EXPECT_LE(scrolled.Drawn(), 2 * 5 + 4) << "four rows and a part fit the viewport, with their marks";
    // 15 stops halfway through a row and 3000 exactly between two. 8985 leaves the last 15 units
    // in view, pixel rows 135 to 150, which is why the points hit-tested below all lie above 135.
    for (const float y : {15.0f, 3000.0f, 8985.0f}) {
        scrolled.content->Transform().SetAnchoredPosition({0, y});
        scrolled.host.Step(1.0 / 60);
        EXPECT_LE(scrolled.Drawn(), 2 * 5 + 4) << y;
        Screen built(y);
        const Image32 a = scrolled.renderer->ReadPixels(), b = built.renderer->ReadPixels();
        EXPECT_TRUE(a.rgba == b.rgba) << "scrolled to " << y;
        // Equal indices go further than equal pixels: both lists must hold the same triangles in
        // the same order.
        EXPECT_EQ(scrolled.renderer->List().Indices(), built.renderer->List().Indices()) << y;
        // Hit testing skips the rows away from the pointer and still finds the one under it.
        for (const Vec2 p : {Vec2{100, 145}, Vec2{45, 140}, Vec2{155, 148}}) {
            const NodeRef a = Raycaster::Raycast(scrolled.host.GetScene(), p);
            const NodeRef b = Raycaster::Raycast(built.host.GetScene(), p);
            ASSERT_TRUE(a && b) << y << " " << p.x << "," << p.y;
            EXPECT_EQ(a->Path(), b->Path());
            // The rows all share one name, so the sibling index tells which was hit. A hit on a
            // mark is first brought up to its row.
            const auto row = [](const NodeRef& hit) { return hit->Name() == "Marque" ? hit->Parent() : hit.Get(); };
            EXPECT_EQ(row(a)->SiblingIndex(), row(b)->SiblingIndex()) << y;
        }
    }
}

}  // namespace
}  // namespace ZimbryCards::Platform
