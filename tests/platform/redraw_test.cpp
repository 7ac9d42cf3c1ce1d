// The host renders and presents a frame only when its picture changed, or when asked to.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/host/headless_host.h"
#include "platform/host/sdl_host.h"
#include "platform/input/button.h"
#include "platform/input/event_system.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scene_renderer.h"

using namespace ZimbryCards::Platform;

namespace {

// Sets a different red on each frame, so each one is a real change of picture. The node is looked
// up again after each wait because it may have been destroyed in the meantime.
Routine Tint(NodeRef node, int frames) {
    for (int i = 1; i <= frames; ++i) {
        co_await NextFrame();
        if (Node* n = node.Get()) n->Get<Image>()->SetColor({0.1f * static_cast<float>(i), 0, 0, 1});
    }
}

// Stays alive for some frames without touching the scene, to show that a running routine is no
// reason to present.
Routine Idle(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
}

// Builds a canvas with one clickable box and lets the tests count presents. Member order matters:
// the scene is a reference into the host, and the nodes are created in that scene, so the host has
// to come first.
struct Redraw : ::testing::Test {
    HeadlessHost host{270, 480};
    Scene& scene = host.GetScene();
    std::unique_ptr<SceneRenderer> renderer = SceneRenderer::Headless(270, 480);
    Node& canvas = scene.CreateNode("Interface");
    Node& box = scene.CreateNode("Boîte", &canvas);
    int clicks = 0;

