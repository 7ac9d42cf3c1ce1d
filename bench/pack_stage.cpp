// Frame cost of the pack stage mid-reveal on a 1080 x 2400 phone: updates, routines, layout and
// the draw list (no rasterising). Target: at most 1 ms per frame.
//   PackStageShowing: four new cards face up with their finishes, halos pulsing and banners,
//                     one card still face down.
//   PackStageRevealing: the half second after all five cards are tapped at once: flips, 80
//                       burst squares, halos and banners appearing (each measured frame is one
//                       iteration; the deal before it is not timed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/catalog.h"
#include "core/pack_result.h"
#include "formats/sample_catalog.h"
#include "platform/host/headless_host.h"
#include "platform/input/event_system.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"
#include "platform/system/random.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/scene_renderer.h"
#include "screens/home/pack_area.h"
#include "ui/ui.h"

using namespace ZimbryCards;
using App::PackArea;
using App::Ui;
using Core::Variant;

namespace {

constexpr double FrameTime = 1.0 / 60;

struct Stage {
    Platform::HeadlessHost host{1080, 2400};
    std::unique_ptr<Platform::SceneRenderer> renderer = Platform::SceneRenderer::Headless(1080, 2400);
    Core::CardCatalog catalog = Core::SampleCatalog::Create(1);
    PackArea* stage = nullptr;

    Stage() {
        Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
        Platform::Random::Seed(17);
        host.SetSafeArea({0, 0, 1080, 2400 - 120});
        Platform::Scene& scene = host.GetScene();
        Platform::Node& canvas = scene.CreateNode("Interface");
        canvas.Add<Platform::CanvasScaler>();
        scene.CreateNode("EventSystem").Add<Platform::EventSystem>();
        Ui::Img(Ui::Stretch(Ui::Node("Fond", canvas)), nullptr, Ui::Background());
        Platform::Node& centre = Ui::Stretch(Ui::Node("Centre", canvas), 30, 600, 30, 500);
        stage = &PackArea::Create(centre, [] { return true; });
        Frame();
    }

    // Five new cards of mixed rarities, each with a finish.
    Core::PackResult Pack() const {
        const Variant finishes[] = {Variant::Foil, Variant::Holo | Variant::Shiny, Variant::Golden,
                                    Variant::Iridescent, Variant::GoldFoil};
        std::vector<Core::PulledCard> cards;
        for (int i = 0; i < 5; ++i) {
            const Core::CardDefinition& card = catalog.All()[static_cast<size_t>(i * 17) % catalog.All().size()];
            cards.emplace_back(card, finishes[i], true, true, finishes[i], false);
        }
        return Core::PackResult(std::move(cards), false, {}, std::nullopt, std::nullopt, 0);
    }

    void Deal() {
        stage->Play(Pack());
        while (stage->IsOpening()) Frame();
        for (int i = 0; i < 15; ++i) Frame();
    }

    // One frame: updates, routines, fitting, scaler, layout; then the draw list.
    void Frame() {
        host.Step(FrameTime);
        renderer->BuildDrawList(host.GetScene(), host.Screen());
    }

    void Report(benchmark::State& state) {
        state.counters["nodes"] = static_cast<double>(host.GetScene().LiveNodeCount());
        state.counters["routines"] = static_cast<double>(host.GetScene().Routines().Count());
        state.counters["triangles"] = static_cast<double>(renderer->List().Indices().size() / 3);
    }
};

void BM_PackStageShowing(benchmark::State& state) {
    Stage s;
    s.Deal();
    for (int i = 0; i < 4; ++i) s.stage->Reveal(i);
    for (int i = 0; i < 60; ++i) s.Frame();  // flips and bursts are over
    for (auto _ : state) s.Frame();
    s.Report(state);
}
BENCHMARK(BM_PackStageShowing)->Unit(benchmark::kMillisecond);

void BM_PackStageRevealing(benchmark::State& state) {
    Stage s;
    constexpr int Measured = 30;  // half a second: flips, settles and bursts
    int frame = Measured;
    for (auto _ : state) {
        if (frame == Measured) {
            s.Deal();
            for (int i = 0; i < 5; ++i) s.stage->Reveal(i);
            frame = 0;
        }
        const auto start = std::chrono::steady_clock::now();
        s.Frame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    s.Report(state);
}
BENCHMARK(BM_PackStageRevealing)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
