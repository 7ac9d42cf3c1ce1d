// Frame cost of the platform drawing, headless at 1080 x 1920: layout + draw-list building, and
// rendering the list with the software renderer, for the demo scene and for a list screen of
// 500 nodes (100 rows of an outlined box with a wrapped label).
#include <benchmark/benchmark.h>

#include "../tools/demo_scene.h"
#include "platform/layout/content_size_fitter.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/layout_system.h"
#include "platform/layout/linear_layout_group.h"

using namespace ZimbryCards::Platform;

namespace {

struct Screen {
    HeadlessHost host{1080, 1920};
    std::unique_ptr<SceneRenderer> renderer = SceneRenderer::Headless(1080, 1920);
    LayoutSystem layout;
    Demo::Sprites sprites = Demo::MakeSprites();

    Screen() {
        host.SetRenderer(renderer.get());
        host.SetLayoutPass(&layout);
    }
    void LayoutAndDrawList() {
        layout.Run(host.GetScene());
        renderer->BuildDrawList(host.GetScene(), host.Screen());
    }
};

// 100 rows x (box outline, fill, two bevels, label) = 500 nodes under a vertical group.
void BuildList(Screen& s) {
    Scene& scene = s.host.GetScene();
    Node& canvas = scene.CreateNode("Interface");
    canvas.Add<CanvasScaler>();
    Node& content = Demo::ListContent(scene, canvas, true);
    const FontPtr body = Fonts::Load("Polices/Texte");
    for (int i = 0; i < 100; ++i) {
        Node& fill = Demo::Box(scene, content, "Ligne", s.sprites, {0.5f, 0.5f}, {0, 0}, {0, 0}, Demo::Hex(0xFFF6E8));
        fill.Parent()->Add<LayoutElement>().SetMinHeight(120);
        Demo::Label(scene, fill, "Ligne " + std::to_string(i + 1) + " : une carte légendaire, dorée et brillante", 32,
                    Demo::Hex(0x2B2440), body);
    }
    // One full frame first: fonts, atlases and uploads happen outside the timing.
    s.host.Step(1.0 / 60);
}

void Report(benchmark::State& state, Screen& s) {
    state.counters["nodes"] = static_cast<double>(s.host.GetScene().LiveNodeCount());
    state.counters["triangles"] = static_cast<double>(s.renderer->List().Indices().size() / 3);
}

void BM_DemoLayoutAndDrawList(benchmark::State& state) {
    Screen s;
    Demo::Build(s.host.GetScene(), s.sprites);
    s.host.Step(1.0 / 60);
    for (auto _ : state) s.LayoutAndDrawList();
    Report(state, s);
}
BENCHMARK(BM_DemoLayoutAndDrawList)->Unit(benchmark::kMillisecond);

void BM_DemoRender(benchmark::State& state) {
    Screen s;
    Demo::Build(s.host.GetScene(), s.sprites);
    s.host.Step(1.0 / 60);
    s.LayoutAndDrawList();
    for (auto _ : state) {
        s.renderer->RenderDrawList();
        s.renderer->Present();
    }
    Report(state, s);
}
BENCHMARK(BM_DemoRender)->Unit(benchmark::kMillisecond);

// The target: under 1 ms per frame for a screen of 500 nodes.
void BM_List500LayoutAndDrawList(benchmark::State& state) {
    Screen s;
    BuildList(s);
    for (auto _ : state) s.LayoutAndDrawList();
    Report(state, s);
}
BENCHMARK(BM_List500LayoutAndDrawList)->Unit(benchmark::kMillisecond);

void BM_List500Render(benchmark::State& state) {
    Screen s;
    BuildList(s);
    s.LayoutAndDrawList();
    for (auto _ : state) {
        s.renderer->RenderDrawList();
        s.renderer->Present();
    }
    Report(state, s);
}
BENCHMARK(BM_List500Render)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
