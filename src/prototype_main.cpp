// The prototype front end on its own, switched on: a window (1440 x 900, resizable) on the
// desktop, or a headless scripted run. It reads and writes the game's save file.
//   zimbry_prototype [--size WxH]
//   zimbry_prototype --script file [--size WxH]
// In a script, tap and press also take the text of a control, a label or a card's name (its
// first line) where the game's scripts give a node path.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"
#include "platform/imgui/immediate_gui.h"
#include "platform/script/headless_run.h"
#include "platform/ui/scene_renderer.h"
#include "prototype/zimbry_prototype.h"

namespace {

using namespace ZimbryCards;
using Prototype::ZimbryPrototype;

int RunWindow(int width, int height) {
    Platform::SdlHost host("Zimbry Cards — prototype", width, height);
    auto renderer = Platform::SceneRenderer::ForWindow(host.Window());
    if (!renderer) {
        std::fprintf(stderr, "zimbry_prototype: aucun rendu pour la fenêtre\n");
        return 1;
    }
    host.SetRenderer(renderer.get());
    ZimbryPrototype::Boot(host, renderer.get());
    while (!host.QuitRequested()) host.Frame();
    host.SetRenderer(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        ZimbryPrototype::ResetStatics();
        Platform::HeadlessRunOptions options;
        options.width = 1440;
        options.height = 900;
        if (!Platform::ParseScriptArguments(argc, argv, options)) return RunWindow(options.width, options.height);
        ZimbryPrototype* prototype = nullptr;
        options.locate = [&prototype](const std::string& name) -> std::optional<Platform::Vec2> {
            const Platform::ImmediateGui* gui = prototype ? prototype->Gui() : nullptr;
            const std::optional<Platform::Rect> drawn = gui ? gui->FindDrawn(name) : std::nullopt;
            if (!drawn) return std::nullopt;
            return drawn->Center();
        };
        return Platform::RunScriptHeadless(options, [&prototype](Platform::HeadlessHost& host, Platform::SceneRenderer& renderer) {
            prototype = ZimbryPrototype::Boot(host, &renderer);
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zimbry_prototype: %s\n", e.what());
        return 1;
    }
}
