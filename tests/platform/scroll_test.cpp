#include <gtest/gtest.h>

#include "platform/host/headless_host.h"
#include "platform/input/button.h"
#include "platform/input/event_system.h"
#include "platform/layout/content_size_fitter.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/linear_layout_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"

using namespace ZimbryCards::Platform;

namespace {

// A vertical list like the game's: 20 rows of 200 units in a 1520-unit viewport whose top
// edge is at screen y 1720 (scale 1).
struct ScrollFixture : ::testing::Test {
    HeadlessHost host{1080, 1920};
    Scene& scene = host.GetScene();
    Node& canvas = scene.CreateNode("Interface");
    Node* content = nullptr;
    ScrollView* scroll = nullptr;
    std::vector<int> clicks = std::vector<int>(20, 0);

    void SetUp() override {
        canvas.Add<CanvasScaler>();
        scene.CreateNode("EventSystem").Add<EventSystem>();
        Node& root = scene.CreateNode("Défilement", &canvas);
        Stretch(root, 200, 200);
        Node& view = scene.CreateNode("Vue", &root);
        Stretch(view, 0, 0);
        view.Add<Image>().SetColor({0, 0, 0, 0});
        view.Add<Mask>();
        content = &scene.CreateNode("Contenu", &view);
        content->Transform().SetAnchors({0, 1}, {1, 1});
        content->Transform().SetPivot({0.5f, 1});
        content->Transform().SetSizeDelta({0, 0});
        auto& group = content->Add<VerticalLayoutGroup>();
        group.SetChildForceExpand(true, false);
        content->Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        for (int i = 0; i < 20; ++i) {
            Node& row = scene.CreateNode("Ligne " + std::to_string(i), content);
            row.Add<Image>();
            row.Add<LayoutElement>().SetPreferredHeight(200);
            row.Add<Button>().AddListener([this, i] { ++clicks[i]; });
        }
        scroll = &root.Add<ScrollView>();
        scroll->SetContent(*content);
        scroll->SetViewport(view);
        scroll->SetHorizontal(false);
        scroll->SetScrollSensitivity(60);
        host.Step(1.0 / 60);
    }
    static void Stretch(Node& n, float bottom, float top) {
        n.Transform().SetAnchors({0, 0}, {1, 1});
        n.Transform().SetOffsetMin({0, bottom});
        n.Transform().SetOffsetMax({0, -top});
    }
    float Y() const { return content->Transform().AnchoredPosition().y; }
    // Drags the mouse from `from` by dy screen pixels in steps, one frame each.
    void Drag(Vec2 from, float dy, int steps, bool release = true) {
        host.PointerDown(from);
        host.Step(1.0 / 60);
        for (int i = 1; i <= steps; ++i) {
            host.PointerMove({from.x, from.y + dy * i / steps});
            host.Step(1.0 / 60);
        }
        if (release) {
            host.PointerUp({from.x, from.y + dy});
            host.Step(1.0 / 60);
        }
    }
};

TEST_F(ScrollFixture, TapOnARowClicksWhileADragFromItScrolls) {
    host.PointerDown({540, 1620});  // row 0
    host.PointerUp({540, 1620});
    host.Step(1.0 / 60);
    EXPECT_EQ(clicks[0], 1);
    EXPECT_FLOAT_EQ(Y(), 0);

    Drag({540, 1220}, 300, 10);  // from row 2, upwards
    EXPECT_EQ(clicks[2], 0) << "a drag cancels the tile's click";
    EXPECT_GT(Y(), 299) << "content follows the finger";

    // The row now under the old position of row 0 is row 1.
    host.Run(2.0);
    const float y = Y();
    host.PointerDown({540, 1620});
    host.PointerUp({540, 1620});
    host.Step(1.0 / 60);
    const int under = static_cast<int>((100 + y) / 200);
    EXPECT_EQ(clicks[under], 1) << y;
}

TEST_F(ScrollFixture, ElasticEdgeStretchesThenSpringsBack) {
    Drag({540, 1220}, -400, 8, false);  // pull the top of the list down
    const float stretched = Y();
    EXPECT_LT(stretched, -100);
    EXPECT_GT(stretched, -400) << "the rubber band gives less than the finger moved";
    host.PointerUp({540, 820});
    host.Step(1.0 / 60);
    host.Run(0.1);
    EXPECT_GT(Y(), stretched) << "springing back";
    host.Run(1.0);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(scroll->Velocity().y, 0);

    // The far end springs back too: content bottom rests on the viewport bottom (4000 - 1520).
    Drag({540, 400}, 1400, 4);
    for (int i = 0; i < 3; ++i) Drag({540, 400}, 1400, 4);
    host.Run(3.0);
    EXPECT_NEAR(Y(), 2480, 0.5f);
}

TEST_F(ScrollFixture, FlingGlidesOnThenStops) {
    Drag({540, 600}, 600, 6);  // fast: 100 px a frame
    const float released = Y();
    host.Run(0.2);
    EXPECT_GT(Y(), released + 50) << "inertia carries the content on";
    host.Run(6.0);
    const float rest = Y();
    host.Run(0.5);
    EXPECT_FLOAT_EQ(Y(), rest);
    EXPECT_LE(rest, 2480.5f);
}

TEST_F(ScrollFixture, WheelMovesBySensitivityAndMaskCutsHits) {
    host.Wheel({540, 960}, {0, -1});  // a notch toward the user: further down the list
    host.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(Y(), 60);
    host.Wheel({540, 960}, {0, 2});  // past the top: springs back to it
    host.Step(1.0 / 60);
    EXPECT_LT(Y(), 0);
    host.Run(1.0);
    EXPECT_NEAR(Y(), 0, 0.5f);

    // Row 0 scrolled above the viewport's top edge cannot be tapped there.
    Drag({540, 1000}, 150, 3);
    host.Run(2.0);
    host.PointerDown({540, 1800});
    host.PointerUp({540, 1800});
    host.Step(1.0 / 60);
    EXPECT_EQ(clicks[0], 0);
}

}  // namespace