    void SetUp() override {
        ASSERT_TRUE(renderer);
        host.SetRenderer(renderer.get());
        canvas.Add<CanvasScaler>();
        scene.CreateNode("EventSystem").Add<EventSystem>();
        box.Transform().SetSizeDelta({400, 200});
        box.Add<Image>().SetColor({0.2f, 0.4f, 0.8f, 1});
        // The click changes the colour as well as the count, so a handled click is also visible in
        // the pixels.
        box.Add<Button>().AddListener([this] {
            ++clicks;
            box.Get<Image>()->SetColor({1, 1, 0, 1});
        });
        // Spends the first present here, so each test starts from a settled picture and counts
        // only what it causes.
        host.Step(1.0 / 60);
    }
    // The renderer is declared after the host and so destroyed before it; detaching it first
    // leaves the host no pointer to a dead object.
    void TearDown() override { host.SetRenderer(nullptr); }
    // Presents made by that many more frames.
    uint64_t Presents(int frames) {
        // Counts by difference, so earlier presents, such as the one made in SetUp, don't matter.
        const uint64_t before = host.PresentCount();
        for (int i = 0; i < frames; ++i) host.Step(1.0 / 60);
        return host.PresentCount() - before;
    }
    Vec2 BoxCentre() const { return box.Transform().TransformPoint(box.Transform().LocalRect().Center()); }
};

TEST_F(Redraw, AStillSceneKeepsItsPictureWithoutPresenting) {
    EXPECT_EQ(host.PresentCount(), 1u) << "the first frame always shows";
    const Image32 shown = renderer->ReadPixels();
    EXPECT_EQ(Presents(30), 0u);
    EXPECT_FALSE(host.PresentedLastFrame());
    EXPECT_EQ(renderer->ReadPixels().rgba, shown.rgba) << "the last picture is still the one on screen";

    // A routine that runs without changing anything visible presents nothing either.
    box.Get<Image>()->StartRoutine(Idle(5));
    EXPECT_EQ(Presents(10), 0u);
}

TEST_F(Redraw, ARunningRoutinePresentsEachFrameItChangesThenStops) {
    box.Get<Image>()->StartRoutine(Tint(box.Ref(), 4));
    // The routine runs to its first wait when started and changes nothing there; its four colours
    // fall in the four frames that follow.
    EXPECT_EQ(Presents(4), 4u);
    EXPECT_EQ(Presents(10), 0u) << "the routine has ended";
}

TEST_F(Redraw, AnInputEventThatChangesTheScenePresents) {
    host.PointerDown(BoxCentre());
    host.PointerUp(BoxCentre());
    // Press and release are queued before the frame, so both are handled in it and share one
    // present.
    EXPECT_EQ(Presents(1), 1u);
    EXPECT_EQ(clicks, 1);
    const Color32 pixel = Color32::From(box.Get<Image>()->GetColor());
    const Image32 shot = renderer->ReadPixels();
    // Offset of the centre pixel's red byte, at four bytes a pixel: row times width plus column,
    // times 4.
    const size_t centre = (static_cast<size_t>(shot.height / 2) * shot.width + shot.width / 2) * 4;
    EXPECT_EQ(shot.rgba[centre], pixel.r);
    // Red and blue differ in the clicked colour, 255 against 0, so swapped channels would be
    // caught too.
    EXPECT_EQ(shot.rgba[centre + 2], pixel.b);

    // Moving the pointer over the box changes nothing on screen.
    host.PointerMove(BoxCentre() + Vec2{5, 5});
    EXPECT_EQ(Presents(1), 0u);
}

// Every kind of change reaches the picture: placement, activity, a texture's pixels, new nodes.
TEST_F(Redraw, EachKindOfChangePresentsOnce) {
    Node& raw = scene.CreateNode("Motif", &canvas);
    raw.Transform().SetSizeDelta({100, 100});
    auto texture = Texture::Create(2, 2);
    texture->Fill(Color::White());
    texture->Apply();
    raw.Add<RawImage>().SetTexture(texture);
    EXPECT_EQ(Presents(1), 1u) << "a new node";

    // Order matters here: the box is hidden before it is shown again, and the node with the
    // texture is destroyed last so that the texture change is still on screen to be seen.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved", [&] { box.Transform().SetAnchoredPosition({10, 0}); }},
        {"scaled", [&] { box.SetLocalScale({0.5f, 0.5f, 1}); }},
        {"hidden", [&] { box.SetActive(false); }},
        {"shown", [&] { box.SetActive(true); }},
        {"texture written and applied", [&] {
             texture->SetPixel(0, 0, Color::Black());
             texture->Apply();
         }},
        {"destroyed", [&] { raw.Destroy(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // One present and then none shows that the change was used up by the frame that drew it.
        EXPECT_EQ(Presents(1), 1u) << what;
        EXPECT_EQ(Presents(3), 0u) << what;
    }
}

TEST_F(Redraw, ARequestAnExposeOrAResizeDrawsAgain) {
    host.RequestDraw();
    EXPECT_EQ(Presents(1), 1u);
    HostEvent expose;
    expose.kind = HostEvent::Kind::Expose;
    // Nothing in the scene has changed, but the event says the picture has to be shown again, so
    // the host can't rely on change tracking alone.
    host.Push(expose);
    EXPECT_EQ(Presents(1), 1u);
    host.SetScreenSize(300, 500);
    EXPECT_EQ(Presents(1), 1u);
    // The new size has to reach the renderer's own picture, not just the host's record of the
    // screen.
    EXPECT_EQ(renderer->ReadPixels().width, 300);
    EXPECT_EQ(Presents(2), 0u);
}

TEST_F(Redraw, DrawModes) {
    host.SetDrawMode(DrawMode::EveryFrame);
    EXPECT_EQ(Presents(5), 5u);
    host.SetDrawMode(DrawMode::OnRequest);
    box.Get<Image>()->SetColor({0, 1, 0, 1});
    // The colour change is neither drawn nor lost: it waits, and the request below shows it.
    EXPECT_EQ(Presents(5), 0u) << "changes wait for a request";
    host.RequestDraw();
    EXPECT_EQ(Presents(1), 1u);
    // Row 240, column 135 is the centre of the 270 x 480 picture, and the + 1 picks the green
    // byte.
    EXPECT_EQ(renderer->ReadPixels().rgba[(240u * 270 + 135) * 4 + 1], 255) << "the picture drawn shows the change";
}

// A window's system can drop its picture (exposed again, a lost device): the host hears of it.
TEST(SdlHost, ReportsAPictureToShowAgain) {
    std::unique_ptr<SdlHost> host;
    try {
        // Opening a window can fail, for instance where there is no display; the exception then
        // skips the test instead of failing it.
        host = std::make_unique<SdlHost>("Zimbry Cards", 270, 480);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    // Build reports an unchanged picture each time, so the presents counted below come from the
    // host's own reasons and not from the scene.
    struct Counter : IFrameRenderer {
        int built = 0;
        bool Build(Scene&, const ScreenInfo&) override {
            ++built;
            return false;
        }
        void Render() override {}
        void Present() override { ++presents; }
        int presents = 0;
    } counter;
    host->SetRenderer(&counter);
    host->SetTargetFrameRate(0);
    host->Frame();
    host->Frame();
    // Taken after two frames, so presents caused by opening the window stay out of the count.
    const int before = counter.presents;
    // Each event gets a frame of its own; pushed together they could share one present and the
    // total of 3 would prove nothing. The casts give the list a single element type.
    for (const Uint32 type : {Uint32(SDL_RENDER_TARGETS_RESET), Uint32(SDL_RENDER_DEVICE_RESET)}) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
        host->Frame();
    }
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    host->Frame();
    EXPECT_EQ(counter.presents - before, 3);
    host->Frame();
    EXPECT_EQ(counter.presents - before, 3) << "an unchanged picture is not presented again";
    // The counter is a local declared after the host and dies first, so the host must let go of it
    // here.
    host->SetRenderer(nullptr);
}

}  // namespace
