#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/imgui/gui_overlay.h"
#include "platform/imgui/immediate_gui.h"
#include "platform/ui/scene_renderer.h"

namespace ZimbryCards::Platform {
namespace {

constexpr int ScreenW = 1080, ScreenH = 1920;

// A front end shaped like the prototype's: a 900-unit-high space, an area with a title and two
// rows of controls, and a few fixed-size parts below.
struct Front {
    GuiStyle title, button, wrapped;
    std::vector<std::string> clicks;
    bool toggled = false;
    bool secondEnabled = true;
    Rect reserved;
    Vec2 scroll;
    bool withScroll = false;
    float scale = 0, width = 0;

    Front() {
        const GuiSkin& skin = GuiSkin::Default();
        title = skin.label;
        title.fontSize = 30;
        title.fontStyle = FontStyle::Bold;
        button = skin.button;
        button.fontSize = 20;
        wrapped = skin.label;
        wrapped.fontSize = 16;
        wrapped.wordWrap = true;
    }

    void operator()(ImmediateGui& gui) {
        if (gui.EventType() == GuiEventType::Repaint) gui.DrawTexture({0, 0, float(gui.ScreenWidth()), float(gui.ScreenHeight())}, ImmediateGui::WhiteTexture());
        scale = float(gui.ScreenHeight()) / 900.0f;
        gui.matrix = Affine::Scale({scale, scale});
        width = float(gui.ScreenWidth()) / scale - 40;
        gui.BeginArea({20, 15, width, 870});
        gui.Label("Zimbry Cards — prototype", title);
        gui.Space(10);
        gui.BeginHorizontal();
        if (gui.Button("Ouvrir un paquet (10)", button, {.height = 50})) clicks.push_back("ouvrir");
        gui.enabled = secondEnabled;
        if (gui.Button("Alchimie", button, {.height = 50})) clicks.push_back("alchimie");
        gui.enabled = true;
        if (gui.Button("Passer", button, {.width = 140, .height = 40})) clicks.push_back("passer");
        gui.EndHorizontal();
        gui.Space(10);
        gui.BeginHorizontal();
        toggled = gui.Toggle(toggled, "Paquet", button, {.height = 40});
        gui.Label("Une ligne de message assez longue pour passer à la ligne dans une colonne étroite.", wrapped);
        gui.EndHorizontal();
        reserved = gui.LayoutRect(width, 150);
        if (withScroll) {
            scroll = gui.BeginScrollView(scroll);
            for (int i = 0; i < 40; ++i)
                if (gui.Button("Ligne " + std::to_string(i), button, {.height = 40})) clicks.push_back("ligne " + std::to_string(i));
            gui.EndScrollView();
        }
        gui.EndArea();
    }
};

// Pixel centre of a GUI rect under the front's scale.
Vec2 Centre(const Front& f, const Rect& r) { return {(r.x + r.width / 2) * f.scale, (r.y + r.height / 2) * f.scale}; }

void RunFrame(ImmediateGui& gui, Front& front, DrawList& list) {
    list.Clear();
    gui.Frame(ScreenW, ScreenH, list, std::ref(front));
}

TEST(ImmediateGuiTest, RowsAreLaidOutInTheArea) {
    ImmediateGui gui;
    Front front;
    DrawList list;
    RunFrame(gui, front, list);
    const GuiLayout& L = gui.Layout();
    // Items in call order: area, title, space, row, 3 buttons, space, row, toggle, label, rect.
    ASSERT_EQ(L.Count(), 12);
    EXPECT_NEAR(front.width, 466.25f, 1e-3f);

    const Rect titleRect = L.Item(1).rect;
    EXPECT_EQ(titleRect.x, 20);
    EXPECT_EQ(titleRect.y, 15);
    EXPECT_NEAR(titleRect.width, 466.25f, 1e-3f);
    EXPECT_GT(titleRect.height, 30);

    // Margins of 4 on both sides of a space of 10: 18 between title and row.
    const Rect open = L.Item(4).rect, alch = L.Item(5).rect, skip = L.Item(6).rect;
    EXPECT_NEAR(open.y, titleRect.y + titleRect.height + 18, 1e-3f);
    EXPECT_EQ(open.height, 50);
    EXPECT_EQ(alch.height, 50);
    EXPECT_EQ(skip.height, 40);
    EXPECT_EQ(skip.width, 140);
    EXPECT_EQ(open.x, 20);
    EXPECT_NEAR(alch.x, open.x + open.width + 4, 1e-3f);
    EXPECT_NEAR(skip.x + skip.width, 20 + 466.25f, 1e-3f);  // the stretching buttons fill the row
    EXPECT_EQ(L.Item(3).rect.height, 50);                    // the row is as tall as its tallest

    // The wrapped label takes the rest of its row and grows to its wrapped height.
    const Rect toggle = L.Item(9).rect, message = L.Item(10).rect;
    EXPECT_EQ(toggle.height, 40);
    EXPECT_NEAR(message.x, toggle.x + toggle.width + 4, 1e-3f);
    EXPECT_NEAR(message.x + message.width, 486.25f, 1e-3f);
    EXPECT_GT(message.height, 40);
    EXPECT_NEAR(L.Item(8).rect.height, message.height, 1e-3f);

    const Rect fixed = L.Item(11).rect;
    EXPECT_EQ(fixed.height, 150);
    EXPECT_NEAR(fixed.y, L.Item(8).rect.y + L.Item(8).rect.height + 4, 1e-3f);  // the label's margin
    EXPECT_EQ(front.reserved, fixed);  // the layout rect is handed back in the repaint

    // The repaint drew the background first, at identity: the whole screen in pixels.
    ASSERT_FALSE(list.Vertices().empty());
    float maxX = 0, maxY = 0;
    for (int k = 0; k < 4; ++k) {
        maxX = std::max(maxX, list.Vertices()[k].position.x);
        maxY = std::max(maxY, list.Vertices()[k].position.y);
    }
    EXPECT_EQ(maxX, float(ScreenW));
    EXPECT_EQ(maxY, float(ScreenH));
}

TEST(ImmediateGuiTest, ClicksNeedPressAndReleaseOnTheSameEnabledControl) {
    ImmediateGui gui;
    Front front;
    DrawList list;
    RunFrame(gui, front, list);
    const Rect open = gui.Layout().Item(4).rect, alch = gui.Layout().Item(5).rect, toggle = gui.Layout().Item(9).rect;
    auto tap = [&](Vec2 down, Vec2 up) {
        gui.Queue({GuiEventType::PointerDown, down, {}});
        gui.Queue({GuiEventType::PointerDrag, up, up - down});
        gui.Queue({GuiEventType::PointerUp, up, {}});
        RunFrame(gui, front, list);
    };

    tap(Centre(front, open), Centre(front, open));
    EXPECT_EQ(front.clicks, std::vector<std::string>{"ouvrir"});
    tap(Centre(front, open), Centre(front, alch));  // released over another control
    tap(Centre(front, open), {5, 5});               // released outside
    EXPECT_EQ(front.clicks.size(), 1u);

    front.secondEnabled = false;
    tap(Centre(front, alch), Centre(front, alch));
    EXPECT_EQ(front.clicks.size(), 1u);
    front.secondEnabled = true;
    tap(Centre(front, alch), Centre(front, alch));
    EXPECT_EQ(front.clicks.back(), "alchimie");

    tap(Centre(front, toggle), Centre(front, toggle));
    EXPECT_TRUE(front.toggled);
    tap(Centre(front, toggle), Centre(front, toggle));
    EXPECT_FALSE(front.toggled);

    // Host events arrive with a lower-left origin.
    const Vec2 c = Centre(front, open);
    HostEvent down{HostEvent::Kind::Pointer, {-1, PointerPhase::Down, {c.x, ScreenH - c.y}}, {}, false};
    HostEvent up = down;
    up.pointer.phase = PointerPhase::Up;
    gui.QueueHostEvent(down, ScreenH);
    gui.QueueHostEvent(up, ScreenH);
    RunFrame(gui, front, list);
    EXPECT_EQ(front.clicks.back(), "ouvrir");
    EXPECT_EQ(front.clicks.size(), 3u);
}

TEST(ImmediateGuiTest, ScrollViewFillsTheAreaScrollsByDragAndCancelsTheClick) {
    ImmediateGui gui;
    Front front;
    front.withScroll = true;
    DrawList list;
    RunFrame(gui, front, list);
    const GuiLayout& L = gui.Layout();
    const int view = 12;
    ASSERT_EQ(L.Item(view).kind, GuiLayoutItem::Kind::ScrollView);
    const Rect v = L.Item(view).rect;
    EXPECT_NEAR(v.y + v.height, 15 + 870, 1e-3f);  // the rest of the area
    const float content = L.ContentHeight(view);
    EXPECT_NEAR(content, 40 * 40 + 39 * 4, 1e-3f);

    // A row below the view's bottom is clipped: pressing there clicks nothing.
    const Rect hidden = L.Item(view + 2 + 39).rect;
    ASSERT_GT(hidden.y, v.y + v.height);
    const Vec2 below{Centre(front, hidden).x, (v.y + v.height + 5) * front.scale};
    gui.Queue({GuiEventType::PointerDown, below, {}});
    gui.Queue({GuiEventType::PointerUp, below, {}});
    RunFrame(gui, front, list);
    EXPECT_TRUE(front.clicks.empty());

    // Dragging up by 100 units from a row scrolls by 100 and that row does not click.
    const Vec2 start = Centre(front, L.Item(view + 2).rect);
    const Vec2 step{0, -50 * front.scale};
    gui.Queue({GuiEventType::PointerDown, start, {}});
    gui.Queue({GuiEventType::PointerDrag, start + step, step});
    gui.Queue({GuiEventType::PointerDrag, start + step + step, step});
    gui.Queue({GuiEventType::PointerUp, start + step + step, {}});
    RunFrame(gui, front, list);
    EXPECT_NEAR(front.scroll.y, 100, 1e-3f);
    EXPECT_TRUE(front.clicks.empty());
    EXPECT_NEAR(L.Item(view + 2).rect.y, v.y - 100, 1e-3f);

    // A small movement under the threshold still clicks the row under the pointer.
    const Vec2 row = Centre(front, L.Item(view + 2 + 5).rect);
    gui.Queue({GuiEventType::PointerDown, row, {}});
    gui.Queue({GuiEventType::PointerDrag, row + Vec2{0, 3}, {0, 3}});
    gui.Queue({GuiEventType::PointerUp, row + Vec2{0, 3}, {}});
    RunFrame(gui, front, list);
    EXPECT_EQ(front.clicks, std::vector<std::string>{"ligne 5"});

    // The wheel scrolls, clamped to the content's end.
    for (int i = 0; i < 200; ++i) gui.Queue({GuiEventType::Scroll, Centre(front, v), {0, 1}});
    RunFrame(gui, front, list);
    EXPECT_NEAR(front.scroll.y, content - v.height, 1e-3f);
}


// The solver alone, on items of known sizes.
// Scripted runs and tests find what the last repaint drew by its text, whole or by its first
// line, where it is visible; centred text is drawn from whole pixels at any scale.
TEST(ImmediateGuiTest, DrawnTextsAreFoundWhereTheyAreVisible) {
    ImmediateGui gui;
    DrawList list;
    GuiStyle centred = GuiSkin::Default().label;
    centred.fontSize = 20;
    centred.alignment = TextAnchor::MiddleCenter;
    const float scale = 1.7f;
    Vec2 scroll;
    const auto frame = [&] {
        list.Clear();
        gui.Frame(600, 600, list, [&](ImmediateGui& g) {
            g.matrix = Affine::Scale({scale, scale});
            g.BeginArea({10.3f, 10.3f, 300, 300});
            g.Label({20.4f, 20.45f, 200, 60}, "Titre\nsous-titre", centred);
            g.Space(70);
            scroll = g.BeginScrollView(scroll);
            for (int i = 0; i < 40; ++i) g.Button("Ligne " + std::to_string(i), g.Skin().button, {.height = 30});
            g.EndScrollView();
            g.EndArea();
        });
    };
    frame();
    const std::optional<Rect> title = gui.FindDrawn("Titre");
    ASSERT_TRUE(title);
    EXPECT_EQ(gui.FindDrawn("Titre\nsous-titre"), title);
    EXPECT_NEAR(title->x, 20.4f * scale, 0.01f);
    EXPECT_NEAR(title->width, 200 * scale, 0.01f);
    EXPECT_FALSE(gui.FindDrawn("sous-titre")) << "only the first line names a text";
    EXPECT_FALSE(gui.FindDrawn("Absent"));

    // Clipped to the scroll view: the last lines are out of view until it scrolls.
    const std::optional<Rect> first = gui.FindDrawn("Ligne 0");
    ASSERT_TRUE(first);
    EXPECT_FALSE(gui.FindDrawn("Ligne 39"));
    gui.Queue({GuiEventType::Scroll, first->Center(), {0, 1000}});
    frame();
    frame();
    EXPECT_TRUE(gui.FindDrawn("Ligne 39"));
    EXPECT_FALSE(gui.FindDrawn("Ligne 0"));

    // Every glyph quad has its corners on whole pixels (drawn outside any clip, which would cut them).
    list.Clear();
    gui.Frame(600, 600, list, [&](ImmediateGui& g) {
        g.matrix = Affine::Scale({scale, scale});
        g.Label({20.4f, 20.45f, 200, 61.3f}, "Titre\nsous-titre", centred);
    });
    int glyphCorners = 0;
    for (const DrawBatch& batch : list.Batches()) {
        if (!batch.texture) continue;
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const Vec2 p = list.Vertices()[static_cast<size_t>(list.Indices()[i])].position;
            EXPECT_NEAR(p.x, std::round(p.x), 1e-3f);
            EXPECT_NEAR(p.y, std::round(p.y), 1e-3f);
            ++glyphCorners;
        }
    }
    EXPECT_GT(glyphCorners, 0);

