#pragma once
// The shelf's fixed layout: six places on three rows (one large place on a pedestal, then two,
// then three). Rows are measured from the top of the shelf node, y downwards; place centres are
// positions at anchor (0.5, 1) of the shelf, so their y is negative.
#include <array>

#include "platform/gfx/geometry.h"

namespace ZimbryCards::App {

class ShelfGeometry {
public:
    using Vec2 = Platform::Vec2;

    // The shelf is built for exactly six places.
    static constexpr int Places = 6;
    // Card width of each place, by place number.
    static constexpr std::array<float, Places> Widths{360, 290, 290, 240, 240, 240};
    struct Row {
        int first;
        int count;
    };
    // The places of each row, top row first.
    static constexpr std::array<Row, 3> Rows{{{0, 1}, {1, 2}, {3, 3}}};
    static constexpr float CardRatio = 1.4f;
    static constexpr float CardGap = 44;
    static constexpr float PlankHeight = 34;
    static constexpr float PedestalHeight = 26;
    // From the bottom of a plank to the top of the next row's cards.
    static constexpr float RowGap = 76;
    static constexpr float TopRoom = 70;
    // Below the last plank.
    static constexpr float BottomRoom = 30;
    // The halo is this many times the top card.
    static constexpr float HaloScale = 1.7f;
    // The pedestal reaches this far beyond the top card.
    static constexpr float PedestalOverhang = 70;

    // The y of a row's card tops, and of its plank's top edge.
    static float RowTop(int row);
    static float PlankTop(int row);
    // The card width of a row (every place takes the width of the row's first place).
    static float RowWidth(int row);
    // The shelf node's preferred height.
    static float Height();
    // A place's centre and card size.
    static Vec2 Centre(int place);
    static Vec2 CardSize(int place);
    // The pedestal's centre and size, on the top plank under the top card.
    static Vec2 PedestalCentre();
    static Vec2 PedestalSize();
    // The halo behind the top card.
    static Vec2 HaloSize();
    // The row holding a place.
    static int RowOf(int place);
};

}  // namespace ZimbryCards::App
