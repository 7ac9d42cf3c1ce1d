/*
 * Rasterises ellipses and triangles into the cell array, clipping at the borders so that shapes
 * may overhang the grid.
 */
#include "cards/creature_grid.h"

namespace ZimbryCards::App {

void CreatureGrid::Set(int x, int y, Cell code) {
    if (Inside(x, y)) _cells[y * Size + x] = code;
}

void CreatureGrid::Ellipse(int cx, int cy, int rx, int ry, Cell code, std::optional<Cell> onlyOver) {
    if (rx < 1 || ry < 1) return;
    // Single precision on purpose: the boundary cells of every creature depend on it.
    const float ky = static_cast<float>(ry) + 0.5f;
    const float kx = static_cast<float>(rx) + 0.5f;
    for (int y = cy - ry; y <= cy + ry; ++y) {
        for (int dx = -rx; dx <= rx; ++dx) {
            const int x = cx + dx;
            if (!Inside(x, y)) continue;
            // The half cell added to each radius keeps the extremes from being single points: with
            // rx 3 and ry 2, (3, 1) gives about 0.73 + 0.16 and is filled, (3, 2) is not.
            const float a = static_cast<float>(y - cy) / ky;
            const float b = static_cast<float>(dx) / kx;
            const float aa = a * a;
            const float bb = b * b;
            if (aa + bb > 1.0f) continue;
            Cell& cell = _cells[y * Size + x];
            if (onlyOver && cell != *onlyOver) continue;
            cell = code;
        }
    }
}

void CreatureGrid::Triangle(int baseX, int baseY, int height, int lean, Cell code) {
    for (int i = 0; i < height; ++i) {
        const int half = (height - i) / 2;
        // Division truncates towards zero, so leans of -1 and 1 mirror each other: four rows shift
        // by 0, 0, 1, 1.
        const int shift = (i * lean) / 2;
        for (int j = -half; j <= half; ++j) Set(baseX + shift + j, baseY - i, code);
    }
}

}  // namespace ZimbryCards::App
