// The game: a portrait window (540 x 960, resizable) on the desktop, or a headless scripted run:
//   zimbry_cards [--width W --height H]
//   zimbry_cards --script file [--size WxH] [--safe-top PIXELS] [--welcomed] [--seed N]
//   zimbry_cards --first-frame [--width W --height H]
// --safe-top keeps that many pixels at the top of the screen out of the safe area (a notch).
// --welcomed stores the welcome mark first, so a run that is not about the welcome screen starts home.
// --seed draws every pack from that seed, so a script meets the same packs on every run.
// --first-frame starts headless, renders one frame and exits: what the cold-start timing measures.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/game_session.h"
#include "core/random_source.h"
#include "app/services.h"
#include "app/zimbry_app.h"
#include "platform/audio/audio_system.h"
#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"
#include "platform/script/headless_run.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"
#include "platform/ui/scene_renderer.h"
#include "prototype/zimbry_prototype.h"
#include "screens/home/home_ads.h"
#include "screens/screens.h"
#include "ui/palettes.h"

namespace {

using namespace ZimbryCards;

// The game, then the prototype's boot hook, which does nothing: the prototype is switched off here.
void Boot(Platform::Host& host, Platform::SceneRenderer* renderer, App::ZimbryApp::SessionLoader loader = nullptr) {
    App::ZimbryApp::Boot(host, std::move(loader));
    Prototype::ZimbryPrototype::Boot(host, renderer);
}

// The text after the option, or "" without one.
const char* Argument(int argc, char** argv, const std::string& name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (name == argv[i]) return argv[i + 1];
    return "";
}

int IntArgument(int argc, char** argv, const std::string& name, int fallback) {
    const char* text = Argument(argc, argv, name);
    return *text ? std::atoi(text) : fallback;
}

bool HasFlag(int argc, char** argv, const std::string& name) {
    for (int i = 1; i < argc; ++i)
        if (name == argv[i]) return true;
    return false;
}

int RunWindow(int width, int height) {
    Platform::SdlHost host("Zimbry Cards", width, height);
    auto renderer = Platform::SceneRenderer::ForWindow(host.Window());
    if (!renderer) {
        std::fprintf(stderr, "zimbry_cards: aucun rendu pour la fenêtre\n");
        return 1;
    }
    host.SetRenderer(renderer.get());
    Platform::AudioSystem::Open();  // without a device the game runs silent
    Boot(host, renderer.get());
    while (!host.QuitRequested()) host.Frame();
    host.SetRenderer(nullptr);
    Platform::AudioSystem::Close();
    return 0;
}

int RunFirstFrame(int width, int height) {
    Platform::HeadlessHost host(width, height);
    auto renderer = Platform::SceneRenderer::Headless(width, height);
    if (!renderer) return 1;
    host.SetRenderer(renderer.get());
    Boot(host, renderer.get());
    host.Step(1.0 / 60);
    host.SetRenderer(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        App::ConnectServices();
        App::ConnectScreens();
        App::HomeAds::Connect();
        Platform::HeadlessRunOptions options;
        if (Platform::ParseScriptArguments(argc, argv, options)) {
            const int safeTop = IntArgument(argc, argv, "--safe-top", 0);
            const bool welcomed = HasFlag(argc, argv, "--welcomed");
            // Outlives the run, and with it the session that draws from it.
            std::optional<Core::SystemRandomSource> seeded;
            App::ZimbryApp::SessionLoader loader;
            if (HasFlag(argc, argv, "--seed")) {
                seeded.emplace(static_cast<uint64_t>(std::strtoull(Argument(argc, argv, "--seed"), nullptr, 10)));
                loader = [&seeded] {
                    return App::GameSession::Load(Platform::IsEditorOrDebugBuild(), Platform::Disk::Real(), &*seeded);
                };
            }
            // The game's interface needs no drawing between pictures (the prototype, drawn as it
            // handles its events, does).
            options.drawPicturedOnly = !Prototype::ZimbryPrototype::Enabled;
            return Platform::RunScriptHeadless(options, [safeTop, welcomed, loader](Platform::HeadlessHost& host,
                                                                                 Platform::SceneRenderer& renderer) {
                const Platform::ScreenInfo screen = host.Screen();
                if (safeTop > 0 && safeTop < screen.height)
                    host.SetSafeArea({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height - safeTop)});
                if (welcomed) {
                    // The mark lives in the preferences of the game's data folder.
                    Platform::DataFolder::SetApplication(App::ZimbryApp::Maker, App::ZimbryApp::ObjectName);
                    App::Palettes::MarkWelcomed();
                }
                Boot(host, &renderer, loader);
            });
        }
        const int width = IntArgument(argc, argv, "--width", 540), height = IntArgument(argc, argv, "--height", 960);
        if (HasFlag(argc, argv, "--first-frame")) return RunFirstFrame(width, height);
        return RunWindow(width, height);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zimbry_cards: %s\n", e.what());
        return 1;
    }
}
