#pragma once
// A grid of fixed-size cells with a fixed column count, aligned upper centre, whose cells exist
// only near the viewport of the scroll view above it. To layout it reports the size of every
// cell. Each time layout places it, and after every frame's updates (once the scroll view has
// moved the list), it builds the cells of the rows in view, in time for the frame's drawing and
// the next frame's taps, and destroys the cells more than one row out of view. Cells are placed exactly where a full
// grid of the same count would put them. Without a scroll view above it, every cell is built.
//
//   auto& grid = node.Add<LazyGrid>();
//   grid.Setup(static_cast<int>(cards.size()), {220, 308}, {20, 20}, 4,
//              [&](Platform::Node& parent, int i) -> Platform::Node& { return MakeTile(parent, cards[i]); });
#include <functional>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/layout/layout_group.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::App {

class LazyGrid final : public Platform::LayoutGroup {
public:
    using Vec2 = Platform::Vec2;
    // Builds cell index under the grid and returns its node.
    using CellFactory = std::function<Platform::Node&(Platform::Node& grid, int index)>;

    // Rows built beyond those in view, and rows out of view past which built cells are destroyed.
    static constexpr int BuildMargin = 0;
    static constexpr int KeepMargin = 1;

    LazyGrid();

    // Forgets every built cell (destroying it) and takes a new content.
    void Setup(int count, Vec2 cellSize, Vec2 spacing, int columns, CellFactory factory);

    int Count() const { return _count; }
    int Rows() const;
    // The cell of that index while it is built, else null.
    Platform::Node* Cell(int index) const;
    // The cells built now.
    int BuiltCount() const;
    // The top of row `row` below the grid's top edge, in the grid's units.
    float RowTop(int row) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    // The list moves without a new layout: the window follows it here.
    void LateUpdate() override;

private:
    // Builds and destroys cells for the rows in view, and places the built ones.
    void Refresh();
    // Rows [first, end) that overlap the viewport, in the grid's own space.
    void VisibleRows(int& first, int& end) const;
    void Build(int index);
    void Destroy(int index);
    void Place(Platform::Node& cell, int index) const;

    int _count = 0;
    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    int _columns = 1;
    CellFactory _factory;
    std::vector<Platform::NodeRef> _cells;
    // Rows that may hold built cells.
    int _builtFirst = 0;
    int _builtEnd = 0;
    // Layout has placed the grid since its content was set: its rect can be trusted.
    bool _placed = false;
};

}  // namespace ZimbryCards::App
