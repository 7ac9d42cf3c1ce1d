#pragma once
// The 48 x 48 grid of cell codes a creature is drawn on: column x from the left, row y from the top.
#include <array>
#include <cstdint>
#include <optional>

namespace ZimbryCards::App {

enum class Cell : uint8_t { Empty = 0, Body = 1, Belly = 2, Accent = 3, EyeWhite = 4, Pupil = 5, Mouth = 6 };

class CreatureGrid {
public:
    static constexpr int Size = 48;

    // The code at (x, y); Empty outside the grid.
    Cell At(int x, int y) const { return Inside(x, y) ? _cells[y * Size + x] : Cell::Empty; }
    // Inside the grid and not Empty.
    bool Filled(int x, int y) const { return At(x, y) != Cell::Empty; }
    // Writes one cell; positions outside the grid are ignored.
    void Set(int x, int y, Cell code);
    // Fills the cells within the ellipse; with onlyOver, only cells currently holding that code.
    void Ellipse(int cx, int cy, int rx, int ry, Cell code, std::optional<Cell> onlyOver = std::nullopt);
    // A triangle whose rows stack upward from (baseX, baseY), narrowing and leaning by lean / 2 per row.
    void Triangle(int baseX, int baseY, int height, int lean, Cell code);

    friend bool operator==(const CreatureGrid&, const CreatureGrid&) = default;

private:
    static bool Inside(int x, int y) {
        return static_cast<unsigned>(x) < unsigned{Size} && static_cast<unsigned>(y) < unsigned{Size};
    }
    std::array<Cell, Size * Size> _cells{};
};

}  // namespace ZimbryCards::App
