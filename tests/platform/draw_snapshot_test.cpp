#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/gfx/draw_snapshot.h"
#include "platform/gfx/renderer.h"

using namespace ZimbryCards::Platform;

namespace {

constexpr Vec2 Uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

void AddRect(DrawList& list, const TexturePtr& texture, Rect r, Color c) {
    const Vec2 p[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    list.AddQuad(texture, p, Uv, c);
}

struct Layers {
    TexturePtr pattern = Texture::Create(2, 2);
    TexturePtr top = Texture::Create(1, 1);
    Layers() {
        pattern->SetPixel(0, 0, {1, 1, 1, 0.5f});
        pattern->SetPixel(1, 1, {1, 1, 1, 0.25f});
        pattern->Apply();
        top->Fill(Color::White());
        top->Apply();
    }
    // Three batches under a moving one: a plain background, a pattern over it and a veil.
    DrawList Make(float size, Color moving) const {
        DrawList list;
        AddRect(list, nullptr, {0, 0, size, size}, {0.2f, 0.3f, 0.4f, 1});
        AddRect(list, pattern, {0, 0, size, size}, {1, 0.8f, 0.6f, 1});
        AddRect(list, nullptr, {0, 0, size, size}, {0, 0, 0, 0.5f});
        AddRect(list, top, {size / 4, size / 4, size / 2, size / 2}, moving);
        return list;
    }
};

TEST(DrawSnapshot, TellsTheSamePictureAndHowManyLeadingBatchesStayed) {
    const Layers layers;
    const DrawList shown = layers.Make(64, {1, 0, 0, 1});
    DrawSnapshot snapshot;
    EXPECT_FALSE(snapshot.Matches(shown, Color::Black(), 64, 64)) << "nothing shown yet";
    snapshot.Take(shown, Color::Black(), 64, 64);
    EXPECT_TRUE(snapshot.Matches(layers.Make(64, {1, 0, 0, 1}), Color::Black(), 64, 64));

    struct Case {
        const char* what;
        DrawList list;
        Color clear;
        int size;
        size_t matching;
    };
    DrawList fewer;
    AddRect(fewer, nullptr, {0, 0, 64, 64}, {0.2f, 0.3f, 0.4f, 1});
    const Case cases[] = {
        {"the top batch moved", layers.Make(64, {0, 1, 0, 1}), Color::Black(), 64, 3},
        {"every batch moved", layers.Make(32, {1, 0, 0, 1}), Color::Black(), 64, 0},
        {"another clear colour", layers.Make(64, {1, 0, 0, 1}), Color::White(), 64, 0},
        {"another size", layers.Make(64, {1, 0, 0, 1}), Color::Black(), 65, 0},
        {"a shorter list", fewer, Color::Black(), 64, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(snapshot.Matches(c.list, c.clear, c.size, c.size)) << c.what;
        EXPECT_EQ(snapshot.MatchingBatches(c.list, c.clear, c.size, c.size), c.matching) << c.what;
    }

    // A texture written and applied again is another picture, with the same triangles.
    layers.pattern->SetPixel(1, 0, Color::White());
    layers.pattern->Apply();
    EXPECT_FALSE(snapshot.Matches(layers.Make(64, {1, 0, 0, 1}), Color::Black(), 64, 64));
    EXPECT_EQ(snapshot.MatchingBatches(layers.Make(64, {1, 0, 0, 1}), Color::Black(), 64, 64), 1u);
    snapshot.Forget();
    EXPECT_EQ(snapshot.MatchingBatches(shown, Color::Black(), 64, 64), 0u);
}

// An accelerated window keeps the still layers under a moving part as one picture after a while;
// the frames it then draws are the same as drawn layer by layer. GPU drivers (the offscreen one
// runs a software GL) stay out of the sanitizer runs.
TEST(Renderer, AKeptBackdropDrawsTheSamePicture) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "GPU drivers are kept out of sanitizer runs";
#endif
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    std::unique_ptr<Renderer> renderer = window ? Renderer::ForWindow(window) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer->Native(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no accelerated renderer here";
    }
    const Layers layers;
    const int size = renderer->Width();
    const auto frame = [&](Color moving) {
        renderer->Clear(Color::Black());
        renderer->Draw(layers.Make(static_cast<float>(size), moving));
        Image32 picture = renderer->ReadPixels();
        renderer->Present();
        return picture;
    };
    const Image32 first = frame({1, 0, 0, 1});
    EXPECT_FALSE(renderer->KeepsBackdrop());
    for (int i = 0; i < 40; ++i) frame({0, static_cast<float>(i % 2), 1, 1});
    EXPECT_TRUE(renderer->KeepsBackdrop());
    EXPECT_EQ(frame({1, 0, 0, 1}).rgba, first.rgba);

    // A change under the moving part drops the kept picture and draws layer by layer again.
    layers.pattern->SetPixel(0, 1, Color::White());
    layers.pattern->Apply();
    const Image32 changed = frame({1, 0, 0, 1});
    EXPECT_FALSE(renderer->KeepsBackdrop());
    EXPECT_NE(changed.rgba, first.rgba);

    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
