// The game: a portrait window (540 x 960, resizable) on the desktop, or a headless scripted run:
//   zimbry_cards [--width W --height H]
//   zimbry_cards --script file [--size WxH] [--safe-top PIXELS] [--seed N]
//   zimbry_cards --first-frame [--width W --height H]
// --safe-top keeps that many pixels at the top of the screen out of the safe area (a notch).
// --seed draws every pack from that seed, so a script meets the same packs on every run.
// --first-frame starts headless, renders one frame and exits: what the cold-start timing measures.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "app/services.h"
#include "app/zimbry_app.h"
#include "platform/audio/audio_system.h"
#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"
#include "platform/script/headless_run.h"
#include "platform/ui/scene_renderer.h"
#include "screens/home/home_ads.h"
#include "screens/screens.h"

namespace {

using namespace ZimbryCards;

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
    App::ZimbryApp::Boot(host);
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
    App::ZimbryApp::Boot(host);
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
            App::ZimbryApp::SessionLoader loader;
            if (HasFlag(argc, argv, "--seed")) {
                const auto seed = static_cast<uint64_t>(std::strtoull(Argument(argc, argv, "--seed"), nullptr, 10));
                loader = [seed] { return App::GameSession::Load(std::make_unique<Core::SystemRandomSource>(seed)); };
            }
            return Platform::RunScriptHeadless(options, [safeTop, loader](Platform::HeadlessHost& host) {
                const Platform::ScreenInfo screen = host.Screen();
                if (safeTop > 0 && safeTop < screen.height)
                    host.SetSafeArea({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height - safeTop)});
                App::ZimbryApp::Boot(host, loader);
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
