// The game: a portrait window (540 x 960, resizable) on the desktop, or a headless scripted run:
//   zimbry_cards [--width W --height H]
//   zimbry_cards --script file [--size WxH] [--safe-top PIXELS] [--welcomed] [--seed N]
// --safe-top keeps that many pixels at the top of the screen out of the safe area (a notch).
// --welcomed stores the welcome mark first, so a run that is not about the welcome screen starts home.
// --seed draws every pack from that seed, so a script meets the same packs on every run.
// Timed runs for the benchmarks (each prints one line of figures, see RunMeter):
//   --first-frame       exits after the first present (in a window, or headless on the offscreen driver)
//   --seconds S         exits after S seconds
//   --draw-every-frame  renders and presents every frame, changed or not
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
#include "audio/placeholder_audio.h"
#include "platform/audio/audio_system.h"
#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"
#include "platform/script/headless_run.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"
#include "platform/system/memory.h"
#include "platform/system/run_meter.h"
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

struct WindowRun {
    int width = 540, height = 960;
    bool firstFrame = false;  // stop after the first present
    double seconds = 0;       // stop after that long (0: when the player quits)
    bool drawEveryFrame = false;
    bool Timed() const { return firstFrame || seconds > 0; }
};

// Without a display SDL quietly falls back to a driver that shows nothing, and the game would run
// unseen. Asking for such a driver by name (SDL_VIDEODRIVER=offscreen) is fine.
bool DriverAsked() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

bool NoDisplayInEnvironment() {
#if defined(__linux__) && !defined(__ANDROID__)
    const auto unset = [](const char* name) {
        const char* v = std::getenv(name);
        return !v || !*v;
    };
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

int NoDisplay() {
    std::fprintf(stderr,
                 "zimbry_cards : aucun écran trouvé ; sans écran, lancez une partie scriptée : "
                 "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy zimbry_cards --script fichier (voir le README)\n");
    return 1;
}

int RunWindow(const WindowRun& run) {
    Platform::RunMeter meter;
    // Checked before SDL starts, so its own complaints about the missing display do not show.
    if (!DriverAsked() && NoDisplayInEnvironment()) return NoDisplay();
    // The sounds are synthesised while the window and its renderer open.
    App::PlaceholderAudio::PrepareAhead();
    Platform::SdlHost host("Zimbry Cards", run.width, run.height);
    if (!DriverAsked() && !host.HasScreen()) return NoDisplay();
    auto renderer = Platform::SceneRenderer::ForWindow(host.Window());
    if (!renderer) {
        std::fprintf(stderr, "zimbry_cards: aucun rendu pour la fenêtre\n");
        return 1;
    }
    host.SetRenderer(renderer.get());
    if (run.drawEveryFrame) host.SetDrawMode(Platform::DrawMode::EveryFrame);
    bool audioTried = false;
    Boot(host, renderer.get());
    while (!host.QuitRequested()) {
        host.Frame();
        meter.Frame(host.PresentedLastFrame());
        // The device opens once the first picture is up; sounds played before then start with it.
        // Without a device the game runs silent.
        if (host.PresentCount() > 0 && !audioTried) {
            Platform::AudioSystem::Open();
            audioTried = true;
            // What start-up freed (the first frame's scratch, the sounds' buffers) leaves the process.
            Platform::ReturnFreedMemory();
        }
        if ((run.firstFrame && meter.HasPresented()) || (run.seconds > 0 && meter.Elapsed() >= run.seconds))
            host.RequestQuit();
    }
    if (run.Timed()) std::printf("%s\n", meter.Figures().c_str());
    host.SetRenderer(nullptr);
    Platform::AudioSystem::Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::ShareOneHeap();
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
        WindowRun run;
        run.width = IntArgument(argc, argv, "--width", run.width);
        run.height = IntArgument(argc, argv, "--height", run.height);
        run.firstFrame = HasFlag(argc, argv, "--first-frame");
        if (const char* s = Argument(argc, argv, "--seconds"); *s) run.seconds = std::atof(s);
        run.drawEveryFrame = HasFlag(argc, argv, "--draw-every-frame");
        return RunWindow(run);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zimbry_cards: %s\n", e.what());
        return 1;
    }
}
