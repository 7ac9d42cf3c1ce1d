/*
 * Derives the shelf's positions from the constants, going down row by row. RowTop and PlankTop
 * call each other for the row above until row 0, so a change to one height moves everything
 * beneath it.
 */
#include "screens/showcase/shelf_geometry.h"

namespace ZimbryCards::App {

float ShelfGeometry::RowWidth(int row) { return Widths[static_cast<size_t>(Rows[static_cast<size_t>(row)].first)]; }

float ShelfGeometry::RowTop(int row) {
    return row == 0 ? TopRoom : PlankTop(row - 1) + PlankHeight + RowGap;
}

float ShelfGeometry::PlankTop(int row) {
    return RowTop(row) + (row == 0 ? PedestalHeight : 0) + CardRatio * RowWidth(row);
}

// The planks' tops come out at 600, 1116 and 1562, so the height is 1562 + 34 + 30 = 1626.
float ShelfGeometry::Height() { return PlankTop(static_cast<int>(Rows.size()) - 1) + PlankHeight + BottomRoom; }

int ShelfGeometry::RowOf(int place) {
    for (size_t j = 0; j < Rows.size(); ++j)
        if (place >= Rows[j].first && place < Rows[j].first + Rows[j].count) return static_cast<int>(j);
    // Centre and CardSize use the row as an index, so they need a place from 0 to 5.
    return -1;
}

ShelfGeometry::Vec2 ShelfGeometry::Centre(int place) {
    const int row = RowOf(place);
    const float w = RowWidth(row);
    const auto n = static_cast<float>(Rows[static_cast<size_t>(row)].count);
    const auto k = static_cast<float>(place - Rows[static_cast<size_t>(row)].first);
    // Centres the row on x = 0. Three cards of 240 with two gaps span 808, which puts places 3, 4
    // and 5 at -284, 0 and 284.
    const float x = w / 2 - ((n - 1) * CardGap + n * w) / 2 + k * (w + CardGap);
    return {x, -(RowTop(row) + CardRatio / 2 * w)};
}

ShelfGeometry::Vec2 ShelfGeometry::CardSize(int place) {
    const float w = RowWidth(RowOf(place));
    return {w, CardRatio * w};
}

ShelfGeometry::Vec2 ShelfGeometry::PedestalCentre() { return {0, -(PlankTop(0) - PedestalHeight / 2)}; }

ShelfGeometry::Vec2 ShelfGeometry::PedestalSize() { return {Widths[0] + PedestalOverhang, PedestalHeight}; }

ShelfGeometry::Vec2 ShelfGeometry::HaloSize() { return CardSize(0) * HaloScale; }

}  // namespace ZimbryCards::App
