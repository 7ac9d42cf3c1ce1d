/*
 * Checks the layout components by solving small scenes and comparing the resulting rects with
 * figures worked out by hand. The first tests call the solver directly on a root; the later ones
 * let the host run layout inside its frame. The last two share one large screen: one compares
 * incremental layout with a full solve after each of a chain of changes, the other checks which
 * nodes were solved again. Changes in both build on the ones before, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/layout/aspect_ratio_fitter.h"
#include "platform/layout/content_size_fitter.h"
#include "platform/layout/grid_layout_group.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/layout_system.h"
#include "platform/layout/linear_layout_group.h"
#include "platform/scene/scene.h"

using namespace ZimbryCards::Platform;

namespace {

// Stands in for wrapped text: a run of fixed-width glyphs whose height is measured at the
// width the node has when the vertical sweep asks.
struct WrappedRun : Component, ILayoutElement {
    // At a width of 620, 20 * 92 / 620 is 2.97, which rounds up to three lines, or 150 high.
    float glyphs = 20, glyphWidth = 92, lineHeight = 50;
    float lines = 0;
    void CalculateLayoutInputVertical() override {
        // Reads the width the node has now, so widths must be written before heights are measured.
        // PreferredHeight only returns what was stored here and is 0 until this has run.
        const float w = GetNode().Transform().Size().x;
        // With no width yet, each glyph counts as a line, which also avoids dividing by zero.
        lines = w > 0 ? std::ceil(glyphs * glyphWidth / w) : glyphs;
    }
    // The width of the run on a single line, however wide the node really is.
    float PreferredWidth() const override { return glyphs * glyphWidth; }
    float PreferredHeight() const override { return lines * lineHeight; }
    ILayoutElement* AsLayoutElement() override { return this; }
};

// The child's rect in its parent's local space.
Rect InParent(const Node& n) {
    // LocalRect is relative to the pivot, so adding the pivot's position gives the low corner in
    // the parent's space. With y pointing up, y is the bottom edge. Scale and rotation are not
    // taken into account.
    const Vec2 p = n.Transform().LocalPosition();
    const Rect r = n.Transform().LocalRect();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

void ExpectRect(const Node& n, Rect want) {
    const Rect got = InParent(n);
    EXPECT_NEAR(got.x, want.x, 1e-2f) << n.Name();
    EXPECT_NEAR(got.y, want.y, 1e-2f) << n.Name();
    EXPECT_NEAR(got.width, want.width, 1e-2f) << n.Name();
    EXPECT_NEAR(got.height, want.height, 1e-2f) << n.Name();
}

struct LayoutFixture : ::testing::Test {
    Scene scene;
    LayoutSystem layout;
    Node& root = scene.CreateNode("Vue");
    // With the pivot at the centre, the root runs from -500 to 500 in x and from -750 to 750 in y;
    // the expected rects of its children start from these edges.
    void SetUp() override { root.Transform().SetSizeDelta({1000, 1500}); }
};

// A scroll list's content: top-anchored, vertical group, height fitted to the preferred size.
TEST_F(LayoutFixture, VerticalListWithWrappedTextGrowsItsRowInOnePass) {
    Node& content = scene.CreateNode("Contenu", &root);
    // Stretched across the parent's width and pinned to its top edge. A size delta of 0 then means
    // the full 1000, and the top pivot makes the content grow downwards.
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 0});
    auto& group = content.Add<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: rows start at -500 + 40 = -460, are 1000 - 80 = 920
    // wide, and the first one begins 10 below the top.
    group.SetPadding({40, 40, 10, 80});
    group.SetSpacing(16);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    content.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);

    Node& a = scene.CreateNode("Bouton", &content);
    a.Add<LayoutElement>().SetPreferredHeight(130);
    Node& b = scene.CreateNode("Astuce", &content);
    b.Add<WrappedRun>();
    Node& hidden = scene.CreateNode("Caché", &content);
    hidden.Add<LayoutElement>().SetPreferredHeight(500);
    // An inactive child must take neither its 500 of height nor a spacing; either would show in
    // the total of 406.
    hidden.SetActive(false);
    Node& free = scene.CreateNode("Fermer", &content);
    free.Add<LayoutElement>().SetIgnoreLayout(true);
    Node& e = scene.CreateNode("Ligne", &content);
    // Only a minimum is given, and the row still gets 54, so the minimum also acts as a floor for
    // the preferred height.
    e.Add<LayoutElement>().SetMinHeight(54);

    layout.Solve(root);
    // The height is 10 + 130 + 16 + 100 + 16 + 54 + 80 = 406, and the top stays at 344 + 406 =
    // 750, the root's upper edge.
    ExpectRect(content, {-500, 344, 1000, 406});
    ExpectRect(a, {-460, -140, 920, 130});
    ExpectRect(b, {-460, -256, 920, 100});  // 1840 units of text at 920 wide: two lines
    ExpectRect(e, {-460, -326, 920, 54});
    ExpectRect(free, {-50, -253, 100, 100});  // untouched: default size at the centre anchor

    // Narrower: the text wraps to three lines and everything below moves down the same frame.
    root.Transform().SetSizeDelta({700, 1500});
    // The inner width is now 700 - 80 = 620. The third line adds 50, so the content goes from 406
    // to 456 in this one solve.
    layout.Solve(root);
    ExpectRect(b, {-310, -306, 620, 150});
    EXPECT_NEAR(content.Transform().Size().y, 456, 1e-2f);
}

TEST_F(LayoutFixture, HorizontalStripMiddleLeftFitsItsWidth) {
    root.Transform().SetSizeDelta({1000, 300});
    Node& content = scene.CreateNode("Contenu", &root);
    content.Transform().SetAnchors({0, 0}, {0, 1});
    // The pivot sits on the left edge, so children's x values count from 0 there, while y is
    // measured from the middle of the strip.
    content.Transform().SetPivot({0, 0.5f});
    content.Transform().SetSizeDelta({0, 0});
    auto& group = content.Add<HorizontalLayoutGroup>();
    group.SetPadding({10, 10, 6, 6});
    group.SetSpacing(12);
    group.SetChildAlignment(TextAnchor::MiddleLeft);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(false, false);
    content.Add<ContentSizeFitter>().SetHorizontalFit(FitMode::PreferredSize);

    Node& card = scene.CreateNode("Cadre", &content);
    auto& ce = card.Add<LayoutElement>();
    ce.SetPreferredWidth(226);
    ce.SetPreferredHeight(310);
    scene.CreateNode("Inactif", &content).SetActive(false);
    Node& small = scene.CreateNode("Petit", &content);
    auto& se = small.Add<LayoutElement>();
    se.SetPreferredWidth(100);
    se.SetPreferredHeight(50);

    layout.Solve(root);
    // The width is 10 + 226 + 12 + 100 + 10 = 358; the inactive child between the two adds no
    // second spacing.
    ExpectRect(content, {-500, -150, 358, 300});
    // The inner height is 300 - 6 - 6 = 288, which caps the preferred 310.
    ExpectRect(card, {10, -144, 226, 288});  // taller than the strip: clamped to the inner height
    ExpectRect(small, {248, -25, 100, 50});  // centred vertically
}

TEST_F(LayoutFixture, MainAxisSharesSurplusByFlexibleAndShrinksTowardMin) {
    struct Case {
        float width, minA, minB, flexA, flexB, wantA, wantB;
    };
    const Case cases[] = {
        {1000, 0, 0, 1, 3, 300, 700},   // surplus 800 split 1:3 over preferred 100 each
        {150, 50, 50, 0, 0, 75, 75},    // halfway between min and preferred
        {80, 50, 50, 0, 0, 50, 50},     // below min: min
        {1000, 0, 0, 0, 0, 100, 100},   // no flexible: preferred, block aligned
    };
    for (const Case& c : cases) {
        // A new scene and solver for each case, so no size left by one case can reach the next.
        Scene s;
        Node& row = s.CreateNode("Rangée");
        row.Transform().SetSizeDelta({c.width, 100});
        auto& g = row.Add<HorizontalLayoutGroup>();
        // With forced expansion off, the surplus goes by the flexible weights alone. The last case
        // needs this: both children stay at 100 in a row of 1000.
        g.SetChildForceExpand(false, false);
        Node* kids[2];
        const float mins[2] = {c.minA, c.minB}, flex[2] = {c.flexA, c.flexB};
        for (int i = 0; i < 2; ++i) {
            kids[i] = &s.CreateNode("Enfant", &row);
            auto& le = kids[i]->Add<LayoutElement>();
            le.SetMinWidth(mins[i]);
            le.SetPreferredWidth(100);
            le.SetFlexibleWidth(flex[i]);
        }
        // In the first case the surplus of 800 adds 200 and 600 to the preferred 100 each. In the
        // second, 150 is midway between the minimum total of 100 and the preferred total of 200,
        // so each child lands midway between 50 and 100.
        LayoutSystem().Solve(row);
        EXPECT_NEAR(kids[0]->Transform().Size().x, c.wantA, 1e-2f) << c.width;
        EXPECT_NEAR(kids[1]->Transform().Size().x, c.wantB, 1e-2f) << c.width;
    }
}

TEST_F(LayoutFixture, GridFixedColumnsUpperCentre) {
    struct Case {
        int count;
        int probe;
        Rect want;
        float height;
    };
    const Case cases[] = {
        {6, 4, {-470, -318, 220, 308}, 636},  // second row, first column
        {6, 1, {-230, 10, 220, 308}, 636},    // first row, second column
        {2, 0, {-230, -154, 220, 308}, 308},  // a short row is centred as a block
    };
    for (const Case& c : cases) {
        Scene s;
        Node& parent = s.CreateNode("Vue");
        parent.Transform().SetSizeDelta({1000, 1500});
        Node& grid = s.CreateNode("Grille", &parent);
        // The height starts at 0, so the height checked below can come only from the fitter.
        grid.Transform().SetSizeDelta({1000, 0});
        auto& g = grid.Add<GridLayoutGroup>();
        g.SetCellSize({220, 308});
        g.SetSpacing({20, 20});
        g.SetColumnCount(4);
        // Four columns take 4 * 220 + 3 * 20 = 940, leaving 30 on each side, hence x -470. With
        // two cells the block is 460 wide and starts at -230. The incomplete second row of six
        // cells keeps the columns of the first and is not centred by itself.
        g.SetChildAlignment(TextAnchor::UpperCenter);
        grid.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        std::vector<Node*> cells;
        for (int i = 0; i < c.count; ++i) cells.push_back(&s.CreateNode("Case", &grid));
        LayoutSystem().Solve(parent);
        // Six cells make two rows, 2 * 308 + 20 = 636; two cells make one row of 308.
        EXPECT_NEAR(grid.Transform().Size().y, c.height, 1e-2f) << c.count;
        ExpectRect(*cells[c.probe], c.want);
    }
}

TEST_F(LayoutFixture, AspectRatioFitter) {
    struct Case {
        AspectMode mode;
        Vec2 parent;
        Vec2 want;
    };
    const Case cases[] = {
        {AspectMode::FitInParent, {1000, 1000}, {714.2857f, 1000}},
        {AspectMode::FitInParent, {1000, 2000}, {1000, 1400}},
        {AspectMode::EnvelopeParent, {1000, 1000}, {1000, 1400}},
    };
    for (const Case& c : cases) {
        Scene s;
        Node& parent = s.CreateNode("Parent");
        parent.Transform().SetSizeDelta(c.parent);
        Node& card = s.CreateNode("Grande carte", &parent);
        auto& f = card.Add<AspectRatioFitter>();
        f.SetMode(c.mode);
        // The ratio is width over height. Fitting in a square of 1000 limits the height and gives
        // 1000 * 5 / 7 = 714.29 of width; enveloping the same square keeps the width and gives
        // 1000 * 7 / 5 = 1400 of height.
        f.SetAspectRatio(5.0f / 7.0f);
        LayoutSystem().Solve(parent);
        EXPECT_NEAR(card.Transform().Size().x, c.want.x, 1e-2f);
        EXPECT_NEAR(card.Transform().Size().y, c.want.y, 1e-2f);
        EXPECT_NEAR(card.Transform().LocalPosition().x, 0, 1e-3f) << "centred";
    }
}

}  // namespace

#include "platform/host/headless_host.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/text.h"

namespace {

// With the real text label, in the host's frame: the rows are placed in the frame in which
// they were built, and a long label grows its row so the next one starts below it.
TEST(LayoutInFrame, WrappedLabelGrowsItsRowInTheFrameItIsBuilt) {
    HeadlessHost host(1080, 1920);
    Scene& scene = host.GetScene();
    Node& canvas = scene.CreateNode("Interface");
    canvas.Add<CanvasScaler>();
    Node& list = scene.CreateNode("Contenu", &canvas);
    // The width of 600 is fixed and sets where the labels wrap; the height of 0 is left to the
    // fitter.
    list.Transform().SetSizeDelta({600, 0});
    auto& group = list.Add<VerticalLayoutGroup>();
    group.SetChildForceExpand(true, false);
    list.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    auto label = [&](const char* s) -> Text& {
        Node& n = scene.CreateNode("Texte", &list);
        auto& t = n.Add<Text>();
        // One font size for all labels, so the two short ones have equal heights and can serve as
        // the measure of a single line.
        t.SetFontSize(40);
        t.SetText(s);
        return t;
    };
    Text& shortOne = label("Court");
    Text& longOne = label("Une phrase bien trop longue pour tenir sur une seule ligne de six cents unités");
    Text& after = label("Après");
    // One step only: a layout that needed a second frame to settle would fail the checks below.
    host.Step(1.0 / 60);

    const float one = shortOne.GetNode().Transform().Size().y;
    const float tall = longOne.GetNode().Transform().Size().y;
    EXPECT_GT(one, 0);
    EXPECT_GT(tall, 1.5f * one) << "the long label wraps at the row's width";
    EXPECT_NEAR(tall, longOne.PreferredHeight(), 0.5f);
    // The left side is the top edge of the last row. Seen from the list's centre it must be half
    // the list's height, less the two rows above; there is no padding or spacing to add.
    EXPECT_NEAR(InParent(after.GetNode()).y + InParent(after.GetNode()).height, -(one + tall) + list.Transform().Size().y / 2,
                0.5f)
        << "the next row starts right below the grown one";
    EXPECT_NEAR(list.Transform().Size().y, 2 * one + tall, 0.5f);
}

}  // namespace

namespace {

// The layout as it was before it became incremental: every canvas solved whole, every frame.
struct SolveEverything : ILayoutPass {
    LayoutSystem solver;
    void Run(Scene& scene) override {
        // Starts from the canvas roots without asking what changed, which makes its result a
        // reference for the incremental pass.
        for (const NodeRef& ref : scene.CanvasRoots())
            if (Node* n = ref.Get()) solver.Solve(*n);
    }
};

Node& Child(Scene& scene, Node& parent, const std::string& name, Vec2 size = {100, 100}) {
    Node& n = scene.CreateNode(name, &parent);
    n.Transform().SetSizeDelta(size);
    return n;
}

Text& Label(Scene& scene, Node& parent, const std::string& text) {
    auto& t = Child(scene, parent, "Texte").Add<Text>();
    t.SetFontSize(36);
    t.SetText(text);
    return t;
}

// A screen of every layout piece: a column placing a title, a list (rows of icon and wrapped
// text, then a grid of cells with aspect-fitted pictures) and a footer; a fitted panel beside it.
void BuildScreen(Scene& scene) {
    // The node names serve as lookup paths in the tests below, so renaming or moving a node here
    // means changing those paths too.
    Node& canvas = scene.CreateNode("Interface");
    canvas.Add<CanvasScaler>();
    Node& column = Child(scene, canvas, "Colonne");
    column.Transform().SetAnchors({0, 0}, {1, 1});
    // With stretched anchors a negative size delta is an inset: 40 units on each side.
    column.Transform().SetSizeDelta({-80, -80});
    auto& columnGroup = column.Add<VerticalLayoutGroup>();
    columnGroup.SetPadding({10, 10, 20, 20});
    columnGroup.SetSpacing(12);
    columnGroup.SetChildForceExpand(true, false);
    Label(scene, column, "Titre de l'écran");
    Node& list = Child(scene, column, "Liste");
    // Takes the height left over by the title and the footer. This node has no layout group, so it
    // does not place its own child, and a change inside the content need not be solved any higher
    // than the content.
    list.Add<LayoutElement>().SetFlexibleHeight(1);
    Node& content = Child(scene, list, "Contenu");
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 0});
    auto& contentGroup = content.Add<VerticalLayoutGroup>();
    // The group sets the rows' widths but not their heights; each row's own fitter does that. The
    // group therefore depends on a height that another component writes.
    contentGroup.SetChildControlSize(true, false);
    contentGroup.SetChildForceExpand(true, false);
    contentGroup.SetSpacing(8);
    content.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 6; ++i) {
        Node& row = Child(scene, content, "Ligne " + std::to_string(i), {0, 120});
        auto& rowGroup = row.Add<HorizontalLayoutGroup>();
        rowGroup.SetChildForceExpand(false, true);
        rowGroup.SetSpacing(16);
        row.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        auto& icon = Child(scene, row, "Icône").Add<LayoutElement>();
        icon.SetPreferredWidth(80);
        icon.SetMinHeight(80);
        // Only odd rows get the long text, so the screen holds both short and long rows.
        Text& text = Label(scene, row, "Ligne " + std::to_string(i) + (i % 2 ? " avec un texte assez long pour passer à la ligne" : ""));
        // The text still supplies its preferred size; this second layout component on the node
        // only adds the weight that hands it the width left beside the icon.
        text.GetNode().Add<LayoutElement>().SetFlexibleWidth(1);
    }
    Node& grid = Child(scene, content, "Grille", {0, 0});
    auto& gridGroup = grid.Add<GridLayoutGroup>();
    gridGroup.SetCellSize({200, 260});
    gridGroup.SetColumnCount(3);
    gridGroup.SetChildAlignment(TextAnchor::UpperCenter);
    for (int i = 0; i < 6; ++i) {
        Node& cell = Child(scene, grid, "Case " + std::to_string(i));
        auto& picture = Child(scene, cell, "Image").Add<AspectRatioFitter>();
        picture.SetMode(AspectMode::FitInParent);
        // In a cell of 200 by 260 the height is the limit: the picture is 260 * 0.7 = 182 wide and
        // 260 high.
        picture.SetAspectRatio(0.7f);
    }
    Node& footer = Child(scene, column, "Pied", {0, 100});
    footer.Add<HorizontalLayoutGroup>().SetSpacing(20);
    for (const char* name : {"Retour", "Suivant"}) Child(scene, footer, name).Add<LayoutElement>().SetMinWidth(180);
    Node& panel = Child(scene, canvas, "Panneau");
    panel.Transform().SetAnchors({1, 0}, {1, 0});
    // Anchor and pivot share the lower right corner, so a longer text makes the panel grow to the
    // left and upwards.
    panel.Transform().SetPivot({1, 0});
    auto& fit = panel.Add<ContentSizeFitter>();
    fit.SetHorizontalFit(FitMode::PreferredSize);
    fit.SetVerticalFit(FitMode::PreferredSize);
    panel.Add<Text>().SetText("Panneau");
}

void ExpectSameRects(const Node& a, const Node& b, const std::string& step) {
    // Must be an assertion that stops this call, because the loop below indexes both nodes by the
    // child count of the first.
    ASSERT_EQ(a.ChildCount(), b.ChildCount()) << step << " " << a.Path();
    // Compared without a tolerance: both hosts have to arrive at equal values, not merely close
    // ones.
    EXPECT_EQ(a.Transform().LocalRect(), b.Transform().LocalRect()) << step << " " << a.Path();
    EXPECT_EQ(a.Transform().LocalPosition(), b.Transform().LocalPosition()) << step << " " << a.Path();
    for (size_t i = 0; i < a.ChildCount(); ++i) ExpectSameRects(*a.Child(i), *b.Child(i), step);
}

// Solving only what changed gives, frame after frame, the rects of solving everything.
TEST(LayoutInFrame, SolvingWhatChangedMatchesSolvingEverything) {
    HeadlessHost incremental(1080, 1920), reference(1080, 1920);
    SolveEverything everything;
    // Only this host gets the full solve; the other keeps the layout pass it came with.
    reference.SetLayoutPass(&everything);
    BuildScreen(incremental.GetScene());
    BuildScreen(reference.GetScene());

    using Change = std::function<void(Scene&, HeadlessHost&)>;
    // The result of Find is dereferenced at once, so each path must exist when its change runs.
    // Rows that are later reparented or destroyed can only be addressed by these paths before that
    // point.
    auto at = [](Scene& s, const char* path) -> Node& { return *s.Find(std::string("Interface/") + path); };
    const std::vector<std::pair<std::string, Change>> changes = {
        {"rien", [](Scene&, HeadlessHost&) {}},
        {"texte plus long", [&](Scene& s, HeadlessHost&) {
             at(s, "Colonne/Liste/Contenu/Ligne 2/Texte").Get<Text>()->SetText("Un texte bien plus long qu'avant, sur plusieurs lignes sans doute");
         }},
        {"défilement", [&](Scene& s, HeadlessHost&) { at(s, "Colonne/Liste/Contenu").Transform().SetAnchoredPosition({0, 340}); }},
        {"ligne déplacée à la main", [&](Scene& s, HeadlessHost&) {
             // The group owns this position, so the incremental pass has to notice the outside
             // write and put the row back, as the full solve does.
             at(s, "Colonne/Liste/Contenu/Ligne 1").Transform().SetAnchoredPosition({55, -5});
         }},
        {"ligne agrandie à la main", [&](Scene& s, HeadlessHost&) {
             // The width belongs to the group above and the height to the row's own fitter, so two
             // components have to take back this one write.
             at(s, "Colonne/Liste/Contenu/Ligne 3").Transform().SetSizeDelta({900, 400});
         }},
        {"ligne masquée", [&](Scene& s, HeadlessHost&) { at(s, "Colonne/Liste/Contenu/Ligne 0").SetActive(false); }},
        {"ligne remontrée", [&](Scene& s, HeadlessHost&) { at(s, "Colonne/Liste/Contenu/Ligne 0").SetActive(true); }},
        {"ordre changé", [&](Scene& s, HeadlessHost&) { at(s, "Colonne/Liste/Contenu/Ligne 4").SetAsFirstSibling(); }},
        {"icône élargie", [&](Scene& s, HeadlessHost&) {
             // A wider icon leaves less width for the long text beside it, so a change of width
             // can turn into a change of height.
             at(s, "Colonne/Liste/Contenu/Ligne 5/Icône").Get<LayoutElement>()->SetPreferredWidth(300);
         }},
        {"marges du groupe", [&](Scene& s, HeadlessHost&) {
             at(s, "Colonne").Get<VerticalLayoutGroup>()->SetPadding({40, 0, 60, 0});
         }},
        {"élément désactivé", [&](Scene& s, HeadlessHost&) {
             // Disabling the element takes away the list's flexible weight, so its share of the
             // column's height has to be worked out again.
             at(s, "Colonne/Liste").Get<LayoutElement>()->SetEnabled(false);
         }},
        {"colonnes de la grille", [&](Scene& s, HeadlessHost&) {
             at(s, "Colonne/Liste/Contenu/Grille").Get<GridLayoutGroup>()->SetColumnCount(2);
         }},
        {"rapport de l'image", [&](Scene& s, HeadlessHost&) {
             // The limit moves from height to width: at 1.5 the picture is 200 wide and 200 / 1.5
             // = 133.3 high.
             at(s, "Colonne/Liste/Contenu/Grille/Case 4/Image").Get<AspectRatioFitter>()->SetAspectRatio(1.5f);
         }},
        {"image déplacée à la main", [&](Scene& s, HeadlessHost&) {
             at(s, "Colonne/Liste/Contenu/Grille/Case 1/Image").Transform().SetAnchoredPosition({30, 30});
         }},
        {"ligne changée de groupe", [&](Scene& s, HeadlessHost&) {
             // Affects two places at once: the content has to close the gap and the footer has to
             // make room.
             at(s, "Colonne/Liste/Contenu/Ligne 1").SetParent(&at(s, "Colonne/Pied"));
         }},
        {"ligne détruite", [&](Scene& s, HeadlessHost&) { at(s, "Colonne/Liste/Contenu/Ligne 2").Destroy(); }},
        {"ligne ajoutée", [&](Scene& s, HeadlessHost&) {
             Label(s, at(s, "Colonne/Liste/Contenu"), "Nouvelle ligne");
         }},
        {"ajustement du panneau", [&](Scene& s, HeadlessHost&) {
             at(s, "Panneau").Get<ContentSizeFitter>()->SetHorizontalFit(FitMode::Unconstrained);
         }},
        {"texte du panneau", [&](Scene& s, HeadlessHost&) { at(s, "Panneau").Get<Text>()->SetFontSize(60); }},
        {"échelle et rotation", [&](Scene& s, HeadlessHost&) {
             at(s, "Colonne/Pied").SetLocalScale({0.5f, 0.5f, 1});
             at(s, "Colonne/Liste/Contenu/Ligne 3").SetLocalRotation(10);
         }},
        {"écran tourné", [](Scene&, HeadlessHost& h) { h.SetScreenSize(1920, 1080); }},
    };
    for (const auto& [name, change] : changes) {
        change(incremental.GetScene(), incremental);
        change(reference.GetScene(), reference);
        // Frame 0 shows that the change takes effect without a lag; the two after it show that
        // nothing drifts once the change is over.
        for (int frame = 0; frame < 3; ++frame) {
            incremental.Step(1.0 / 60);
            reference.Step(1.0 / 60);
            ExpectSameRects(*incremental.GetScene().Find("Interface"), *reference.GetScene().Find("Interface"),
                            name + " +" + std::to_string(frame));
        }
    }
}

// A still screen solves nothing; a change solves the groups that read it, up to the first node
// that places nothing; a scrolled list, a scaled or recoloured node solve nothing at all.
TEST(LayoutInFrame, OnlyWhatChangedIsSolvedAgain) {
    HeadlessHost host(1080, 1920);
    // The test supplies its own solver so that it can read LastSolved after each step.
    LayoutSystem layout;
    host.SetLayoutPass(&layout);
    Scene& scene = host.GetScene();
    BuildScreen(scene);
    // Lets the new screen settle first, so that the first case, which changes nothing, really
    // finds nothing to solve.
    for (int i = 0; i < 3; ++i) host.Step(1.0 / 60);
    auto at = [&](const char* path) -> Node& { return *scene.Find(std::string("Interface/") + path); };
    auto solved = [&] {
        std::vector<std::string> paths;
        // A reference whose node no longer exists is listed as "?", so it shows up in the
        // comparison and is not dropped.
        for (const NodeRef& r : layout.LastSolved()) paths.push_back(r ? r->Path() : "?");
        return paths;
    };
    using Paths = std::vector<std::string>;
    const struct {
        const char* what;
        std::function<void()> change;
        // Lists the nodes where solving started, not every node reached below them. A text in a
        // row counts for its row and for the content that places the row; the climb ends at the
        // list, so the content is the only entry. A picture in a cell is its own entry, because
        // the cell places nothing.
        Paths want;
    } cases[] = {
        {"rien", [] {}, {}},
        {"défilement", [&] { at("Colonne/Liste/Contenu").Transform().SetAnchoredPosition({0, 500}); }, {}},
        {"échelle", [&] { at("Colonne/Liste/Contenu/Ligne 0").SetLocalScale({0.95f, 0.95f, 1}); }, {}},
        {"même texte", [&] { at("Panneau").Get<Text>()->SetText("Panneau"); }, {}},
        {"couleur", [&] { at("Panneau").Get<Text>()->SetColor({1, 0, 0, 1}); }, {}},
        {"texte d'une ligne", [&] { at("Colonne/Liste/Contenu/Ligne 1/Texte").Get<Text>()->SetText("Court"); },
         {"Interface/Colonne/Liste/Contenu"}},
        {"texte du panneau", [&] { at("Panneau").Get<Text>()->SetText("Autre"); }, {"Interface/Panneau"}},
        {"image d'une case", [&] { at("Colonne/Liste/Contenu/Grille/Case 0/Image").Transform().SetAnchoredPosition({9, 9}); },
         {"Interface/Colonne/Liste/Contenu/Grille/Case 0/Image"}},
        {"taille de la colonne", [&] { at("Colonne").Transform().SetSizeDelta({-200, -80}); }, {"Interface/Colonne"}},
    };
    for (const auto& c : cases) {
        c.change();
        // A single step, since LastSolved is read straight after it and has to show the solve
        // caused by the change.
        host.Step(1.0 / 60);
        EXPECT_EQ(solved(), c.want) << c.what;
        // What a solve wrote is checked again (a fitted row under a group takes two solves to
        // settle), then the screen is still again.
        int frames = 0;
        // Steps until a frame solves nothing, four at most, so a layout that never settles ends in
        // a failed check and not in an endless loop.
        do host.Step(1.0 / 60);
        while (!layout.LastSolved().empty() && ++frames < 4);
        EXPECT_EQ(solved(), Paths{}) << c.what << ": settled";
    }
}

}  // namespace
