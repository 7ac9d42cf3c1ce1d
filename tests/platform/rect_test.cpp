/*
 * Compares rect layout, world transforms and canvas scaling with values worked out by hand. A
 * child's size comes from its anchors' span of the parent plus its size delta, its rect is laid
 * out around its pivot, and its position is counted from the parent's centre with y pointing up.
 * The world tests chain these through scale, rotation and the canvas factor to screen points and
 * back. The caching test then changes one link of a three-level chain at a time and expects the
 * leaf to follow.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/host/headless_host.h"
#include "platform/ui/canvas_scaler.h"

using namespace ZimbryCards::Platform;

namespace {

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// A parent of 1000 x 600 (pivot at its centre) and one child per case.
TEST(RectTransform, FormulasAgainstHandComputedRects) {
    Scene scene;
    Node& parent = scene.CreateNode("P");
    parent.Transform().SetSizeDelta({1000, 600});
    struct Case {
        const char* name;
        Vec2 aMin, aMax, pivot, pos, size;
        Rect rect;       // local rect
        Vec2 position;   // pivot in the parent's space
    };
    // Take "top band": the width is 1000 - 560 = 440 and the height 0 + 96 = 96. Pivot (0.5, 1)
    // puts the rect's corner at (-220, -96), and the position is the parent's top edge, 300, less
    // 22, so 278. In "fraction" the size delta is zero and the anchors alone give 0.5 x 1000 by
    // 0.5 x 600, centred at 0.75 x 600 - 300 = 150.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {-480, -290, 960, 580}, {0, 0}},
        {"top band", {0, 1}, {1, 1}, {.5f, 1}, {0, -22}, {-560, 96}, {-220, -96, 440, 96}, {0, 278}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 40}, {0, 0, 30, 40}, {-495, -295}},
        {"fraction", {.25f, .5f}, {.75f, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-250, -150, 500, 300}, {0, 150}},
    };
    for (const Case& c : cases) {
        Node& n = scene.CreateNode(c.name, &parent);
        RectTransform& t = n.Transform();
        t.SetAnchors(c.aMin, c.aMax);
        t.SetPivot(c.pivot);
        t.SetAnchoredPosition(c.pos);
        t.SetSizeDelta(c.size);
        EXPECT_EQ(t.LocalRect(), c.rect) << c.name;
        ExpectNear(t.LocalPosition(), c.position, c.name);
    }
}

TEST(RectTransform, OffsetsMoveOneEdgeAndKeepTheOther) {
    Scene scene;
    Node& parent = scene.CreateNode("P");
    parent.Transform().SetSizeDelta({1000, 600});
    Node& n = scene.CreateNode("N", &parent);
    RectTransform& t = n.Transform();
    t.SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot makes a size change move the anchored position unevenly, so an offset
    // setter that forgot to compensate would shift the opposite edge.
    t.SetPivot({0.25f, 0.5f});
    t.SetOffsetMin({8, -8});
    t.SetOffsetMax({-8, 0});
    ExpectNear(t.OffsetMin(), {8, -8}, "min");
    ExpectNear(t.OffsetMax(), {-8, 0}, "max");
    // The size delta is the max offset less the min offset: -8 - 8 = -16 across and 0 + 8 = 8 up,
    // which gives the 984 by 608 checked below.
    ExpectNear(t.SizeDelta(), {-16, 8}, "size delta");
    const Rect r = t.LocalRect();
    EXPECT_FLOAT_EQ(r.width, 984);
    EXPECT_FLOAT_EQ(r.height, 608);
    // Left edge sits 8 in from the parent's left (-500).
    EXPECT_NEAR(t.LocalPosition().x + r.x, -492, 1e-3f);
    // The max offset is 0 in y, so the top edge stays on the parent's top at 300 although the
    // bottom hangs 8 below.
    EXPECT_NEAR(t.LocalPosition().y + r.y + r.height, 300, 1e-3f);

    // Axis 0 is the width. The result must be 200 in total, not 200 added to the 1000 that the
    // anchors span.
    t.SetSizeWithCurrentAnchors(0, 200);
    EXPECT_FLOAT_EQ(t.LocalRect().width, 200);
    // Pins the node to the parent's top edge whatever its anchors were: the top lands at 300 - 10
    // = 290, and the y anchor becomes 1.
    t.SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 50);
    EXPECT_EQ(t.AnchorMin().y, 1);
    EXPECT_NEAR(t.LocalPosition().y + t.LocalRect().y + 50, 290, 1e-3f);
}

TEST(RectTransform, WorldTransformsThroughScaleRotationAndCanvas) {
    HeadlessHost host(540, 960);  // half the reference: scale 0.5
    Scene& scene = host.GetScene();
    Node& canvas = scene.CreateNode("Interface");
    auto& scaler = canvas.Add<CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 0.5f);
    // The canvas is sized in its own units: 540 / 0.5 = 1080 and 960 / 0.5 = 1920.
    ExpectNear(canvas.Transform().Size(), {1080, 1920}, "canvas size");

    Node& box = scene.CreateNode("Boîte", &canvas);
    box.Transform().SetAnchoredPosition({100, 0});
    box.Transform().SetSizeDelta({200, 100});
    box.SetLocalRotation(90);
    box.SetLocalScale({2, 1, 1});
    // Local (50, 0): scaled to (100, 0), rotated to (0, 100), moved to (100, 100) canvas units
    // from the centre, that is screen (270 + 50, 480 + 50).
    ExpectNear(box.Transform().TransformPoint({50, 0}), {320, 530}, "local to world");
    auto back = box.Transform().ScreenPointToLocalPoint({320, 530});
    ASSERT_TRUE(back.has_value());
    ExpectNear(*back, {50, 0}, "screen to local");

    Node& other = scene.CreateNode("Autre", &canvas);
    other.Transform().SetAnchoredPosition({-100, 0});
    auto rel = box.Transform().LocalPointOf(other);
    ASSERT_TRUE(rel.has_value());
    // The other node lies 200 canvas units to the left of the box. Undoing the quarter turn takes
    // (-200, 0) to (0, 200), and the x scale of 2 then has nothing to divide.
    ExpectNear(*rel, {0, 200}, "another node in local space");

    // A zero scale on one axis maps many local points to one screen point, so the result is an
    // empty optional instead of a division by zero.
    box.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box.Transform().ScreenPointToLocalPoint({320, 530}).has_value()) << "a flat node has no inverse";

    // Reparenting keeps local placement, not the world position.
    Node& holder = scene.CreateNode("Support", &canvas);
    holder.Transform().SetAnchoredPosition({0, 300});
    other.SetParent(&holder);
    // The node keeps its (-100, 0) under a holder at (0, 300), so it sits at (-100, 300) canvas
    // units from the centre, halved on screen.
    ExpectNear(other.Transform().WorldPosition(), {270 - 50, 480 + 150}, "reparented");
}

// Rects and matrices are cached and read many times a frame: after any change up the chain
// they follow it, and writing what is already there changes nothing at all.
TEST(RectTransform, CachedResultsFollowEveryChangeUpTheChain) {
    Scene scene;
    Node& top = scene.CreateNode("Haut");
    top.Transform().SetSizeDelta({400, 300});
    Node& middle = scene.CreateNode("Milieu", &top);
    middle.Transform().SetAnchors({0, 0}, {1, 1});
    middle.Transform().SetSizeDelta({-40, -40});
    Node& leaf = scene.CreateNode("Feuille", &middle);
    leaf.Transform().SetAnchors({1, 1}, {1, 1});
    leaf.Transform().SetSizeDelta({10, 10});
    Node& other = scene.CreateNode("Ailleurs");
    other.Transform().SetSizeDelta({100, 100});
    // The corner of the leaf in world space, read before each check so every cache is warm.
    const auto corner = [&] { return leaf.Transform().TransformPoint(leaf.Transform().LocalRect().Max()); };
    // The middle node is 360 by 260, so its top right corner is at (180, 130); the leaf is centred
    // there and reaches 5 further each way.
    ExpectNear(corner(), {185, 135}, "built");

    const uint64_t version = scene.TransformVersion();
    top.Transform().SetSizeDelta({400, 300});
    middle.Transform().SetOffsetMin(middle.Transform().OffsetMin());
    leaf.SetLocalScale(Vec3::One());
    // The leaf already reaches 5 past its parent's right edge, so an inset of -5 with size 10
    // describes the place it has.
    leaf.Transform().SetInsetAndSizeFromParentEdge(RectEdge::Right, -5, 10);
    EXPECT_EQ(scene.TransformVersion(), version) << "writing the same values is no change";
    ExpectNear(corner(), {185, 135}, "unchanged");

    // The steps build on each other, so their order matters. Halving the middle node gives 10 +
    // 285 / 2 = 152.5. A pivot of (0, 0) then pins it to the top node's bottom left corner, from
    // where the leaf's corner is 560 + 5 units away, halved. Turning the leaf by 180 degrees
    // points that corner inwards, so 565 becomes 555, and the turn stays with the leaf under its
    // new parent.
    const struct {
        const char* what;
        std::function<void()> change;
        Vec2 want;
    } steps[] = {
        {"top resized", [&] { top.Transform().SetSizeDelta({600, 300}); }, {285, 135}},
        {"top moved", [&] { top.Transform().SetAnchoredPosition({10, 20}); }, {295, 155}},
        {"middle scaled", [&] { middle.SetLocalScale({0.5f, 0.5f, 1}); }, {152.5f, 87.5f}},
        {"middle pivot", [&] { middle.Transform().SetPivot({0, 0}); }, {10 - 300 + 0.5f * 565, 20 - 150 + 0.5f * 265}},
        {"leaf rotated", [&] { leaf.SetLocalRotation(180); }, {10 - 300 + 0.5f * 555, 20 - 150 + 0.5f * 255}},
        {"leaf moved to another parent", [&] { leaf.SetParent(&other); }, {50 - 5, 50 - 5}},
        {"other resized", [&] { other.Transform().SetSizeDelta({200, 50}); }, {100 - 5, 25 - 5}},
    };
    for (const auto& s : steps) {
        s.change();
        ExpectNear(corner(), s.want, s.what);
    }
}

TEST(CanvasScaler, MatchWidthOrHeight) {
    struct Case {
        int w, h;
        float match;
        Vec2 canvas;
    };
    const Case cases[] = {
        {1080, 2400, 0, {1080, 2400}},
        {1600, 2560, 1, {1200, 1920}},
        {1600, 2560, 0, {1080, 1728}},
        {540, 960, 0, {1080, 1920}},
    };
    // A match of 0 scales by width alone and 1 by height alone. For 1600 x 2560, height gives 2560
    // / 1920 = 1.333 and a canvas 1200 wide; width gives 1600 / 1080 = 1.481 and a canvas 1728
    // high.
    for (const Case& c : cases) {
        const float s = CanvasScaler::ComputeScale({float(c.w), float(c.h)}, CanvasScaler::DefaultReference, c.match);
        EXPECT_NEAR(c.w / s, c.canvas.x, 1e-2f) << c.w << "x" << c.h;
        EXPECT_NEAR(c.h / s, c.canvas.y, 1e-2f) << c.w << "x" << c.h;
    }
}

}  // namespace
