// Builds the demo scene headless at 1080 x 1920 and writes it to a PNG: demo_scene out.png

#include <cstdio>
#include <string>

#include "demo_scene.h"
#include "platform/layout/layout_system.h"

int main(int argc, char** argv) {
    using namespace ZimbryCards::Platform;
    const std::string out = argc > 1 ? argv[1] : "demo_scene.png";
    HeadlessHost host(1080, 1920);
    auto renderer = SceneRenderer::Headless(1080, 1920);
    if (!renderer) {
        std::fprintf(stderr, "demo_scene: no software renderer\n");
        return 1;
    }
    LayoutSystem layout;
    host.SetRenderer(renderer.get());
    host.SetLayoutPass(&layout);
    const Demo::Sprites sprites = Demo::MakeSprites();
    Demo::Build(host.GetScene(), sprites);
    host.Step(1.0 / 60);
    std::string error;
    if (!renderer->Screenshot(out, &error)) {
        std::fprintf(stderr, "demo_scene: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
