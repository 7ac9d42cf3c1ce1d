#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/ui/canvas_scaler.h"

using namespace ZimbryCards::Platform;

namespace {

using Journal = std::vector<std::string>;

struct Recorder : Component {
    Journal* log = nullptr;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "reprise"); }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "flou"); }
    void OnApplicationQuit() override { log->push_back("quitter"); }
    void OnDestroy() override { log->push_back("destroy"); }
};

Routine Step(Journal* log) {
    for (;;) {
        co_await NextFrame();
        log->push_back("routine");
    }
}

struct Renderer : IFrameRenderer {
    Journal* log;
    float canvasWidth = 0;
    void Render(Scene& scene, const ScreenInfo&) override {
        for (const NodeRef& root : scene.CanvasRoots())
            if (Node* n = root.Get()) {
                log->push_back("render");
                canvasWidth = n->Transform().Size().x;
            }
    }
    void Present() override {}
};

TEST(Host, FrameRunsInFixedOrderAndSweepsLast) {
    HeadlessHost host(1080, 1920);
    Journal log;
    Renderer renderer;
    renderer.log = &log;
    host.SetRenderer(&renderer);
    Node& canvas = host.GetScene().CreateNode("Interface");
    auto& scaler = canvas.Add<CanvasScaler>();
    auto& rec = canvas.Add<Recorder>();
    rec.log = &log;
    rec.StartRoutine(Step(&log));

    host.SendPause(true);
    host.Step(1.0 / 60);
    EXPECT_EQ(log, (Journal{"pause", "update", "routine", "late", "render"}));
    EXPECT_NEAR(host.Clock().delta, 1.0 / 60, 1e-9);

    // The scaler is applied before the layout and drawing of the same frame.
    log.clear();
    host.SetScreenSize(1600, 2560);
    scaler.SetMatchWidthOrHeight(1);
    canvas.Destroy();  // swept at the end of the next frame, after drawing
    host.SendQuit();
    host.Step(1.0 / 60);
    EXPECT_EQ(log, (Journal{"destroy"})) << "a destroyed canvas gets no update, notification or drawing";
    EXPECT_TRUE(host.QuitRequested());
}

TEST(Host, ScalerAppliesInTheFrameItChanges) {
    HeadlessHost host(1080, 1920);
    Journal log;
    Renderer renderer;
    renderer.log = &log;
    host.SetRenderer(&renderer);
    Node& canvas = host.GetScene().CreateNode("Interface");
    auto& scaler = canvas.Add<CanvasScaler>();
    host.SetScreenSize(1600, 2560);
    scaler.SetMatchWidthOrHeight(1);
    host.Step(0.016);
    EXPECT_NEAR(renderer.canvasWidth, 1200, 1e-2);
    EXPECT_EQ(host.GetScene().Screen().width, 1600);
}

}  // namespace

#include "platform/host/sdl_host.h"

namespace {

// Runs where SDL can open a window (the offscreen driver will do).
TEST(SdlHost, OpensAPortraitWindowAndRunsFrames) {
    std::unique_ptr<SdlHost> host;
    try {
        host = std::make_unique<SdlHost>("Zimbry Cards", 270, 480);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    const ScreenInfo s = host->Screen();
    EXPECT_GT(s.height, s.width);
    host->SetTargetFrameRate(0);
    host->Frame();
    host->Frame();
    EXPECT_EQ(host->Clock().frame, 2u);
    EXPECT_FALSE(host->QuitRequested());
}

}  // namespace
