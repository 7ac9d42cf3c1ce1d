#pragma once
// A creature's pixels: the colour rules applied to its grid, plus the crop rectangle.
#include <array>

#include "cards/creature_design.h"
#include "core/variant.h"
#include "platform/gfx/color.h"

namespace ZimbryCards::App {

// The colours of one creature, from its hue and the card's rarity.
struct CreaturePalette {
    Platform::Color body, shadow, highlight;
    Platform::Color belly, bellyShadow;
    Platform::Color accent, accentShadow, accentHighlight;
    Platform::Color outline;

    static CreaturePalette For(float hue, Core::Rarity rarity);
};

inline constexpr Platform::Color CreatureEyeWhite{1, 1, 1, 1};
// The pupils, and every filled cell of a silhouette.
inline constexpr Platform::Color CreatureInk{0.07f, 0.06f, 0.10f, 1};
inline constexpr Platform::Color SilhouetteOutline{0, 0, 0, 0.55f};

// Grid rectangle kept around the creature, bounds inclusive.
struct CropBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    friend bool operator==(const CropBox&, const CropBox&) = default;
};

struct CreatureImage {
    static constexpr int Size = CreatureGrid::Size;
    // Row y of the grid is row y here (top-down).
    std::array<Platform::Color32, Size * Size> pixels{};
    CropBox crop;

    Platform::Color32 At(int x, int y) const { return pixels[y * Size + x]; }
};

// Colours every cell; breath selects the one-row top margin of the breathing frame.
CreatureImage PaintCreature(const CreatureDesign& design, Core::Rarity rarity, bool silhouette, bool breath);

}  // namespace ZimbryCards::App
