// Layout cost per frame, headless at 1080 x 1920: a scroll list of 200 rows whose wrapped
// labels are measured at their final width each frame, and a 500-node screen (a scroll list
// of rows and a grid of tiles) laid out and turned into a draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "../tools/demo_scene.h"
#include "platform/host/headless_host.h"
#include "platform/layout/content_size_fitter.h"
#include "platform/layout/grid_layout_group.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/layout_system.h"
#include "platform/layout/linear_layout_group.h"
#include "platform/text/font.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/scene_renderer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

using namespace ZimbryCards::Platform;

namespace {

void Stretch(Node& n) {
    n.Transform().SetAnchors({0, 0}, {1, 1});
    n.Transform().SetSizeDelta({0, 0});
}

// "Défilement" > "Vue" (mask) > "Contenu" (vertical group + fitter); returns the content.
Node& ScrollList(Scene& scene, Node& parent) {
    Node& root = scene.CreateNode("Défilement", &parent);
    Stretch(root);
    Node& view = scene.CreateNode("Vue", &root);
    Stretch(view);
    view.Add<Image>().SetColor({0, 0, 0, 0});
    view.Add<Mask>();
    Node& content = Demo::ListContent(scene, view, false);
    auto& scroll = root.Add<ScrollView>();
    scroll.SetContent(content);
    scroll.SetViewport(view);
    scroll.SetHorizontal(false);
    scroll.SetScrollSensitivity(60);
    return content;
}

Text& Label(Scene& scene, Node& parent, const std::string& s, int size) {
    Node& n = scene.CreateNode("Texte", &parent);
    auto& t = n.Add<Text>();
    t.SetText(s);
    t.SetFontSize(size);
    t.SetRaycastTarget(false);
    return t;
}

const char* const Hint =
    "Recycle tes doublons pour gagner de la poussière, puis fabrique la carte qui manque à ta série : "
    "les cartes dorées et irisées comptent double.";

void BM_ScrollList200WrappedRows(benchmark::State& state) {
    HeadlessHost host(1080, 1920);
    Scene& scene = host.GetScene();
    Node& canvas = scene.CreateNode("Interface");
    canvas.Add<CanvasScaler>();
    Node& content = ScrollList(scene, canvas);
    const FontPtr font = Fonts::Load("Polices/Texte");
    for (int i = 0; i < 200; ++i) Label(scene, content, std::to_string(i + 1) + ". " + Hint, 30).SetFont(font);
    LayoutSystem layout;
    layout.Run(scene);
    // Argument 1 alternates the width so every row is wrapped again at its new width;
    // 0 is a steady frame.
    const bool resize = state.range(0) != 0;
    const float width[2] = {1080, 1000};
    int flip = 0;
    for (auto _ : state) {
        if (resize) canvas.Transform().SetCanvasRoot({width[flip ^= 1], 1920}, 1, {1080, 1920});
        layout.Run(scene);
        benchmark::DoNotOptimize(content.Transform().Size().y);
    }
    state.counters["content height"] = content.Transform().Size().y;
    state.counters["nodes"] = static_cast<double>(scene.LiveNodeCount());
}
BENCHMARK(BM_ScrollList200WrappedRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 60 list rows (box, fill, label: 180 nodes) plus a 4-column grid of 80 tiles (tile, art,
// caption, badge: 320 nodes): 500 and a few.
void BM_Screen500LayoutAndDrawList(benchmark::State& state) {
    HeadlessHost host(1080, 1920);
    auto renderer = SceneRenderer::Headless(1080, 1920);
    host.SetRenderer(renderer.get());
    Scene& scene = host.GetScene();
    Node& canvas = scene.CreateNode("Interface");
    canvas.Add<CanvasScaler>();
    Node& content = ScrollList(scene, canvas);
    const FontPtr font = Fonts::Load("Polices/Texte");
    for (int i = 0; i < 60; ++i) {
        Node& row = scene.CreateNode("Ligne", &content);
        row.Add<Image>().SetColor({0.2f, 0.15f, 0.3f, 1});
        row.Add<LayoutElement>().SetMinHeight(120);
        Node& fill = scene.CreateNode("Remplissage", &row);
        fill.Transform().SetAnchors({0, 0}, {1, 1});
        fill.Transform().SetSizeDelta({-16, -16});
        fill.Add<Image>().SetColor({1, 0.96f, 0.9f, 1});
        Label(scene, fill, "Ligne " + std::to_string(i + 1) + " : une carte légendaire", 32).SetFont(font);
    }
    Node& grid = scene.CreateNode("Grille", &content);
    auto& g = grid.Add<GridLayoutGroup>();
    g.SetCellSize({220, 308});
    g.SetSpacing({20, 20});
    g.SetColumnCount(4);
    g.SetChildAlignment(TextAnchor::UpperCenter);
    for (int i = 0; i < 80; ++i) {
        Node& tile = scene.CreateNode("Case", &grid);
        tile.Add<Image>().SetColor({0.3f, 0.5f, 0.9f, 1});
        Node& art = scene.CreateNode("Illustration", &tile);
        art.Transform().SetSizeDelta({180, 180});
        art.Add<Image>().SetColor({0.9f, 0.6f, 0.2f, 1});
        Label(scene, tile, "Carte " + std::to_string(i + 1), 24).SetFont(font);
        Node& badge = scene.CreateNode("Badge", &tile);
        badge.Transform().SetAnchors({1, 1}, {1, 1});
        badge.Transform().SetSizeDelta({40, 40});
        badge.SetLocalRotation(45);
        badge.Add<Image>().SetColor({1, 0.85f, 0.3f, 1});
    }
    LayoutSystem layout;
    host.Step(1.0 / 60);  // fonts, atlases and uploads outside the timing
    for (auto _ : state) {
        layout.Run(scene);
        renderer->BuildDrawList(scene, host.Screen());
        benchmark::DoNotOptimize(renderer->List());
    }
    state.counters["nodes"] = static_cast<double>(scene.LiveNodeCount());
}
BENCHMARK(BM_Screen500LayoutAndDrawList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
