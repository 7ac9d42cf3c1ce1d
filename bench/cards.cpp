// Frame cost of a screen of 30 cards (200 x 280, five columns) with mixed finishes, every effect
// running: the per-frame steps (creature animation, variant effects), layout and the draw list,
// at 1080 x 1920 headless. The target is at most 1 ms a frame. Also the draw list of one card
// with every finish at once, the largest a card draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "cards/card_view.h"
#include "formats/sample_catalog.h"
#include "platform/host/headless_host.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/draw_walk.h"
#include "platform/ui/scene_renderer.h"
#include "ui/palettes.h"
#include "ui/ui.h"

using namespace ZimbryCards;
using App::CardView;
using App::Ui;
using Core::Variant;

namespace {

constexpr Variant Everything = Variant::Shiny | Variant::Foil | Variant::GoldFoil | Variant::Holo | Variant::HoloGold |
                               Variant::Iridescent | Variant::IridescentGold | Variant::Golden | Variant::Glitched;

struct Screen {
    Platform::HeadlessHost host{1080, 1920};
    std::unique_ptr<Platform::SceneRenderer> renderer = Platform::SceneRenderer::Headless(1080, 1920);
    Core::CardCatalog catalog = Core::SampleCatalog::Create(1);
    Platform::Node* canvas = nullptr;

    Screen() {
        Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
        App::Palettes::Preview(App::Palettes::Light());
        canvas = &host.GetScene().CreateNode("Interface");
        canvas->Add<Platform::CanvasScaler>();
    }
    CardView& Card(float x, float y) {
        CardView& card = CardView::Create(*canvas, {200, 280});
        Ui::At(card.GetNode(), {0, 1}, {x, y}, {200, 280});
        return card;
    }
    // A frame without the software rendering: steps, routines, layout, then the draw list.
    void Frame() {
        host.Step(1.0 / 60);
        renderer->BuildDrawList(host.GetScene(), host.Screen());
    }
};

void BM_ThirtyCardsFrame(benchmark::State& state) {
    Screen s;
    const Variant looks[] = {Variant::Foil,
                             Variant::GoldFoil | Variant::Shiny,
                             Variant::Holo,
                             Variant::HoloGold,
                             Variant::Iridescent | Variant::Foil,
                             Variant::IridescentGold | Variant::Shiny,
                             Variant::Golden,
                             Variant::Glitched | Variant::Golden,
                             Variant::Shiny | Variant::Glitched | Variant::IridescentGold,
                             Everything};
    const auto& all = s.catalog.All();
    for (int i = 0; i < 30; ++i) {
        CardView& card = s.Card(140 + 200.0f * (i % 5), -(180 + 300.0f * (i / 5)));
        card.ShowFace(all[(i * 7) % all.size()], looks[i % 10], "");
    }
    // Fonts, glyph atlases and creature sprites are made outside the timing.
    for (int i = 0; i < 10; ++i) s.Frame();
    for (auto _ : state) s.Frame();
    state.counters["triangles"] = static_cast<double>(s.renderer->List().Indices().size() / 3);
    state.counters["batches"] = static_cast<double>(s.renderer->List().Batches().size());
}
BENCHMARK(BM_ThirtyCardsFrame)->Unit(benchmark::kMillisecond);

void BM_OneCardDrawList(benchmark::State& state) {
    Screen s;
    CardView& card = s.Card(540, -960);
    card.ShowFace(s.catalog.All()[0], Everything, "");
    for (int i = 0; i < 30; ++i) s.Frame();
    Platform::DrawList list;
    Platform::DrawWalk walk;
    size_t most = 0;
    for (auto _ : state) {
        s.host.Step(1.0 / 60);
        list.Clear();
        walk.BuildNode(card.GetNode(), list, 1920);
        most = std::max(most, list.Vertices().size());
    }
    state.counters["vertices"] = static_cast<double>(most);
    state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(BM_OneCardDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
