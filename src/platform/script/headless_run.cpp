#include "platform/script/headless_run.h"

#include <cstdio>
#include <exception>

#include "platform/host/headless_host.h"
#include "platform/script/script.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"
#include "platform/ui/scene_renderer.h"

namespace ZimbryCards::Platform {

bool ParseScriptArguments(int argc, const char* const* argv, HeadlessRunOptions& out) {
    bool found = false;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--script") {
            out.scriptPath = argv[++i];
            found = true;
        } else if (arg == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
                out.width = w;
                out.height = h;
            }
        }
    }
    return found;
}

int RunScriptHeadless(const HeadlessRunOptions& options, const std::function<void(HeadlessHost&, SceneRenderer&)>& boot) {
    const uint64_t errorsBefore = Log::ErrorCount();
    try {
        const auto commands = ParseScript(Files::ReadAllText(options.scriptPath));
        HeadlessHost host(options.width, options.height);
        auto renderer = SceneRenderer::Headless(options.width, options.height);
        if (!renderer) {
            Log::Error("rendu sans écran impossible");
            return 1;
        }
        // Software rendering is the dearest part of a frame: a scene that needs no drawing between
        // pictures has only the pictured frames drawn (the script asks for them). Otherwise frames
        // are drawn when their picture changes.
        host.SetRenderer(renderer.get());
        if (options.drawPicturedOnly) host.SetDrawMode(DrawMode::OnRequest);
        if (boot) boot(host, *renderer);
        host.Step(1.0 / 60);
        ScriptRunner runner(host, [&](const std::string& path, std::string* why) { return renderer->Screenshot(path, why); });
        runner.SetLocator(options.locate);
        const bool ok = runner.Run(commands);
        host.SendQuit();
        host.Step(1.0 / 60);
        host.SetRenderer(nullptr);
        if (!ok) return 1;
        // A run that logged an error has failed, even when every command found its node.
        if (Log::ErrorCount() != errorsBefore) {
            Log::Error("script : le journal contient des erreurs");
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        Log::Error(std::string("script : ") + e.what());
        return 1;
    }
}

}  // namespace ZimbryCards::Platform
