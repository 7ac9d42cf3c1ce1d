// Writes one PNG with, for each palette side by side (light, then dark): the nine pixel icons
// enlarged on the palette's background, then a swatch of each role colour in declaration order
// (Background, Pattern over Background, Panel, PanelLight, Outline, Accent, AccentDark, AccentInk,
// Ink, InkDim, CardArt, Slot, Pack, PackLight, PackBand, PackInk, Wall, Shelf), six per row.
//   icon_sheet [out.png] [icon scale]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/storage/preference_store.h"
#include "ui/palettes.h"
#include "ui/pixel_icons.h"

using namespace ZimbryCards;
using Platform::Color;
using Platform::Color32;

namespace {

constexpr int Margin = 16;
constexpr int Swatch = 64;
constexpr int SwatchesPerRow = 6;

// A top-down RGBA image that starts opaque white. Fill changes colour bytes but not alpha, so the
// written PNG stays opaque. Rectangles aren't clipped and must lie inside the image.
class Canvas {
public:
    Canvas(int width, int height) {
        image.width = width;
        image.height = height;
        image.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    }
    // Blends c over the pixels of the rectangle (top-down coordinates).
    void Fill(int x0, int y0, int w, int h, Color32 c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
                // Alpha 0 leaves the pixel as it was and 255 replaces it. Between them the
                // division rounds down: black at alpha 128 over 255 gives 127.
                p[0] = static_cast<uint8_t>((c.r * c.a + p[0] * (255 - c.a)) / 255);
                p[1] = static_cast<uint8_t>((c.g * c.a + p[1] * (255 - c.a)) / 255);
                p[2] = static_cast<uint8_t>((c.b * c.a + p[2] * (255 - c.a)) / 255);
            }
    }
    Platform::Image32 image;
};

// The order decides where a swatch appears, so it has to agree with the list at the top. Eighteen
// roles fill exactly three rows of six; one more needs a larger swatchRows.
std::vector<Color> Roles(const App::Palette& p) {
    return {p.Background, p.Pattern, p.Panel,    p.PanelLight, p.Outline,  p.Accent,
            p.AccentDark, p.AccentInk, p.Ink,    p.InkDim,     p.CardArt,  p.Slot,
            p.Pack,       p.PackLight, p.PackBand, p.PackInk,  p.Wall,     p.Shelf};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "icons.png";
    // Text that isn't a number reads as 0 and is raised to 1, so icons keep a visible size.
    const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    // Nothing of the player's is read or written.
    Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());

    const std::string_view names[] = {App::PixelIcons::Bolt,  App::PixelIcons::Book, App::PixelIcons::Tv,
                                      App::PixelIcons::Flask, App::PixelIcons::Gear, App::PixelIcons::Swipe,
                                      App::PixelIcons::Star,  App::PixelIcons::Pack, App::PixelIcons::Flame};
    const int icon = App::PixelIcons::DrawingSize * scale;
    const int iconsPerRow = 3;
    const int iconRows = 3;
    const int swatchRows = 3;
    // Takes the wider of the two blocks. Each cell carries one margin and the last term adds the
    // other edge: the swatches need 6 x 80 + 16 = 496, and icons wider than 144 pixels set the
    // width instead.
    const int columnWidth = std::max(iconsPerRow * (icon + Margin), SwatchesPerRow * (Swatch + Margin)) + Margin;
    const int height = Margin + iconRows * (icon + Margin) + Margin + swatchRows * (Swatch + Margin);
    // Room for two palettes; the loop below adds a column for each one, so a longer list needs a
    // wider canvas.
    Canvas canvas(2 * columnWidth, height);

    int column = 0;
    for (const App::Palette* palette : App::Palettes::All()) {
        // Comes before the icons are fetched, since PixelIcons::Get receives a name but no
        // palette.
        App::Palettes::Preview(*palette);
        const int left = column * columnWidth;
        canvas.Fill(left, 0, columnWidth, height, Color32::From(palette->Background));
        for (int i = 0; i < 9; ++i) {
            const auto& texture = *App::PixelIcons::Get(names[i])->GetTexture();
            const int ox = left + Margin + (i % iconsPerRow) * (icon + Margin);
            const int oy = Margin + (i / iconsPerRow) * (icon + Margin);
            // Each texel becomes a square of scale x scale pixels. Texture rows count upward and
            // the sheet downward, hence the flipped y. Clear texels leave the background showing
            // because Fill blends.
            for (int y = 0; y < App::PixelIcons::DrawingSize; ++y)
                for (int x = 0; x < App::PixelIcons::DrawingSize; ++x)
                    canvas.Fill(ox + x * scale, oy + y * scale, scale, scale,
                                texture.GetPixel32(x, App::PixelIcons::DrawingSize - 1 - y));
        }
        const std::vector<Color> roles = Roles(*palette);
        // Repeats the first terms of the height sum; change both together.
        const int top = Margin + iconRows * (icon + Margin) + Margin;
        for (size_t i = 0; i < roles.size(); ++i) {
            const int sx = left + Margin + static_cast<int>(i % SwatchesPerRow) * (Swatch + Margin);
            const int sy = top + static_cast<int>(i / SwatchesPerRow) * (Swatch + Margin);
            // A 2-pixel frame, then the background, then the role. Without the middle layer a
            // translucent role such as Pattern would blend with the outline colour.
            canvas.Fill(sx - 2, sy - 2, Swatch + 4, Swatch + 4, Color32::From(palette->Outline));
            canvas.Fill(sx, sy, Swatch, Swatch, Color32::From(palette->Background));
            canvas.Fill(sx, sy, Swatch, Swatch, Color32::From(roles[i]));
        }
        ++column;
    }

    std::string error;
    if (!Platform::WritePng(out, canvas.image, &error)) {
        std::fprintf(stderr, "icon_sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d x %d pixels\n", out.c_str(), canvas.image.width, canvas.image.height);
    return 0;
}
