// Cost of one frame of a running mini-game over the real application on a 1080 x 2400 phone
// screen: the game's step and the host's poll (routines), the layout and the draw list, with a tap
// every third of a second. Rendering the list is not counted. Between runs (count-in, result,
// slide) the timer is paused. Argument: the game (0 cushion, 1 flush, 2 fart-jet, 3 aura).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "app/zimbry_app.h"
#include "minigames/mini_game_base.h"
#include "minigames/mini_game_host.h"
#include "platform/host/headless_host.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/ui/scene_renderer.h"
#include "ui/palettes.h"

using namespace ZimbryCards;
using App::MiniGames::MiniGameBase;
using App::MiniGames::MiniGameHost;

namespace {

namespace fs = std::filesystem;
constexpr double Dt = 1.0 / 60;

MiniGameBase* RunningGame(Platform::Scene& scene) {
    Platform::Node* area = scene.Find("Zimbry Cards/Interface/Fenêtres/Mini-jeu/Contenu/Zone de jeu");
    auto* game = area ? area->Get<MiniGameBase>() : nullptr;
    return game && game->Running() ? game : nullptr;
}

// Lets any run end, starts a new one and plays its count-in.
void StartRun(Platform::HeadlessHost& host, Core::MiniGame game) {
    while (MiniGameHost::IsActive()) host.Step(Dt);
    App::GameSession& session = App::ZimbryApp::Instance()->Session();
    session.Game().ForcePendingMiniGame(session.Player(), game);
    MiniGameHost::Play(*host.GetScene().Find("Zimbry Cards/Interface/Fenêtres"), session, game, nullptr);
    while (!RunningGame(host.GetScene())) host.Step(Dt);
}

void BM_MiniGameFrame(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("zc_bench_minigames_" + std::to_string(::getpid()));
    fs::create_directories(root);
    Platform::DataFolder::SetRoot(root.string());
    Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
    App::Palettes::MarkWelcomed();
    Platform::Log::SetSink(nullptr);
    App::ZimbryApp::Connect().createHome = [](Platform::Node&, Platform::Node&, App::GameSession&) {};

    const auto game = static_cast<Core::MiniGame>(state.range(0));
    {
        Platform::HeadlessHost host(1080, 2400);
        host.SetSafeArea({0, 0, 1080, 2280});
        auto renderer = Platform::SceneRenderer::Headless(1080, 2400);
        App::ZimbryApp::Boot(host);
        host.Step(Dt);
        StartRun(host, game);
        // One frame drawn, so glyph atlases and textures exist before the timing.
        host.SetRenderer(renderer.get());
        host.Step(Dt);
        host.SetRenderer(nullptr);

        Platform::Scene& scene = host.GetScene();
        const Platform::Vec2 centre{540, 1200 - 150};
        int frame = 0;
        for (auto _ : state) {
            if (!RunningGame(scene)) {
                state.PauseTiming();
                StartRun(host, game);
                state.ResumeTiming();
            }
            if (++frame % 20 == 0) {
                host.PointerDown(centre);
                host.PointerUp(centre);
            }
            host.Step(Dt);
            renderer->BuildDrawList(scene, host.Screen());
            benchmark::DoNotOptimize(renderer->List());
        }
        state.counters["nodes"] = static_cast<double>(scene.LiveNodeCount());
        state.counters["vertices"] = static_cast<double>(renderer->List().Vertices().size());
        scene.Clear();
    }
    App::ZimbryApp::ResetStatics();
    App::ZimbryApp::Connect() = {};
    MiniGameHost::ResetStatics();
    Platform::Log::Reset();
    Platform::Preferences::Reset();
    Platform::DataFolder::Reset();
    fs::remove_all(root);
}
BENCHMARK(BM_MiniGameFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
