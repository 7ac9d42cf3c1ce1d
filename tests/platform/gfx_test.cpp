/*
 * Checks the graphics layer from the bottom up: texture storage and sprite units, then the draw
 * list's clipping, alpha, culling and batching, then what the renderers make of such a list. Draw
 * list tests need no renderer: they add quads and inspect the resulting vertices, indices and
 * batches. Renderer tests follow one path, filling a DrawList, clearing, drawing and reading the
 * pixels back, first headless and then in an SDL software window. PNG files and the shader
 * registry close the set.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/gfx/draw_list.h"
#include "platform/gfx/material.h"
#include "platform/gfx/png.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"

namespace ZimbryCards::Platform {
namespace {

TEST(Texture, LowerLeftOriginAndWrapOnRead) {
    // Out-of-range writes and reads differ: a write outside is dropped, while a read is brought
    // back inside by the wrap mode. Clamped, (-5, -5) reads the corner (0, 0) and (7, 7) reads (3,
    // 3). Pixels not yet set are transparent black.
    Texture clamp(4, 4, WrapMode::Clamp);
    clamp.SetPixel(0, 0, Color{1, 0, 0, 1});
    clamp.SetPixel(3, 3, Color{0, 0, 1, 1});
    clamp.SetPixel(9, 9, Color{0, 1, 0, 1});  // ignored
    // Row 0 is stored first: the bottom row.
    EXPECT_EQ(clamp.Pixels()[0], 255);
    EXPECT_EQ(clamp.GetPixel32(-5, -5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(clamp.GetPixel32(7, 7), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(clamp.GetPixel32(1, 1), (Color32{0, 0, 0, 0}));

    Texture repeat(4, 4, WrapMode::Repeat);
    // Repeating takes each coordinate modulo 4, negatives included: (-1, 4) and (7, -8) both land
    // on (3, 0).
    repeat.SetPixel(3, 0, Color::White());
    EXPECT_EQ(repeat.GetPixel32(-1, 4), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(repeat.GetPixel32(7, -8), (Color32{255, 255, 255, 255}));

    // Apply raises the version, which tells users of the texture that its pixels changed; the id
    // tells two textures apart.
    const uint64_t v = repeat.Version();
    repeat.Apply();
    EXPECT_GT(repeat.Version(), v);
    EXPECT_NE(repeat.Id(), clamp.Id());
}

TEST(Sprite, UnitsFollowPixelsPerUnit) {
    auto tex = Texture::Create(12, 12);
    // Size in units is pixels x 100 / pixels per unit: 12 px become 96 and a 3 px border 24.
    auto box = Sprite::Create(tex, 12.5f, Border{3, 3, 3, 3});
    EXPECT_FLOAT_EQ(box->NativeSize().x, 96.0f);
    EXPECT_FLOAT_EQ(box->BorderUnits().left, 24.0f);
    // A sprite cut from a larger texture has its texture range divided by the texture's size, 48,
    // not by its own 35 x 32.
    auto part = Sprite::Create(Texture::Create(48, 48), Rect{3, 10, 35, 32}, {0.5f, 0.5f}, 32.0f);
    EXPECT_FLOAT_EQ(part->UvRect().x, 3.0f / 48.0f);
    EXPECT_FLOAT_EQ(part->UvRect().height, 32.0f / 48.0f);
}

float Area(const DrawList& list) {
    float area = 0;
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    // Adds half the cross product of each triangle's sides. The absolute value makes the winding
    // irrelevant; triangles that overlap count twice, so the sum equals the covered area only when
    // they do not. An empty list gives 0.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Area 100, with corners in the same order as SquareUv, so on this square a texture coordinate is
// the position divided by 10. SquareUv also serves other quads: corner k always takes coordinate
// k.
const Vec2 Square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Vec2 SquareUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(DrawList, ClipsAgainstNestedAndRotatedShapes) {
    struct Case {
        const char* name;
        std::vector<std::array<Vec2, 4>> clips;
        float area;
    };
    const std::vector<Case> cases = {
        {"no clip", {}, 100},
        {"half", {{{{5, -5}, {20, -5}, {20, 20}, {5, 20}}}}, 50},
        {"nested intersect", {{{{5, -5}, {20, -5}, {20, 20}, {5, 20}}}, {{{0, 0}, {10, 0}, {10, 5}, {0, 5}}}}, 25},
        // A diamond through the square's edge midpoints keeps half of it, whatever the winding.
        {"rotated", {{{{5, 0}, {0, 5}, {5, 10}, {10, 5}}}}, 50},
        {"outside", {{{{20, 20}, {30, 20}, {30, 30}, {20, 30}}}}, 0},
        {"degenerate", {{{{0, 0}, {10, 0}, {10, 0}, {0, 0}}}}, 0},
    };
    for (const Case& c : cases) {
        DrawList list;
        // Each clip pushed narrows the ones before it. "Half" keeps x from 5 to 10, area 50; the
        // second clip of "nested intersect" keeps y up to 5 as well, area 25. The diamond is
        // listed the opposite way round from Square, and a clip without area hides everything.
        for (const auto& clip : c.clips) {
            const Vec2 q[4] = {clip[0], clip[1], clip[2], clip[3]};
            list.PushClip(q);
        }
        list.AddQuad(nullptr, Square, SquareUv, Color::White());
        EXPECT_NEAR(Area(list), c.area, 1e-3) << c.name;
    }
}

TEST(DrawList, ClippedVerticesKeepTheirTextureCoordinates) {
    DrawList list;
    // The clip runs through the square at x = 5 and creates vertices there. Their u must be 0.5,
    // interpolated along the cut edge, or the visible part of a texture would slide or stretch.
    list.PushClipRect({5, 0, 10, 10});
    list.AddQuad(nullptr, Square, SquareUv, Color::White());
    for (const Vertex& v : list.Vertices()) {
        EXPECT_NEAR(v.uv.x, v.position.x / 10.0f, 1e-5);
        EXPECT_NEAR(v.uv.y, v.position.y / 10.0f, 1e-5);
    }
    list.PopClip();
    EXPECT_EQ(list.ClipDepth(), 0);
}

TEST(DrawList, AlphaStackMultipliesAndDropsInvisibleQuads) {
    DrawList list;
    // The factors multiply with the quad's own alpha, 0.5 x 0.5 x 0.8 = 0.2, and the product is
    // stored in the vertex colour.
    list.PushAlpha(0.5f);
    list.PushAlpha(0.5f);
    list.AddQuad(nullptr, Square, SquareUv, Color{1, 1, 1, 0.8f});
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[0].color.a, ToByte(0.2f));
    list.PopAlpha();
    list.PopAlpha();
    // With an alpha of 0 the quad adds no vertices, so the count stays at the first quad's 4.
    list.PushAlpha(0);
    list.AddQuad(nullptr, Square, SquareUv, Color::White());
    EXPECT_EQ(list.Vertices().size(), 4u);
}

TEST(DrawList, CullRectDropsOnlyWhatLiesEntirelyOutside) {
    DrawList list;
    // Unlike a clip, the cull rect does not cut: the square overlaps it by 25 and still counts its
    // full 100, while the far quad adds nothing.
    list.SetCullRect({0, 0, 5, 5});
    list.AddQuad(nullptr, Square, SquareUv, Color::White());  // overlaps: kept whole
    const Vec2 far[4] = {{20, 20}, {30, 20}, {30, 30}, {20, 30}};
    list.AddQuad(nullptr, far, SquareUv, Color::White());
    EXPECT_NEAR(Area(list), 100, 1e-3);
}

TEST(DrawList, BatchesFollowTextureChanges) {
    auto a = Texture::Create(1, 1), b = Texture::Create(1, 1);
    DrawList list;
    // Only neighbours that share a texture are joined. The last quad uses a again but cannot join
    // the first batch, since it would then be drawn before b's. Two quads of 6 indices make the
    // 12.
    list.AddQuad(a, Square, SquareUv, Color::White());
    list.AddQuad(a, Square, SquareUv, Color::White());
    list.AddQuad(b, Square, SquareUv, Color::White());
    list.AddQuad(a, Square, SquareUv, Color::White());
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
}

// Here y counts down from the top row, the opposite of Texture, whose row 0 is the bottom one.
Color32 PixelAt(const Image32& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(Renderer, HeadlessDrawsTexturedQuadsUpright) {
    auto renderer = Renderer::Headless(20, 20);
    ASSERT_NE(renderer, nullptr);
    // 2x2 texture: red at the lower left, blue at the upper right.
    auto tex = Texture::Create(2, 2);
    tex->SetPixel(0, 0, {1, 0, 0, 1});
    tex->SetPixel(1, 0, {0, 1, 0, 1});
    tex->SetPixel(0, 1, {1, 1, 1, 1});
    tex->SetPixel(1, 1, {0, 0, 1, 1});
    // Screen y runs down: the quad's lower edge is at y = 20.
    const Vec2 p[4] = {{0, 20}, {20, 20}, {20, 0}, {0, 0}};
    DrawList list;
    list.AddQuad(tex, p, SquareUv, Color::White());
    renderer->Clear(Color::Black());
    renderer->Draw(list);
    const Image32 img = renderer->ReadPixels();
    EXPECT_EQ(PixelAt(img, 3, 16), (Color32{255, 0, 0, 255}));   // lower left
    EXPECT_EQ(PixelAt(img, 16, 16), (Color32{0, 255, 0, 255}));  // lower right
    EXPECT_EQ(PixelAt(img, 16, 3), (Color32{0, 0, 255, 255}));   // upper right

    // Like a window, the headless renderer shows the pixels as last applied: a change reaches
    // the screen only after Apply().
    tex->SetPixel(0, 0, {0, 0, 0, 1});
    // No Clear is needed between these draws: the quad is opaque and covers the whole picture.
    renderer->Draw(list);
    EXPECT_EQ(PixelAt(renderer->ReadPixels(), 3, 16), (Color32{255, 0, 0, 255})) << "drawn before Apply";
    tex->Apply();
    renderer->Draw(list);
    EXPECT_EQ(PixelAt(renderer->ReadPixels(), 3, 16), (Color32{0, 0, 0, 255}));
}

TEST(Renderer, SlantedQuadsCoverEachPixelOnce) {
    auto renderer = Renderer::Headless(20, 20);
    ASSERT_NE(renderer, nullptr);
    // A parallelogram whose diagonal (shared by its two triangles) runs through pixel centres.
    const Vec2 p[4] = {{0.5f, 0.5f}, {10.5f, 0.5f}, {14.5f, 10.5f}, {4.5f, 10.5f}};
    DrawList list;
    // Half alpha makes a fault visible: one coat over black gives 128, two would give 191, none
    // leaves 0.
    list.AddQuad(nullptr, p, SquareUv, Color{1, 1, 1, 0.5f});
    renderer->Clear(Color::Black());
    renderer->Draw(list);
    const Image32 img = renderer->ReadPixels();
    int covered = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const int r = PixelAt(img, x, y).r;
            EXPECT_TRUE(r == 0 || std::abs(r - 128) <= 1) << x << "," << y << " drawn twice";
            covered += r > 0;
        }
    }
    EXPECT_EQ(PixelAt(img, 7, 5).r, 128) << "a centre on the shared diagonal";
    // The base of 10 times the height of 10 is an area of 100; the margin allows for centres close
    // to the slanted sides.
    EXPECT_NEAR(covered, 100, 10);

    // Textured and rotated: texture coordinates follow the corners.
    auto tex = Texture::Create(2, 1);
    tex->SetPixel(0, 0, {1, 0, 0, 1});
    tex->SetPixel(1, 0, {0, 0, 1, 1});
    // u grows from the upper-left side of the diamond to the lower-right... its middle line is
    // where the texel changes. Pixel (12, 5) lies at u = 0.375, red, and (8, 15) at 0.75, blue.
    const Vec2 diamond[4] = {{10, 2}, {18, 10}, {10, 18}, {2, 10}};
    list.Clear();
    list.AddQuad(tex, diamond, SquareUv, Color::White());
    renderer->Clear(Color::Black());
    renderer->Draw(list);
    const Image32 rot = renderer->ReadPixels();
    EXPECT_EQ(PixelAt(rot, 12, 5), (Color32{255, 0, 0, 255}));   // near the first corner: u small
    EXPECT_EQ(PixelAt(rot, 8, 15), (Color32{0, 0, 255, 255}));   // near the third: u large
    EXPECT_EQ(PixelAt(rot, 1, 1), (Color32{0, 0, 0, 255}));
}

TEST(Renderer, TintAndAlphaBlendOverTheBackground) {
    auto renderer = Renderer::Headless(10, 10);
    ASSERT_NE(renderer, nullptr);
    DrawList list;
    list.PushAlpha(0.5f);
    list.AddQuad(nullptr, Square, SquareUv, Color{1, 1, 1, 1});
    renderer->Clear(Color::Black());
    renderer->Draw(list);
    const Color32 c = PixelAt(renderer->ReadPixels(), 5, 5);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 128, 2);
}

// A window on the software renderer (rectangles as scaled copies, the rest as triangles). The
// accelerated renderers take the same triangles; the dummy video driver keeps GPU drivers, and
// their leaks, out of the sanitizer runs.
TEST(Renderer, SoftwareWindowDrawsTheSamePicture) {
    // Override priority beats an SDL_VIDEODRIVER set in the environment. Both hints come before
    // the steps that read them: the subsystem's start and the renderer's creation.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 20, 20, SDL_WINDOW_HIDDEN);
    std::unique_ptr<Renderer> renderer = window ? Renderer::ForWindow(window) : nullptr;
    // EXPECT rather than ASSERT: on failure the test must still reach the clean-up at its end.
    EXPECT_NE(renderer, nullptr) << SDL_GetError();
    if (renderer) {
        auto tex = Texture::Create(2, 1);
        tex->SetPixel(0, 0, {1, 0, 0, 1});
        tex->SetPixel(1, 0, {0, 0, 1, 1});
        const Vec2 upright[4] = {{0, 10}, {20, 10}, {20, 0}, {0, 0}};
        // A diamond whose lower tip reaches y = 28, past the 20-pixel window, so it also covers
        // drawing that leaves the picture. (10, 18) is inside; (1, 13) is in its bounding box but
        // outside the shape.
        const Vec2 slanted[4] = {{0, 20}, {10, 12}, {20, 20}, {10, 28}};
        DrawList list;
        list.AddQuad(tex, upright, SquareUv, Color::White());
        list.AddQuad(nullptr, slanted, SquareUv, Color{0, 1, 0, 1});
        renderer->Clear(Color::Black());
        renderer->Draw(list);
        const Image32 img = renderer->ReadPixels();
        EXPECT_EQ(PixelAt(img, 3, 5), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(PixelAt(img, 16, 5), (Color32{0, 0, 255, 255}));
        EXPECT_EQ(PixelAt(img, 10, 18).g, 255);
        EXPECT_EQ(PixelAt(img, 1, 13).g, 0);
        renderer->Present();

        // A lost device drops the uploads; the next draw uploads again from memory.
        EXPECT_EQ(renderer->CachedTextureCount(), 1u);
        SDL_Event reset{};
        reset.type = SDL_RENDER_DEVICE_RESET;
        // The count is read right after the push and before any draw, so the drop comes from the
        // event itself. The texture keeps its pixels in memory, which is what allows the second
        // upload.
        SDL_PushEvent(&reset);
        EXPECT_EQ(renderer->CachedTextureCount(), 0u);
        renderer->Clear(Color::Black());
        renderer->Draw(list);
        EXPECT_EQ(PixelAt(renderer->ReadPixels(), 3, 5), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(renderer->CachedTextureCount(), 1u);
        // Takes the event out of SDL's queue in case it is still there, so that it does not reach
        // a later test.
        SDL_FlushEvent(SDL_RENDER_DEVICE_RESET);
    }
    // The order matters: the renderer draws on the window and goes first, then the window, then
    // the subsystem that holds both. The hints are reset last, as they are global and would steer
    // later tests.
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(Png, ScreenshotRoundTrips) {
    // Different sides reveal a swapped width and height, and (7, 5) is the last pixel of the file.
    auto renderer = Renderer::Headless(8, 6);
    ASSERT_NE(renderer, nullptr);
    renderer->Clear(Color{0, 1, 0, 1});
    const auto path = (std::filesystem::temp_directory_path() / "zc_gfx_test_shot.png").string();
    std::string error;
    ASSERT_TRUE(renderer->Screenshot(path, &error)) << error;
    Image32 back;
    ASSERT_TRUE(ReadPng(path, back, &error)) << error;
    EXPECT_EQ(back.width, 8);
    EXPECT_EQ(back.height, 6);
    EXPECT_EQ(PixelAt(back, 7, 5), (Color32{0, 255, 0, 255}));
    std::remove(path.c_str());
    // A folder that does not exist makes the write fail: WritePng reports it by returning false.
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", back, &error));
}

// No custom shader exists unless one is provided; a material keeps its own parameter values.
TEST(ShaderTest, AbsentUnlessProvidedAndMaterialsKeepTheirParameters) {
    // The registry is shared by the whole process, so the test empties it before and after;
    // otherwise a shader left in it would change what other tests load.
    Shaders::Reset();
    EXPECT_EQ(Shaders::Load("Shaders/VariantSprite"), nullptr);
    auto shader = std::make_shared<const Shader>("Shaders/VariantSprite");
    Shaders::Provide(shader);
    EXPECT_EQ(Shaders::Load("Shaders/VariantSprite"), shader);
    EXPECT_EQ(Shaders::Load("Shaders/Autre"), nullptr);

    // A name keeps its id for as long as the process runs and two names get different ids, so the
    // ids can serve as keys.
    const int glitch = Shader::PropertyToId("_Glitch"), seed = Shader::PropertyToId("_Seed");
    EXPECT_NE(glitch, seed);
    EXPECT_EQ(Shader::PropertyToId("_Glitch"), glitch);
    Material a(shader), b(shader);
    // An unset value reads as 0, so HasFloat is needed to tell "not set" from "set to 0". The
    // values live in the material: a and b share the shader, yet what a sets stays absent from b.
    EXPECT_FALSE(a.HasFloat(glitch));
    EXPECT_EQ(a.GetFloat(glitch), 0);
    a.SetFloat(glitch, 1);
    b.SetFloat(seed, 0.25f);
    EXPECT_EQ(a.GetFloat(glitch), 1);
    EXPECT_FALSE(b.HasFloat(glitch)) << "each material has its own values";
    EXPECT_EQ(b.GetFloat(seed), 0.25f);
    Shaders::Reset();
    EXPECT_EQ(Shaders::Load("Shaders/VariantSprite"), nullptr);
}

}  // namespace
}  // namespace ZimbryCards::Platform
