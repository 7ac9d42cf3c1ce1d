/*
 * Creates grid cells for the rows in view and destroys those that scroll too far away. Setup
 * stores the content and marks the layout dirty, the layout input methods report the size of the
 * full grid, and SetLayoutVertical then starts the per-frame updates. Each Refresh gets the window
 * from VisibleRows, then destroys, builds and places cells in that order. _builtFirst and
 * _builtEnd bound the rows that may hold cells, so no pass has to scan the whole of _cells.
 */
#include "screens/collection/lazy_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/ui/scroll_view.h"

namespace ZimbryCards::App {

using Platform::Node;

LazyGrid::LazyGrid() { SetChildAlignment(Platform::TextAnchor::UpperCenter); }

void LazyGrid::Setup(int count, Vec2 cellSize, Vec2 spacing, int columns, CellFactory factory) {
    // The old cells go first, while _count and _columns still describe them; with the new values
    // the loop would reach the wrong indices.
    for (int row = _builtFirst; row < _builtEnd; ++row)
        for (int i = row * _columns; i < std::min(_count, (row + 1) * _columns); ++i) Destroy(i);
    _count = std::max(0, count);
    _cellSize = cellSize;
    _spacing = spacing;
    _columns = std::max(1, columns);
    _factory = std::move(factory);
    _cells.assign(static_cast<size_t>(_count), {});
    _builtFirst = _builtEnd = 0;
    // Stops LateUpdate from refreshing against the old rect until the next layout pass.
    _placed = false;
    GetNode().SetLayoutDirty();
}

// Rounds up, so a partly filled last row counts: 10 cells in 4 columns give 13 / 4 = 3 rows.
int LazyGrid::Rows() const { return (_count + _columns - 1) / _columns; }

Node* LazyGrid::Cell(int index) const {
    return index >= 0 && index < _count ? _cells[static_cast<size_t>(index)].Get() : nullptr;
}

int LazyGrid::BuiltCount() const {
    int n = 0;
    for (int i = _builtFirst * _columns; i < std::min(_count, _builtEnd * _columns); ++i)
        if (_cells[static_cast<size_t>(i)]) ++n;
    return n;
}

float LazyGrid::RowTop(int row) const { return GetPadding().top + (_cellSize.y + _spacing.y) * static_cast<float>(row); }

void LazyGrid::CalculateLayoutInputHorizontal() {
    // The last column has no gap after it: 4 columns of 220 with 20 between them take 240 * 4 - 20
    // = 940, plus padding.
    const float width = GetPadding().Horizontal() + (_cellSize.x + _spacing.x) * static_cast<float>(_columns) - _spacing.x;
    SetLayoutInputForAxis(width, width, -1, 0);
}

void LazyGrid::CalculateLayoutInputVertical() {
    const int rows = Rows();
    // Without the case for no rows, an empty grid would report minus one spacing.
    const float cells = rows == 0 ? 0 : (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    const float height = GetPadding().Vertical() + cells;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void LazyGrid::VisibleRows(int& first, int& end) const {
    // Every early return below leaves this full range, so all rows count as visible when the
    // window cannot be worked out.
    first = 0;
    end = Rows();
    const Platform::ScrollView* scroll = GetNode().GetInParent<Platform::ScrollView>();
    const Node* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!viewport || end == 0) return;
    const Platform::RectTransform& own = GetNode().Transform();
    const Platform::RectTransform& view = viewport->Transform();
    const Platform::Rect v = view.LocalRect();
    // The viewport's vertical extent in the grid's space, measured down from the grid's top.
    float low = INFINITY, high = -INFINITY;
    // All four corners are converted because a rotation or a flip between the two spaces can make
    // any of them the highest or lowest.
    for (Vec2 corner : {v.Min(), v.Max(), Vec2{v.x, v.y + v.height}, Vec2{v.x + v.width, v.y}}) {
        const auto local = own.InverseTransformPoint(view.TransformPoint(corner));
        if (!local) return;
        low = std::min(low, local->y);
        high = std::max(high, local->y);
    }
    const float top = own.LocalRect().y + own.LocalRect().height;
    const float fromTop = top - high, toBottom = top - low;
    const float pitch = _cellSize.y + _spacing.y;
    if (pitch <= 0) return;
    const float start = GetPadding().top;
    // The first row whose bottom edge lies below the viewport's top. With no padding, cells of 308
    // and a pitch of 328, a view from 700 to 1700 gives floor(392 / 328) + 1 = 2: row 1 ends at
    // 636, row 2 at 964.
    first = std::clamp(static_cast<int>(std::floor((fromTop - start - _cellSize.y) / pitch)) + 1, 0, end);
    // One past the last row whose top is not below the viewport's bottom: in the same view
    // floor(1700 / 328) + 1 = 6, as row 5 starts at 1640. Clamping from first keeps the range from
    // turning negative when the grid is out of view.
    end = std::clamp(static_cast<int>(std::floor((toBottom - start) / pitch)) + 1, first, end);
}

void LazyGrid::SetLayoutVertical() {
    _placed = true;
    Refresh();
}

void LazyGrid::LateUpdate() {
    if (_placed) Refresh();
}

void LazyGrid::Refresh() {
    int first = 0, end = 0;
    VisibleRows(first, end);
    const int rows = Rows();
    const int buildFirst = std::max(0, first - BuildMargin), buildEnd = std::min(rows, end + BuildMargin);
    // The kept range is wider than the built one, so a small scroll back and forth across a row's
    // edge does not destroy and rebuild that row each time.
    const int keepFirst = std::max(0, first - KeepMargin), keepEnd = std::min(rows, end + KeepMargin);

    for (int row = _builtFirst; row < _builtEnd; ++row) {
        if (row >= keepFirst && row < keepEnd) continue;
        for (int i = row * _columns; i < std::min(_count, (row + 1) * _columns); ++i) Destroy(i);
    }
    const bool overlaps = std::max(_builtFirst, keepFirst) < std::min(_builtEnd, keepEnd);
    // The new window joins the surviving rows to the rows to build: from [2, 6) with [3, 7) in
    // view it becomes [2, 7). After a jump with no survivors it restarts at the build range, or it
    // would span the empty rows between.
    if (overlaps) {
        _builtFirst = std::min(std::max(_builtFirst, keepFirst), buildFirst);
        _builtEnd = std::max(std::min(_builtEnd, keepEnd), buildEnd);
    } else {
        _builtFirst = buildFirst;
        _builtEnd = buildEnd;
    }
    for (int i = buildFirst * _columns; i < std::min(_count, buildEnd * _columns); ++i) Build(i);
    // Kept cells are placed again as well, since a new layout may have changed the grid's width
    // and with it the centring.
    for (int i = _builtFirst * _columns; i < std::min(_count, _builtEnd * _columns); ++i)
        if (Node* cell = _cells[static_cast<size_t>(i)].Get()) Place(*cell, i);
}

void LazyGrid::Build(int index) {
    Platform::NodeRef& ref = _cells[static_cast<size_t>(index)];
    // Refresh asks for the same cells each frame, so a cell that already exists must be left
    // alone.
    if (ref || !_factory) return;
    ref = _factory(GetNode(), index).Ref();
}

void LazyGrid::Destroy(int index) {
    Platform::NodeRef& ref = _cells[static_cast<size_t>(index)];
    if (Node* cell = ref.Get()) cell->Destroy();
    ref = {};
}

void LazyGrid::Place(Node& cell, int index) const {
    // The same block a full grid of this count would lay out: as many columns as cells, up to
    // the column count, centred across the grid's width.
    const int columns = std::clamp(_columns, 1, std::max(1, _count));
    const float required = static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x;
    const float startX = StartOffset(0, required);
    const int x = index % _columns, y = index / _columns;
    Platform::RectTransform& t = cell.Transform();
    t.SetAnchors({0, 1}, {0, 1});
    t.SetSizeDelta(_cellSize);
    SetChildAlongAxis(cell, 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
    SetChildAlongAxis(cell, 1, RowTop(y), _cellSize.y);
}

}  // namespace ZimbryCards::App
