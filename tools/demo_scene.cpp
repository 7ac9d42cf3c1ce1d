// Builds a demo scene headless and writes it to a PNG, or plays a script on it:
//   demo_scene [--list] [out.png]
//   demo_scene [--list] --script file [--size WxH]
// The default scene shows every kind of graphic; --list shows a scroll list and a grid of tiles.

#include <cstdio>
#include <string>

#include "demo_scene.h"
#include "platform/input/event_system.h"
#include "platform/layout/layout_system.h"
#include "platform/script/headless_run.h"

namespace {

void Boot(ZimbryCards::Platform::HeadlessHost& host, bool list) {
    using namespace ZimbryCards::Platform;
    static LayoutSystem layout;
    static const Demo::Sprites sprites = Demo::MakeSprites();
    host.SetLayoutPass(&layout);
    host.GetScene().CreateNode("EventSystem").Add<EventSystem>();
    if (list) Demo::BuildList(host.GetScene(), sprites);
    else Demo::Build(host.GetScene(), sprites);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ZimbryCards::Platform;
    bool list = false;
    std::string out = "demo_scene.png";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") list = true;
        else if (arg == "--script" || arg == "--size") ++i;
        else out = arg;
    }
    HeadlessRunOptions options;
    if (ParseScriptArguments(argc, argv, options)) {
        return RunScriptHeadless(options, [list](HeadlessHost& host, SceneRenderer&) { Boot(host, list); });
    }

    HeadlessHost host(1080, 1920);
    auto renderer = SceneRenderer::Headless(1080, 1920);
    if (!renderer) {
        std::fprintf(stderr, "demo_scene: no software renderer\n");
        return 1;
    }
    host.SetRenderer(renderer.get());
    Boot(host, list);
    host.Step(1.0 / 60);
    std::string error;
    if (!renderer->Screenshot(out, &error)) {
        std::fprintf(stderr, "demo_scene: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
