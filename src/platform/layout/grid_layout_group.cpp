/*
 * Reports the size of a grid of equal cells, then places the children in it. The horizontal input
 * pass collects the children that the later passes reuse, so it must run first. The width pass
 * fixes anchors and cell sizes, and the height pass sets positions.
 */
#include "platform/layout/grid_layout_group.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    // Each column adds a cell and a gap, and the last gap is taken off: 3 columns of 100 with
    // spacing 10 give 320 plus padding.
    const float width = GetPadding().Horizontal() + (_cellSize.x + _spacing.x) * _columns - _spacing.x;
    SetLayoutInputForAxis(width, width, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (count + _columns - 1) / _columns;
    const float height = GetPadding().Vertical() + (_cellSize.y + _spacing.y) * rows - _spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCells(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    // Sizes on the width pass, positions once both axes are known.
    if (axis == 0) {
        for (Node* child : children) {
            RectTransform& t = child->Transform();
            t.SetAnchors({0, 1}, {0, 1});
            t.SetSizeDelta(_cellSize);
        }
        return;
    }
    // With fewer children than columns, the block shrinks to the filled columns before it is
    // aligned.
    const int columns = std::clamp(_columns, 1, count);
    const int rows = (count + _columns - 1) / _columns;
    const float requiredX = columns * _cellSize.x + (columns - 1) * _spacing.x;
    const float requiredY = rows * _cellSize.y + (rows - 1) * _spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    const int corner = static_cast<int>(_corner);
    for (int i = 0; i < count; ++i) {
        int x = i % _columns;
        int y = i / _columns;
        // Corner values 1 and 3 are right, 2 and 3 lower: from the lower right, 5 children in 3
        // columns put child 0 in cell (2, 1).
        if (corner % 2 == 1) x = columns - 1 - x;
        if (corner / 2 == 1) y = rows - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + (_cellSize.x + _spacing.x) * x, _cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (_cellSize.y + _spacing.y) * y, _cellSize.y);
    }
}

}  // namespace ZimbryCards::Platform