    // A button too narrow for its text keeps the text inside its rect.
    list.Clear();
    gui.Frame(600, 600, list, [&](ImmediateGui& g) {
        g.matrix = Affine::Scale({scale, scale});
        g.Button({20, 20, 60, 30}, "Un texte bien trop long pour ce bouton", g.Skin().button);
    });
    float right = 0;
    for (const DrawBatch& batch : list.Batches())
        for (uint32_t i = batch.firstIndex; batch.texture && i < batch.firstIndex + batch.indexCount; ++i)
            right = std::max(right, list.Vertices()[static_cast<size_t>(list.Indices()[i])].position.x);
    EXPECT_GT(right, 20 * scale);
    EXPECT_LE(right, 80 * scale + 1e-3f);
}

TEST(GuiLayoutTest, RowsShareSqueezeAndFillHeight) {
    auto control = [](float minWidth, float height, std::optional<float> fixedWidth = std::nullopt) {
        GuiLayoutItem item;
        item.minSize = {minWidth, height};
        item.fixedWidth = fixedWidth;
        item.margin = {4, 4, 4, 4};
        return item;
    };
    struct Case {
        float areaWidth;
        float expectA, expectB;  // widths of the two stretching controls beside a fixed one of 50
    };
    // 200 wide: 200 - 50 - 8 (two gaps) - 60 - 20 = 62 extra, 31 each.
    // 100 wide: mins need 138, so the stretchers lose 38 in proportion 60:20.
    const Case cases[] = {{200, 91, 51}, {138, 60, 20}, {100, 31.5f, 10.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaWidth);
        GuiLayout layout;
        layout.BeginArea({10, 20, c.areaWidth, 300});
        layout.BeginGroup(true, {}, {}, std::nullopt, std::nullopt, true);
        const int a = layout.Add(control(60, 30));
        const int fixed = layout.Add(control(0, 40, 50));
        const int b = layout.Add(control(20, 30));
        layout.End();
        const int view = layout.BeginScrollView({0, 0});
        layout.Add(control(10, 500));
        layout.End();
        layout.End();
        layout.Solve();
        EXPECT_NEAR(layout.Item(a).rect.width, c.expectA, 1e-3f);
        EXPECT_NEAR(layout.Item(b).rect.width, c.expectB, 1e-3f);
        EXPECT_EQ(layout.Item(fixed).rect.width, 50);
        EXPECT_NEAR(layout.Item(b).rect.x, 10 + c.expectA + 4 + 50 + 4, 1e-3f);
        // The row is as tall as its tallest; the scroll view takes the rest of the area.
        EXPECT_EQ(layout.Item(1).rect.height, 40);
        EXPECT_NEAR(layout.Item(view).rect.y, 20 + 40 + 4, 1e-3f);
        EXPECT_NEAR(layout.Item(view).rect.y + layout.Item(view).rect.height, 320, 1e-3f);
        EXPECT_EQ(layout.ContentHeight(view), 500);
    }
}

// Run inside a host's frames, the GUI draws above the scene and takes the host's pointer input
// (lower-left origin) at the right place; once detached it neither draws nor runs.
TEST(GuiOverlayTest, RunsAndDrawsEachHostFrame) {
    HeadlessHost host{400, 400};
    auto renderer = SceneRenderer::Headless(400, 400);
    ASSERT_NE(renderer, nullptr);
    host.SetRenderer(renderer.get());
    int repaints = 0, clicks = 0;
    const Rect target{100, 50, 200, 100};  // pixels, origin top-left
    auto overlay = std::make_unique<GuiOverlay>(host, *renderer, [&](ImmediateGui& gui) {
        if (gui.EventType() == GuiEventType::Repaint) {
            ++repaints;
            gui.color = {1, 0, 0, 1};
            gui.DrawTexture(target, ImmediateGui::WhiteTexture());
            gui.color = Color::White();
        }
        if (gui.Button(target, "", gui.Skin().none)) ++clicks;
    });
    const auto red = [&](int x, int y) {
        const Image32 img = renderer->ReadPixels();
        const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        return p[0] == 255 && p[1] == 0 && p[2] == 0;
    };
    const auto tap = [&](Vec2 screen) {
        host.PointerDown(screen);
        host.Step(0.016);
        host.PointerUp(screen);
        host.Step(0.016);
    };

    host.Step(0.016);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(red(200, 60));
    EXPECT_FALSE(red(200, 160));
    tap({200, 400 - 60});  // inside the target, which lies near the top
    EXPECT_EQ(clicks, 1);
    tap({200, 60});  // the same x near the bottom: outside
    EXPECT_EQ(clicks, 1);

    overlay.reset();
    host.Step(0.016);
    EXPECT_EQ(repaints, 5);
    EXPECT_FALSE(red(200, 60));
}

}  // namespace
}  // namespace ZimbryCards::Platform
