// Writes one PNG with the creatures of the sample catalog: for each card a 3 x 3 block, rows plain,
// shiny and silhouette, columns rest, breath and blink. The sprite's crop rectangle is framed faintly.
//   creature_sheet [out.png] [scale] [first card count]
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cards/placeholder_sprites.h"
#include "formats/sample_catalog.h"
#include "platform/gfx/png.h"

using namespace ZimbryCards;

namespace {

constexpr int Cell = App::PlaceholderSprites::Size;
constexpr int Gap = 4;
// Three sprites side by side with a gap between neighbours: with 48-pixel cells, 3 * 48 + 2 * 4 =
// 152 pixels, the same across and down.
constexpr int Block = 3 * Cell + 2 * Gap;
constexpr int Margin = 10;
constexpr int MaxColumns = 10;

struct Canvas {
    Platform::Image32 image;
    int scale = 1;

    // Takes x and y in unscaled sheet pixels and fills a scale x scale square. There is no bounds
    // check, so callers must stay inside the image, whose width and height are already multiplied
    // by scale.
    void Put(int x, int y, Platform::Color32 c) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) {
                uint8_t* p = &image.rgba[(static_cast<size_t>(y * scale + dy) * image.width + x * scale + dx) * 4];
                const int a = c.a;
                // Integer blend over what is already there: alpha 255 replaces the colour, alpha 0
                // leaves it. The result is forced opaque below.
                p[0] = static_cast<uint8_t>((c.r * a + p[0] * (255 - a)) / 255);
                p[1] = static_cast<uint8_t>((c.g * a + p[1] * (255 - a)) / 255);
                p[2] = static_cast<uint8_t>((c.b * a + p[2] * (255 - a)) / 255);
                p[3] = 255;
            }
    }
};

// Draws the whole 48 x 48 texture at (left, top), top row first, then frames the sprite rectangle.
void DrawSprite(Canvas& canvas, const Platform::Sprite& sprite, int left, int top) {
    const Platform::Texture& texture = *sprite.GetTexture();
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            // An opaque backing goes down first, so transparent texels show this light tone
            // instead of the sheet's darker grey.
            canvas.Put(left + x, top + y, {236, 232, 224, 255});
            canvas.Put(left + x, top + y, texture.GetPixel32(x, Cell - 1 - y));
        }
    const Platform::Rect r = sprite.TextureRect();
    const int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.x + r.width) - 1;
    // Texture rows count from the bottom and sheet rows from the top, so the rectangle is flipped
    // too. With r.y = 4 and height 30, y0 = 48 - 34 = 14 and y1 = 47 - 4 = 43, both inclusive.
    const int y0 = Cell - static_cast<int>(r.y + r.height), y1 = Cell - 1 - static_cast<int>(r.y);
    const Platform::Color32 frame{40, 90, 230, 70};
    for (int x = x0; x <= x1; ++x) {
        canvas.Put(left + x, top + y0, frame);
        canvas.Put(left + x, top + y1, frame);
    }
    // The sides skip the corner rows: the frame colour is translucent, and a second blend would
    // make the corners stronger.
    for (int y = y0 + 1; y < y1; ++y) {
        canvas.Put(left + x0, top + y, frame);
        canvas.Put(left + x1, top + y, frame);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "creatures.png";
    // atoi gives 0 for text that is not a number, so such input, like zero or a negative, falls
    // back to 1.
    const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const Core::CardCatalog catalog = Core::SampleCatalog::Create(1);
    const auto& all = catalog.All();
    const size_t wanted = argc > 3 ? static_cast<size_t>(std::max(1, std::atoi(argv[3]))) : all.size();
    const std::vector<Core::CardDefinition> cards(all.begin(), all.begin() + std::min(wanted, all.size()));
    const int Columns = std::min(MaxColumns, static_cast<int>(cards.size()));
    // Rounds up so a partly filled last row gets its space: 23 cards in 10 columns give (23 + 9) /
    // 10 = 3 rows.
    const int rows = (static_cast<int>(cards.size()) + Columns - 1) / Columns;

    Canvas canvas;
    canvas.scale = scale;
    canvas.image.width = (2 * Margin + Columns * Block + (Columns - 1) * Margin) * scale;
    canvas.image.height = (2 * Margin + rows * Block + (rows - 1) * Margin) * scale;
    canvas.image.rgba.assign(static_cast<size_t>(canvas.image.width) * canvas.image.height * 4, 0);
    // The background must be filled before drawing, because Put blends with the existing pixels.
    for (size_t i = 0; i < canvas.image.rgba.size(); i += 4) {
        canvas.image.rgba[i] = 96;
        canvas.image.rgba[i + 1] = 100;
        canvas.image.rgba[i + 2] = 110;
        canvas.image.rgba[i + 3] = 255;
    }

    for (size_t i = 0; i < cards.size(); ++i) {
        // Card 12 in 10 columns lands in column 2, row 1: bx = 10 + 2 * 162 = 334, by = 10 + 162 =
        // 172.
        const int bx = Margin + static_cast<int>(i % Columns) * (Block + Margin);
        const int by = Margin + static_cast<int>(i / Columns) * (Block + Margin);
        const auto plain = App::PlaceholderSprites::Frames(cards[i], false);
        const auto shiny = App::PlaceholderSprites::Frames(cards[i], true);
        for (int f = 0; f < 3; ++f) {
            const int x = bx + f * (Cell + Gap);
            DrawSprite(canvas, *plain[f], x, by);
            DrawSprite(canvas, *shiny[f], x, by + Cell + Gap);
            DrawSprite(canvas, *App::PlaceholderSprites::Frame(cards[i], false, true, f), x, by + 2 * (Cell + Gap));
        }
    }

    std::string error;
    if (!Platform::WritePng(out, canvas.image, &error)) {
        std::fprintf(stderr, "creature_sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %zu cards, %d x %d pixels\n", out.c_str(), cards.size(), canvas.image.width, canvas.image.height);
    return 0;
}
