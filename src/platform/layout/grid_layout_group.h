#pragma once
// A grid of fixed-size cells with a fixed column count, filled row by row from a start
// corner; the block of cells is placed by the child alignment.

#include "platform/layout/layout_group.h"

namespace ZimbryCards::Platform {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 s) { SetLayoutSetting(_cellSize, s); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 s) { SetLayoutSetting(_spacing, s); }
    GridCorner StartCorner() const { return _corner; }
    void SetStartCorner(GridCorner c) { SetLayoutSetting(_corner, c); }
    int ColumnCount() const { return _columns; }
    // At least 1.
    void SetColumnCount(int n) { SetLayoutSetting(_columns, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

private:
    void SetCells(int axis);

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    GridCorner _corner = GridCorner::UpperLeft;
    int _columns = 2;
};

}  // namespace ZimbryCards::Platform
