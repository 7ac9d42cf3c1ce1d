// Frame cost of the home screen in the middle of a reveal, headless on a 1080 x 2400 phone: the
// real game booted on the sample catalog, a pack dealt with two of its five cards turned (their
// halos pulsing, creatures breathing) and three still face down. One frame is the update, the
// routines and the layout (a host step without a renderer), then the draw list.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/game_session.h"
#include "app/zimbry_app.h"
#include "core/random_source.h"
#include "platform/host/headless_host.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/scene_renderer.h"
#include "screens/home/home_screen.h"
#include "screens/home/pack_area.h"
#include "screens/screens.h"
#include "ui/palettes.h"

using namespace ZimbryCards;

namespace {

struct MidReveal {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("zc_bench_home_" + std::to_string(::getpid()));
    Core::SystemRandomSource random{17};
    std::unique_ptr<Platform::HeadlessHost> host;
    std::unique_ptr<Platform::SceneRenderer> renderer;
    App::HomeScreen* home = nullptr;

    MidReveal() {
        std::filesystem::create_directories(data);
        Platform::DataFolder::SetRoot(data.string());
        Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
        App::Palettes::MarkWelcomed();
        App::ConnectScreens();
        host = std::make_unique<Platform::HeadlessHost>(1080, 2400);
        host->SetSafeArea({0, 0, 1080, 2280});
        renderer = Platform::SceneRenderer::Headless(1080, 2400);
        App::ZimbryApp::Boot(*host, [this] { return App::GameSession::Load(false, Platform::Disk::Real(), &random); });
        Step(1);
        Platform::Node* node = host->GetScene().Find("Zimbry Cards/Interface/Zone sûre/Colonne portrait/Accueil");
        home = node->Get<App::HomeScreen>();
        home->OnOpen();
        App::PackArea& stage = *home->Pack();
        while (stage.IsOpening()) Step(1);
        Step(0.3);
        stage.Reveal(0);
        stage.Reveal(1);
        Step(1);
        // Fonts, glyph pages and textures are made outside the timing.
        renderer->BuildDrawList(host->GetScene(), host->Screen());
        renderer->RenderDrawList();
    }
    ~MidReveal() {
        host.reset();
        App::ZimbryApp::ResetStatics();
        Platform::DataFolder::Reset();
        std::filesystem::remove_all(data);
    }
    void Step(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) host->Step(1.0 / 60);
    }
};

void BM_HomeMidRevealFrame(benchmark::State& state) {
    MidReveal s;
    for (auto _ : state) {
        s.host->Step(1.0 / 60);
        s.renderer->BuildDrawList(s.host->GetScene(), s.host->Screen());
    }
    App::PackArea& stage = *s.home->Pack();
    if (!stage.IsRevealing() || stage.IsShowingCards()) state.SkipWithError("the pack is no longer mid-reveal");
    state.counters["nodes"] = static_cast<double>(s.host->GetScene().LiveNodeCount());
    state.counters["triangles"] = static_cast<double>(s.renderer->List().Indices().size() / 3);
}
BENCHMARK(BM_HomeMidRevealFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
