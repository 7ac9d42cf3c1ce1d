/*
 * Colours a creature's grid cell by cell and measures the crop around it. A palette is derived
 * from hue and rarity, then each filled cell takes a shade according to which neighbours are
 * filled, as if lit from the upper left. Empty cells beside the creature become its outline. A
 * silhouette goes through the same pass with a single ink, so its shape and crop match the
 * coloured image.
 */
#include "cards/creature_image.h"

#include <algorithm>
#include <cmath>

#include "platform/system/hsv.h"

namespace ZimbryCards::App {
namespace {

using Platform::Color;
using Platform::Color32;
using Platform::Lerp;

}  // namespace

CreaturePalette CreaturePalette::For(float hue, Core::Rarity rarity) {
    const float sat = std::clamp(0.08f * static_cast<float>(static_cast<int>(rarity)) + 0.45f, 0.0f, 1.0f);
    CreaturePalette p;
    using Platform::HsvToRgb;
    p.body = HsvToRgb(hue, sat, 0.88f);
    p.shadow = HsvToRgb(hue, std::min(sat + 0.15f, 1.0f), 0.62f);
    p.highlight = HsvToRgb(hue, sat * 0.55f, 0.98f);
    // The remainder keeps the shifted hue within one turn: 0.95 becomes 1.03, then 0.03.
    p.belly = HsvToRgb(std::fmod(hue + 0.08f, 1.0f), sat * 0.35f, 0.97f);
    p.accent = HsvToRgb(std::fmod(hue + 0.5f, 1.0f), 0.8f, 0.97f);
    p.outline = HsvToRgb(hue, std::min(sat + 0.25f, 1.0f), 0.28f);
    // The mixed colours read accent, outline, belly and shadow, so they must come after those are
    // set.
    p.accentShadow = Lerp(p.accent, p.outline, 0.4f);
    p.accentHighlight = Lerp(p.accent, Color::White(), 0.35f);
    p.bellyShadow = Lerp(p.belly, p.shadow, 0.35f);
    return p;
}

CreatureImage PaintCreature(const CreatureDesign& design, Core::Rarity rarity, bool silhouette, bool breath) {
    const CreatureGrid& g = design.grid;
    const CreaturePalette p = CreaturePalette::For(design.hue, rarity);
    // Every code's colour choices, converted to bytes once.
    const Color32 outline = Color32::From(silhouette ? SilhouetteOutline : p.outline);
    const Color32 ink = Color32::From(CreatureInk);
    const Color32 eyeWhite = Color32::From(CreatureEyeWhite);
    const Color32 body[3] = {Color32::From(p.shadow), Color32::From(p.body), Color32::From(p.highlight)};
    const Color32 accent[3] = {Color32::From(p.accentShadow), Color32::From(p.accent),
                               Color32::From(p.accentHighlight)};
    const Color32 belly = Color32::From(p.belly);
    const Color32 bellyShadow = Color32::From(p.bellyShadow);
    // Shadow without the lower-right fill, base with both fills, highlight on upper-left edges.
    const auto pick = [](const Color32(&shades)[3], bool lr, bool ul) {
        return !lr ? shades[0] : ul ? shades[1] : shades[2];
    };

    // Fill flags with a one-cell empty border, so neighbour tests need no bounds checks.
    constexpr int N = CreatureImage::Size;
    constexpr int W = N + 2;
    std::array<uint8_t, W * W> filled{};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) filled[(y + 1) * W + x + 1] = g.Filled(x, y);

    CreatureImage image;
    // Inverted bounds, so the first filled cell sets all four. Outline pixels are not counted
    // here; the crop margins below make room for them.
    int minX = N, maxX = -1, minY = N, maxY = -1;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const uint8_t* f = &filled[(y + 1) * W + x + 1];
            Color32& out = image.pixels[y * N + x];
            const Cell cell = g.At(x, y);
            if (cell == Cell::Empty) {
                // Only the four side neighbours count, so a cell touching the creature just at a
                // corner stays transparent.
                const bool edge = f[-1] | f[1] | f[-W] | f[W];
                out = edge ? outline : Color32{0, 0, 0, 0};
                continue;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            if (silhouette) {
                out = ink;
                continue;
            }
            // The lower-right test wins: a cell with nothing below it is shadow even on an upper
            // edge. A cell with all these neighbours filled gets the base colour, and one lacking
            // only its upper or left neighbour gets the highlight.
            const bool lr = f[W] && f[1] && f[W + 1];
            const bool ul = f[-W] && f[-1];
            switch (cell) {
                case Cell::Body: out = pick(body, lr, ul); break;
                case Cell::Accent: out = pick(accent, lr, ul); break;
                case Cell::Belly: out = lr ? belly : bellyShadow; break;
                case Cell::EyeWhite: out = eyeWhite; break;
                case Cell::Pupil: out = ink; break;
                case Cell::Mouth: out = outline; break;
                case Cell::Empty: break;
            }
        }
    }
    // The body is always drawn, so the box is never empty.
    image.crop.left = std::max(0, minX - 1);
    image.crop.right = std::min(N - 1, maxX + 1);
    // The breathing frame's highest part sits one row higher, so its smaller margin gives both
    // frames the same top: a highest row of 6 at rest gives 6 - 2 = 4, and 5 while breathing gives
    // 5 - 1 = 4.
    image.crop.top = std::max(0, minY - (breath ? 1 : 2));
    image.crop.bottom = std::min(N - 1, maxY + 1);
    return image;
}

}  // namespace ZimbryCards::App
