// The lazy grid lays its cells out exactly as a full grid of the same count would, and inside a
// scroll list builds only the rows near the viewport, destroying those that scroll far away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/layout/grid_layout_group.h"
#include "platform/layout/linear_layout_group.h"
#include "screens/collection/lazy_grid.h"
#include "ui/screen_parts.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

constexpr Vec2 Cell{220, 308};
constexpr Vec2 Gap{20, 20};

class LazyGridTest : public UiFixture {
protected:
    LazyGrid& AddLazy(Node& parent, int count, int* built = nullptr) {
        Node& node = Ui::Node("Paresseuse", parent);
        auto& grid = node.Add<LazyGrid>();
        grid.Setup(count, Cell, Gap, 4, [built](Node& g, int i) -> Node& {
            if (built) ++*built;
            return Ui::Node("Case " + std::to_string(i), g);
        });
        return grid;
    }
};

TEST_F(LazyGridTest, CellsSitWhereAFullGridOfTheSameCountPutsThem) {
    for (int count : {1, 3, 4, 5, 9}) {
        Node& list = ScreenParts::ScrollList(*canvas, 0, 0);
        Node& full = Ui::Node("Pleine", list);
        auto& grid = full.Add<GridLayoutGroup>();
        grid.SetCellSize(Cell);
        grid.SetSpacing(Gap);
        grid.SetColumnCount(4);
        grid.SetChildAlignment(TextAnchor::UpperCenter);
        for (int i = 0; i < count; ++i) Ui::Node("Case", full);
        LazyGrid& lazy = AddLazy(list, count);
        host.Step(1.0 / 60);

        EXPECT_FLOAT_EQ(lazy.GetNode().Transform().Size().y, full.Transform().Size().y) << count;
        EXPECT_FLOAT_EQ(lazy.GetNode().Transform().Size().x, full.Transform().Size().x) << count;
        ASSERT_EQ(lazy.BuiltCount(), count);
        for (int i = 0; i < count; ++i) {
            const Rect a = full.Child(static_cast<size_t>(i))->Transform().LocalRect();
            const Rect b = lazy.Cell(i)->Transform().LocalRect();
            const Vec2 pa = full.Child(static_cast<size_t>(i))->Transform().LocalPosition();
            const Vec2 pb = lazy.Cell(i)->Transform().LocalPosition();
            EXPECT_FLOAT_EQ(a.width, b.width);
            EXPECT_FLOAT_EQ(a.height, b.height);
            EXPECT_FLOAT_EQ(pa.x, pb.x) << count << " " << i;
            EXPECT_FLOAT_EQ(pa.y, pb.y) << count << " " << i;
        }
        canvas->Find("Défilement")->Destroy();
        host.Step(1.0 / 60);
    }
}

TEST_F(LazyGridTest, OnlyTheRowsNearTheViewportAreBuilt) {
    Node& list = ScreenParts::ScrollList(*canvas, 0, 0);
    int built = 0;
    // 100 rows of 328 units below a 1920-unit viewport.
    LazyGrid& grid = AddLazy(list, 400, &built);
    host.Step(1.0 / 60);
    EXPECT_NEAR(list.Transform().Size().y, 10 + 100 * 328 - 20 + 80, 0.01);
    // Rows 0 to 5 overlap the viewport (the list's top padding is 10).
    EXPECT_EQ(grid.BuiltCount(), 6 * 4);
    EXPECT_EQ(built, 24);
    EXPECT_NE(grid.Cell(23), nullptr);
    EXPECT_EQ(grid.Cell(24), nullptr);
    host.Step(1.0 / 60);
    EXPECT_EQ(built, 24);

    // Scrolled so that row 50's top is at the viewport's top: rows 50 to 55 are built.
    list.Transform().SetAnchoredPosition({0, 10 + 50 * 328});
    host.Step(1.0 / 60);
    EXPECT_EQ(grid.Cell(0), nullptr);
    EXPECT_EQ(grid.Cell(49 * 4 + 3), nullptr);
    EXPECT_NE(grid.Cell(50 * 4), nullptr);
    EXPECT_NE(grid.Cell(55 * 4 + 3), nullptr);
    EXPECT_EQ(grid.Cell(56 * 4), nullptr);
    EXPECT_EQ(grid.BuiltCount(), 6 * 4);
    // Row 50 drawn at the viewport's top edge, in its column.
    const Node& cell = *grid.Cell(50 * 4 + 1);
    EXPECT_NEAR(WorldRect(cell).y + WorldRect(cell).height, 1920, 0.5);
    EXPECT_NEAR(WorldRect(cell).x, 40 + 30 + 240, 0.5);

    // 400 units further: rows 51 to 57 in view; row 50, one row out, is kept, rows 56 and 57 are
    // new; and back again, only row 57 is destroyed and nothing is built.
    const int before = built;
    list.Transform().SetAnchoredPosition({0, 10 + 50 * 328 + 400});
    host.Step(1.0 / 60);
    EXPECT_NE(grid.Cell(50 * 4), nullptr);
    EXPECT_EQ(built, before + 8);
    list.Transform().SetAnchoredPosition({0, 10 + 50 * 328});
    host.Step(1.0 / 60);
    EXPECT_EQ(built, before + 8);
    EXPECT_NE(grid.Cell(56 * 4), nullptr);
    EXPECT_EQ(grid.Cell(57 * 4), nullptr);
}

TEST_F(LazyGridTest, ANewContentForgetsTheOldCells) {
    LazyGrid& grid = AddLazy(*canvas, 6);
    host.Step(1.0 / 60);
    EXPECT_EQ(grid.BuiltCount(), 6);
    const NodeRef old = grid.Cell(0);
    grid.Setup(2, Cell, Gap, 4, [](Node& g, int) -> Node& { return Ui::Node("Autre", g); });
    EXPECT_FALSE(old);
    EXPECT_EQ(grid.Count(), 2);
    host.Step(1.0 / 60);
    EXPECT_EQ(grid.BuiltCount(), 2);
    EXPECT_EQ(grid.Cell(0)->Name(), "Autre");
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
