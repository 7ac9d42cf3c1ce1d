/*
 * Checks the shared building blocks of the interface on a 1080 x 1920 canvas: where the builders
 * place their nodes, how boxes, buttons, labels and lists look, and how controls answer the
 * pointer. Tests that need a scene build nodes under the fixture's canvas, step the host to let
 * frames pass, then read back components or world rects. The generated sprites and the vocabulary
 * of names and colours are plain functions, tested without the fixture. Palettes, fonts, resources
 * and sprites are shared static state, so a test that redirects them has to restore them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/button.h"
#include "platform/layout/layout_element_component.h"
#include "platform/storage/resources.h"
#include "platform/text/font.h"
#include "platform/ui/image.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"
#include "ui/generated_sprites.h"
#include "ui/press_feedback.h"
#include "ui/screen_parts.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::MiniGame;
using Core::Rarity;
using Core::Variant;

// The tolerance of 0.01 absorbs float rounding in the layout. EXPECT rather than ASSERT reports
// all four values of a wrong rect at once.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

class ToolkitTest : public UiFixture {};

// Every placement builder against the rect it must give on the 1080 x 1920 canvas.
TEST_F(ToolkitTest, BuildersPlaceTheirNodes) {
    // build returns the node to measure, which may lie deep inside what the builder made, such as
    // a bevel, or above it, such as the viewport's parent of a scroll list.
    struct Case {
        const char* what;
        std::function<Node&(Node& canvas)> build;
        Rect expected;
    };
    // Centred, the 400 x 200 box has its corner at (340, 860). The fill is inset by 8 on each
    // side, giving (348, 868, 384, 184). The bevels are inset 8 more sideways and are 8 high, one
    // ending at the fill's top, 868 + 184 = 1052, the other starting at its bottom, 868.
    auto box = [](Node& c) -> Node& { return Ui::At(Ui::Box(c, "Boîte", Ui::Hex(0x123456)), {0.5f, 0.5f}, {0, 0}, {400, 200}); };
    // Rects have their origin at the bottom left with y upwards. Stretch takes left, bottom, right
    // and top margins: 1080 - 10 - 30 = 1040 wide and 1920 - 20 - 40 = 1860 high. At gives the
    // centre: x 150 - 240 / 2 = 30, y 1920 - 70 - 96 / 2 = 1802. A top band starts at 1920 - 22 -
    // 96 = 1802 and loses its side margin twice, 1080 - 2 * 280 = 520. The default cross ends 24
    // units from both edges, as 972 + 84 = 1056.
    const std::vector<Case> cases = {
        {"Stretch", [](Node& c) -> Node& { return Ui::Stretch(Ui::Node("N", c), 10, 20, 30, 40); }, {10, 20, 1040, 1860}},
        {"At", [](Node& c) -> Node& { return Ui::At(Ui::Node("N", c), {0, 1}, {150, -70}, {240, 96}); }, {30, 1802, 240, 96}},
        {"Band top", [](Node& c) -> Node& { return Ui::Band(Ui::Node("N", c), true, 22, 96, 280); }, {280, 1802, 520, 96}},
        {"Band bottom", [](Node& c) -> Node& { return Ui::Band(Ui::Node("N", c), false, 40, 100, 30); }, {30, 40, 1020, 100}},
        {"Anchored", [](Node& c) -> Node& { return ScreenParts::Anchored(Ui::Node("N", c), 0.1f, 0.2f, 0.5f, 0.6f); },
         {108, 384, 432, 768}},
        {"Box fill", [&](Node& c) -> Node& { return *box(c).Find("Remplissage"); }, {348, 868, 384, 184}},
        {"Box light bevel", [&](Node& c) -> Node& { return *box(c).Find("Remplissage/Biseau clair"); }, {356, 1044, 368, 8}},
        {"Box dark bevel", [&](Node& c) -> Node& { return *box(c).Find("Remplissage/Biseau sombre"); }, {356, 868, 368, 8}},
        {"CloseCross", [](Node& c) -> Node& { return Ui::CloseCross(c, [] {}).GetNode(); }, {972, 1812, 84, 84}},
        {"CloseCross 72/16", [](Node& c) -> Node& { return Ui::CloseCross(c, [] {}, 72, 16).GetNode(); }, {992, 1832, 72, 72}},
        {"DialogPanel", [](Node& c) -> Node& { return ScreenParts::DialogPanel(c); }, {32, 80, 1016, 1760}},
        {"TopBar back", [](Node& c) -> Node& { ScreenParts::TopBar(c, "Titre", [] {}); return *c.Find("< Retour"); },
         {30, 1802, 240, 96}},
        {"TopBar title", [](Node& c) -> Node& { return ScreenParts::TopBar(c, "Titre", [] {}).GetNode(); },
         {280, 1802, 520, 96}},
        {"HorizontalStrip", [](Node& c) -> Node& { return *ScreenParts::HorizontalStrip(c, 40, 200).Parent()->Parent(); },
         {30, 40, 1020, 200}},
        {"ScrollList", [](Node& c) -> Node& { return *ScreenParts::ScrollList(c, 300, 100).Parent()->Parent(); },
         {0, 100, 1080, 1520}},
    };
    for (const Case& c : cases) {
        // Each case gets its own holder over the whole canvas, so Find cannot pick up a node of an
        // earlier case and the expected rects stay in canvas coordinates.
        Node& holder = Ui::Stretch(Ui::Node(c.what, *canvas));
        ExpectRect(WorldRect(c.build(holder)), c.expected, c.what);
    }
}

TEST_F(ToolkitTest, BoxLooksAndStructure) {
    const Color fill = Ui::Hex(0x3E7FE0), outline = Ui::Hex(0xF29A26);
    // Filled in by the call below; starting from null shows that Box really sets it.
    Image* fillImage = nullptr;
    Node& box = Ui::Box(*canvas, "Boîte", fill, fillImage, outline, true);

    const auto* outer = box.Get<Image>();
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->GetColor(), outline);
    EXPECT_EQ(outer->Type(), ImageType::Sliced);
    EXPECT_EQ(outer->GetSprite(), Ui::BoxSprite());
    // The outer image takes the pointer and the fill does not, so a box offers one hit target
    // instead of two stacked ones.
    EXPECT_TRUE(outer->RaycastTarget());
    // The shadow keeps the palette's outline whatever the box's outline colour.
    const auto* shadow = box.Get<Shadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->EffectColor(), Palettes::Light().Outline);
    // With y upwards, the shadow falls straight down by 8 units.
    EXPECT_EQ(shadow->EffectDistance(), (Vec2{0, -8}));

    Node& inner = *box.Find("Remplissage");
    EXPECT_EQ(fillImage, inner.Get<Image>());
    EXPECT_EQ(fillImage->GetColor(), fill);
    EXPECT_FALSE(fillImage->RaycastTarget());
    EXPECT_EQ(inner.Find("Biseau clair")->Get<Image>()->GetColor(), (Color{1, 1, 1, 0.22f}));
    EXPECT_EQ(inner.Find("Biseau sombre")->Get<Image>()->GetColor(), (Color{0, 0, 0, 0.2f}));
    EXPECT_EQ(inner.Find("Biseau clair")->Get<Image>()->GetSprite(), nullptr);

    // Without an outline colour the outline is the palette's.
    EXPECT_EQ(Ui::Box(*canvas, "Autre", fill).Get<Image>()->GetColor(), Palettes::Light().Outline);
}

TEST_F(ToolkitTest, ButtonsCarryTheirLabelsAndControls) {
    Button& text = Ui::TextButton(*canvas, "Ouvrir", Ui::Accent(), [] {});
    // The node is named after its label, so a button can be found by the text it shows.
    EXPECT_EQ(text.GetNode().Name(), "Ouvrir");
    const Text* label = text.GetNode().Find("Texte")->Get<Text>();
    EXPECT_EQ(label->GetText(), "Ouvrir");
    // The size and ink used when the caller gives none; the next button overrides both.
    EXPECT_EQ(label->FontSize(), 44);
    EXPECT_EQ(label->GetColor(), Palettes::Light().Ink);
    EXPECT_FALSE(label->RaycastTarget());
    // With rich text off, markup characters in a label show as they are.
    EXPECT_FALSE(label->RichText());
    EXPECT_TRUE(label->Wrap());
    EXPECT_NE(text.GetNode().Get<PressFeedback>(), nullptr);
    // The button's own graphic reacts to the pointer, not the label on top of it.
    EXPECT_EQ(text.TargetGraphic(), text.GetNode().GetGraphic());

    Button& inked = Ui::TextButton(*canvas, "Encre", Ui::Accent(), [] {}, 30, Ui::Gold);
    EXPECT_EQ(inked.GetNode().Find("Texte")->Get<Text>()->GetColor(), Ui::Gold);

    // In the horizontal form the icon and the text sit in a row inside the content node, and the
    // text stays on a single line. The 52-unit icon width is a layout preference that the row has
    // to honour.
    Button& row = Ui::IconButton(*canvas, PixelIcons::Bolt, "Énergie", Ui::Panel(), Ui::Ink(), [] {});
    ASSERT_NE(row.GetNode().Find("Contenu/Rangée/Icône bolt"), nullptr);
    const Text* rowText = row.GetNode().Find("Contenu/Rangée/Texte")->Get<Text>();
    EXPECT_FALSE(rowText->Wrap());
    EXPECT_EQ(rowText->FontSize(), 34);
    EXPECT_EQ(row.GetNode().Find("Contenu/Rangée/Icône bolt")->Get<LayoutElement>()->PreferredWidth(), 52);

    Node& vbox = Ui::At(Ui::IconButton(*canvas, PixelIcons::Star, "Vitrine", Ui::Panel(), Ui::Ink(), [] {}, 34, true).GetNode(),
                        {0.5f, 0.5f}, {0, 0}, {200, 200});
    // Contenu is inset 16 (456..624, 876..1044); the icon's centre sits 30 units under its top and
    // the label fills what is left under it, 2 units off the bottom.
    ExpectRect(WorldRect(*vbox.Find("Contenu/Icône star")), {514, 1014 - 26, 52, 52}, "vertical icon");
    // The label starts at 876 + 2 = 878 and stops at the icon's lower edge, 1014 - 26 = 988, which
    // leaves 110.
    ExpectRect(WorldRect(*vbox.Find("Contenu/Texte")), {456, 878, 168, 110}, "vertical label");

    Button& cross = Ui::CloseCross(*canvas, [] {});
    const Node& crossNode = cross.GetNode();
    EXPECT_EQ(crossNode.Name(), "Fermer");
    // A panel that stacks its children must leave the cross in its corner instead of giving it a
    // line of its own.
    EXPECT_TRUE(crossNode.Get<LayoutElement>()->IgnoreLayout());
    EXPECT_EQ(crossNode.Get<Image>()->GetSprite(), Ui::CircleSprite());
    ASSERT_EQ(crossNode.ChildCount(), 2u);
    // Two bars turned 45 degrees either way draw the cross over the circle. They ignore the
    // pointer so that the circle's image receives it.
    EXPECT_EQ(crossNode.Child(0)->LocalRotation(), 45);
    EXPECT_EQ(crossNode.Child(1)->LocalRotation(), -45);
    EXPECT_FALSE(crossNode.Child(0)->Get<Image>()->RaycastTarget());
}

TEST_F(ToolkitTest, ClickableMakesAnyNodeAButtonThatSoundsBeforeItActs) {
    Node& bare = Ui::At(Ui::Node("Nu", *canvas), {0.5f, 0.5f}, {0, 0}, {100, 100});
    std::vector<std::string> order;
    GameEvents::ButtonTapped.Subscribe([&] { order.push_back("tapped"); });
    Ui::Clickable(bare, [&] { order.push_back("action"); });
    ASSERT_NE(bare.Get<Image>(), nullptr);
    // A node without a graphic cannot be hit, so Clickable adds an image that is fully transparent
    // but still a raycast target.
    EXPECT_EQ(bare.Get<Image>()->GetColor(), Color::Clear());
    EXPECT_TRUE(bare.Get<Image>()->RaycastTarget());
    host.Step(1.0 / 60);
    Tap(bare);
    // The sound of the tap goes out before the action, which may open or close a screen.
    EXPECT_EQ(order, (std::vector<std::string>{"tapped", "action"}));
}

// Cooldown per control, on the frame's unscaled time.
TEST_F(ToolkitTest, TapCooldown) {
    struct Case {
        double gap;
        int runs;
    };
    // The gaps 0.34 and 0.36 bracket the limit: the first is refused, the second accepted.
    for (const Case c : {Case{0.2, 1}, Case{0.34, 1}, Case{0.36, 2}, Case{1.0, 2}}) {
        int runs = 0, taps = 0;
        const auto token = GameEvents::ButtonTapped.Subscribe([&] { ++taps; });
        Node& b = Ui::At(Ui::TextButton(*canvas, "B", Ui::Accent(), [&] { ++runs; }).GetNode(), {0.5f, 0.5f}, {0, 0},
                         {300, 120});
        host.Step(1.0 / 60);
        Tap(b);
        Tap(b, c.gap);
        EXPECT_EQ(runs, c.runs) << c.gap;
        // A refused tap raises no ButtonTapped either, so it makes no sound.
        EXPECT_EQ(taps, c.runs) << c.gap;
        // The handler captures this iteration's counter by reference and must go before that
        // counter does.
        GameEvents::ButtonTapped.Unsubscribe(token);
        // The next case puts a new button in the same place, so the old one has to leave first.
        b.Destroy();
        host.Step(1);
    }

    // The buttons cover x 90 to 390 and 690 to 990, so each tap hits one of them. Both run
    // although only 0.1 s lies between the taps, which shows that the cooldown is not shared.
    int left = 0, right = 0;
    Node& a = Ui::At(Ui::TextButton(*canvas, "A", Ui::Accent(), [&] { ++left; }).GetNode(), {0.5f, 0.5f}, {-300, 0},
                     {300, 120});
    Node& b = Ui::At(Ui::TextButton(*canvas, "B", Ui::Accent(), [&] { ++right; }).GetNode(), {0.5f, 0.5f}, {300, 0},
                     {300, 120});
    host.Step(1.0 / 60);
    Tap(a);
    Tap(b, 0.1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

TEST_F(ToolkitTest, PressFeedbackSinksAndComesBackWhenTheFingerSlidesOff) {
    int runs = 0;
    Node& b = Ui::At(Ui::TextButton(*canvas, "B", Ui::Accent(), [&] { ++runs; }).GetNode(), {0.5f, 0.5f}, {0, 0},
                     {300, 120});
    host.Step(1.0 / 60);
    const Vec2 centre = Centre(b);

    // While held, the button shrinks to 95 % and loses its shadow, which gives the impression that
    // it sinks.
    host.PointerDown(centre);
    host.Step(1.0 / 60);
    EXPECT_EQ(b.LocalScale(), (Vec3{0.95f, 0.95f, 0.95f}));
    EXPECT_FALSE(b.Get<Shadow>()->Enabled());

    // Still held, but off the button: both restored before any release.
    host.PointerMove({centre.x, centre.y + 500});
    host.Step(1.0 / 60);
    EXPECT_EQ(b.LocalScale(), Vec3::One());
    EXPECT_TRUE(b.Get<Shadow>()->Enabled());

    // A release away from the button is not a click, even though the press began on it.
    host.PointerUp({centre.x, centre.y + 500});
    host.Step(1.0 / 60);
    EXPECT_EQ(runs, 0);

    // A release on the button restores too; disabling the feedback while down as well.
    host.PointerDown(centre);
    host.Step(1.0 / 60);
    host.PointerUp(centre);
    host.Step(1.0 / 60);
    EXPECT_EQ(b.LocalScale(), Vec3::One());
    EXPECT_EQ(runs, 1);
    // Pressed directly, without the pointer, so no release will follow. Disabling has to restore
    // the scale and the shadow itself, or the button would stay sunk.
    b.Get<PressFeedback>()->Press(true);
    b.Get<PressFeedback>()->SetEnabled(false);
    EXPECT_EQ(b.LocalScale(), Vec3::One());
    EXPECT_TRUE(b.Get<Shadow>()->Enabled());
}

TEST_F(ToolkitTest, LabelFontFollowsTheTitleFontResource) {
    const Text& bold = Ui::Label(*canvas, "Gras", 40, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Bold);
    const Text& plain = Ui::Label(*canvas, "Normal", 40, Ui::Ink());
    // If both fonts were the same, the checks below could not tell which one a label chose, so the
    // test stops here.
    ASSERT_NE(Ui::TitleFont(), Ui::Font()) << "the build's resources hold a title font";
    EXPECT_EQ(bold.GetFont(), Ui::TitleFont());
    // The title font stands in for bold, so the style goes back to Normal and no synthetic bold is
    // added on top.
    EXPECT_EQ(bold.GetFontStyle(), FontStyle::Normal);
    EXPECT_EQ(plain.GetFont(), Ui::Font());
    EXPECT_EQ(bold.GetNode().Name(), "Texte");

    // Without "Polices/Titre" bold labels are the body font in synthetic bold.
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("zc_fonts_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Polices");
    // Copies the body and default fonts but leaves the title font out, which is the situation
    // under test.
    for (const char* f : {"Texte.ttf", "Defaut.ttf"})
        fs::copy_file(Resources::PathOf(std::string("Polices/") + f), dir / "Polices" / f,
                      fs::copy_options::overwrite_existing);
    // The root changes first and the caches are dropped after it, so the next font lookup reads
    // the new directory instead of returning fonts already loaded.
    Resources::SetRoot(dir.string());
    Fonts::Reset();
    Ui::ResetStatics();
    const Text& synthetic = Ui::Label(*canvas, "Gras", 40, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Bold);
    EXPECT_EQ(Ui::TitleFont(), Ui::Font());
    EXPECT_EQ(synthetic.GetFont(), Ui::Font());
    EXPECT_EQ(synthetic.GetFontStyle(), FontStyle::Bold);
    // The same order on the way back, with the directory deleted last. Only EXPECT is used since
    // the root was redirected, so a failed check still reaches this clean-up.
    Resources::Reset();
    Fonts::Reset();
    Ui::ResetStatics();
    fs::remove_all(dir);
}

TEST_F(ToolkitTest, ListsStackTheirLines) {
    Node& list = ScreenParts::ScrollList(*canvas, 200, 100);
    const Text& section = ScreenParts::Section(list, "Réglages");
    const Text& line = ScreenParts::Line(list, "Une ligne", 40, Ui::Ink());
    const Text& hint = ScreenParts::Hint(list, "Un conseil");
    host.Step(1.0 / 60);

    EXPECT_EQ(section.Alignment(), TextAnchor::LowerLeft);
    EXPECT_EQ(section.GetColor(), Palettes::Light().Accent);
    EXPECT_EQ(hint.GetColor(), Palettes::Light().InkDim);
    EXPECT_EQ(hint.FontSize(), 30);
    // Heights depend on the font, so they are measured and only their minimums are fixed. The
    // exact checks below are built from the measured values.
    const float hs = WorldRect(section.GetNode()).height, hl = WorldRect(line.GetNode()).height,
                hh = WorldRect(hint.GetNode()).height;
    EXPECT_GE(hs, 90);
    EXPECT_GE(hl, 64);
    EXPECT_GE(hh, 54);
    // Padding 10 on top and 80 below, 16 between lines, the width inside 40-unit margins.
    EXPECT_NEAR(WorldRect(list).height, 10 + hs + 16 + hl + 16 + hh + 80, 0.01f);
    // 1080 minus a 40-unit margin on each side.
    EXPECT_NEAR(WorldRect(line.GetNode()).width, 1000, 0.01f);
    // The list begins 200 units under the canvas top and pads 10 more, so the section's upper edge
    // lies at 1710.
    EXPECT_NEAR(WorldRect(section.GetNode()).y + hs, 1920 - 200 - 10, 0.01f);
}

TEST_F(ToolkitTest, PaletteRowPreviewsEachPaletteInItsOwnColours) {
    // Centred, the row covers x 40 to 1040 and y 660 to 1260, which gives each of the two previews
    // a slot 500 wide.
    Node& row = Ui::At(Ui::Node("Palettes", *canvas), {0.5f, 0.5f}, {0, 0}, {1000, 600});
    std::vector<std::string> picked;
    ScreenParts::PaletteRow(row, [&](const Palette& p) { picked.push_back(p.Id); });
    ASSERT_EQ(row.ChildCount(), 2u);
    const Palette& light = Palettes::Light();
    const Palette& dark = Palettes::Dark();

    Node& first = *row.Child(0);
    Node& second = *row.Child(1);
    EXPECT_EQ(first.Name(), light.Name);
    EXPECT_EQ(first.Find("Remplissage")->Get<Image>()->GetColor(), light.Background);
    EXPECT_EQ(first.Get<Image>()->GetColor(), light.Accent);  // the current one
    // A preview that is not current is framed in its own palette's outline. The light palette is
    // in use here, so the dark colours can only come from the palette being previewed.
    EXPECT_EQ(second.Get<Image>()->GetColor(), dark.Outline);
    EXPECT_EQ(second.Find("Remplissage")->Get<Image>()->GetColor(), dark.Background);
    EXPECT_EQ(second.Find("Panneau/Remplissage")->Get<Image>()->GetColor(), dark.Panel);
    EXPECT_EQ(second.Find("Bouton/Texte")->Get<Text>()->GetText(), "OUVRIR");
    EXPECT_EQ(second.Find("Bouton/Texte")->Get<Text>()->GetColor(), dark.AccentInk);

    // Only the current preview has the check mark.
    auto texts = [](const Node& n) {
        // Looks at direct children only, so the texts inside the sample panel and the sample
        // button are left out.
        std::vector<std::string> out;
        for (const Node* c : n.Children())
            if (const Text* t = c->Get<Text>()) out.push_back(t->GetText());
        return out;
    };
    EXPECT_EQ(texts(first), (std::vector<std::string>{light.Name, light.Pitch, "✓"}));
    EXPECT_EQ(texts(second), (std::vector<std::string>{dark.Name, dark.Pitch}));
    // The preview is inset 12 at the left, right and bottom but not at the top: 500 - 24 = 476
    // wide and 600 - 12 = 588 high.
    ExpectRect(WorldRect(first), {40 + 12, 660 + 12, 500 - 24, 588}, "first preview");

    host.Step(1.0 / 60);
    // A tap on the sample panel inside a preview still picks that preview. Picking the palette
    // already in use is reported as well.
    Tap(*second.Find("Panneau"));
    Tap(first, 1);
    EXPECT_EQ(picked, (std::vector<std::string>{dark.Id, light.Id}));
}

TEST(GeneratedSprites, PixelRules) {
    auto white = [](const SpritePtr& s, int x, int y) { return s->GetTexture()->GetPixel32(x, y) == Color32{255, 255, 255, 255}; };
    auto clear = [](const SpritePtr& s, int x, int y) { return s->GetTexture()->GetPixel32(x, y) == Color32{0, 0, 0, 0}; };

    // The cut of 2 clears the pixels whose distances to the two nearest edges add up to less than
    // 2: (1, 0) is clear, (1, 1) is white. The border of 3 keeps the cut corners out of the part
    // that stretches.
    const SpritePtr box = GeneratedSprites::MakeBox(12, 2);
    EXPECT_EQ(box->GetTexture()->Width(), 12);
    EXPECT_EQ(box->GetBorder(), (Border{3, 3, 3, 3}));
    EXPECT_FLOAT_EQ(box->PixelsPerUnit(), 12.5f);
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {11, 11}, {10, 11}, {11, 10}, {0, 11}, {11, 0}})
        EXPECT_TRUE(clear(box, x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{2, 0}, {1, 1}, {0, 2}, {6, 6}, {9, 11}, {10, 10}}) EXPECT_TRUE(white(box, x, y)) << x << "," << y;

    // Distances run from the centre of a pixel to (24, 24), so (43, 24) lies at 19.5. With radius
    // 24 and thickness 5, white runs from 19 to 24.
    const SpritePtr ring = GeneratedSprites::MakeCircle(48, 5);
    EXPECT_FLOAT_EQ(ring->PixelsPerUnit(), 100);
    EXPECT_TRUE(ring->GetBorder().IsZero());
    EXPECT_TRUE(white(ring, 43, 24));  // 19.5 from the centre
    EXPECT_TRUE(clear(ring, 42, 24));  // 18.5
    EXPECT_TRUE(clear(ring, 47, 29));  // 24.1
    EXPECT_TRUE(clear(ring, 24, 24));
    // Thickness 0 means a filled disc: (42, 24), clear in the ring, is white here.
    const SpritePtr disc = GeneratedSprites::MakeCircle(48, 0);
    EXPECT_TRUE(white(disc, 24, 24));
    EXPECT_TRUE(white(disc, 42, 24));
    EXPECT_TRUE(clear(disc, 0, 0));

    struct PatternCase {
        int kind;
        float ppu;
        std::vector<std::pair<int, int>> whites;
    };
    // Kind 2 whitens one row and one column that share a corner, 4 + 4 - 1 = 7 pixels. Kinds 0 and
    // 7 draw the same checks and differ only in pixels per unit.
    for (const PatternCase& c : {PatternCase{1, 6.25f, {{1, 1}}},
                                 PatternCase{2, 6.25f, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}, {0, 3}}},
                                 PatternCase{0, 8.333333f, {{2, 0}, {3, 0}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}},
                                 PatternCase{7, 6.25f, {{2, 0}, {3, 0}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}}}) {
        const SpritePtr p = GeneratedSprites::MakePattern(c.kind);
        // A pattern is tiled, so its texture has to repeat at the edges.
        EXPECT_EQ(p->GetTexture()->Wrap(), WrapMode::Repeat);
        EXPECT_FLOAT_EQ(p->PixelsPerUnit(), c.ppu) << c.kind;
        int count = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) count += white(p, x, y);
        // The count and the listed positions together prove that no other pixel of the 4 x 4 area
        // is white.
        EXPECT_EQ(count, static_cast<int>(c.whites.size())) << c.kind;
        for (auto [x, y] : c.whites) EXPECT_TRUE(white(p, x, y)) << c.kind << ": " << x << "," << y;
    }
}

TEST_F(ToolkitTest, PatternFollowsThePaletteWhileBoxSpritesStay) {
    const SpritePtr box = Ui::BoxSprite();
    const SpritePtr pattern = Ui::PatternSprite();
    EXPECT_EQ(Ui::PatternSprite(), pattern);
    // Drops the sprites that depend on the palette. The old pattern is still held here, so the new
    // one cannot reuse its address and compare equal by chance.
    Ui::ClearThemedSprites();
    EXPECT_NE(Ui::PatternSprite(), pattern);
    EXPECT_EQ(Ui::BoxSprite(), box);
}

TEST(Vocabulary, NamesAndColours) {
    struct NameCase {
        Variant v;
        std::string name, plural, describe;
    };
    // Name and plural know single values only, so a combination falls back to the normal words,
    // while Describe joins the words of its flags and puts a lower-case "shiny" last. GoldFoil is
    // a value of its own, not Foil with Golden: one reads "Dorée brillante", the other "Brillante
    // Dorée". The value 512 matches nothing and is described as normal.
    const std::vector<NameCase> cases = {
        {Variant::Normal, "Normale", "normales", "Normale"},
        {Variant::Shiny, "Shiny", "normales", "Shiny"},
        {Variant::Foil, "Brillante", "brillantes", "Brillante"},
        {Variant::Golden, "Dorée", "dorées", "Dorée"},
        {Variant::Glitched, "Glitchée", "glitchées", "Glitchée"},
        {Variant::Iridescent, "Irisée", "irisées", "Irisée"},
        {Variant::HoloGold, "Dorée holo", "dorées holo", "Dorée holo"},
        {Variant::Holo, "Holo", "holo", "Holo"},
        {Variant::IridescentGold, "Dorée irisée", "dorées irisées", "Dorée irisée"},
        {Variant::GoldFoil, "Dorée brillante", "dorées brillantes", "Dorée brillante"},
        {Variant::Foil | Variant::Golden, "Normale", "normales", "Brillante Dorée"},
        {Variant::Shiny | Variant::Holo, "Normale", "normales", "Holo shiny"},
        {Variant::Shiny | Variant::Glitched | Variant::Foil, "Normale", "normales", "Brillante Glitchée shiny"},
        {static_cast<Variant>(512), "Normale", "normales", "Normale"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Ui::VariantName(c.v), c.name) << Core::ToInt(c.v);
        EXPECT_EQ(Ui::VariantPlural(c.v), c.plural) << Core::ToInt(c.v);
        EXPECT_EQ(Ui::Describe(c.v), c.describe) << Core::ToInt(c.v);
    }

    // Golden uses the shared gold while GoldFoil has its own shade; Shiny and Foil have the same
    // colour.
    EXPECT_EQ(Ui::VariantColor(Variant::Golden), Ui::Gold);
    EXPECT_EQ(Ui::VariantColor(Variant::Glitched), Ui::Hex(0xFF00FF));
    EXPECT_EQ(Ui::VariantColor(Variant::Shiny), Ui::Hex(0xDDE6F0));
    EXPECT_EQ(Ui::VariantColor(Variant::Foil), Ui::Hex(0xDDE6F0));
    EXPECT_EQ(Ui::VariantColor(Variant::GoldFoil), Ui::Hex(0xFFD45C));
    // The last entry shows that a gold variant stays gold when Shiny is combined with it.
    for (Variant v : {Variant::Golden, Variant::GoldFoil, Variant::IridescentGold, Variant::HoloGold,
                      Variant::Shiny | Variant::HoloGold})
        EXPECT_TRUE(Ui::IsGolden(v)) << Core::ToInt(v);
    for (Variant v : {Variant::Normal, Variant::Shiny, Variant::Holo, Variant::Iridescent, Variant::Glitched})
        EXPECT_FALSE(Ui::IsGolden(v)) << Core::ToInt(v);

    // The value 9 lies outside the enum and must give a usable name, the common one. The colour
    // lookup is likewise tried with -1.
    const std::vector<std::pair<Rarity, std::string>> rarities = {
        {Rarity::Common, "Commune"},       {Rarity::Uncommon, "Peu commune"}, {Rarity::Rare, "Rare"},
        {Rarity::Epic, "Épique"},          {Rarity::Legendary, "Légendaire"}, {static_cast<Rarity>(9), "Commune"}};
    for (const auto& [r, name] : rarities) EXPECT_EQ(Ui::RarityName(r), name);
    EXPECT_EQ(Ui::RarityColor(Rarity::Epic), Ui::Hex(0xA05AD8));
    EXPECT_EQ(Ui::RarityColor(static_cast<Rarity>(-1)), Ui::Hex(0x8C8C99));

    // An unknown game takes the name of the cushion game instead of failing.
    const std::vector<std::pair<MiniGame, std::string>> games = {{MiniGame::CushionFart, "Coussin péteur"},
                                                                 {MiniGame::Flush, "Chasse d'eau"},
                                                                 {MiniGame::FartJet, "Prout propulsé"},
                                                                 {MiniGame::AuraBattle, "Battle d'aura"},
                                                                 {static_cast<MiniGame>(4), "Coussin péteur"}};
    for (const auto& [g, name] : games) EXPECT_EQ(Ui::MiniGameName(g), name);

    EXPECT_EQ(Ui::Hex(0xE0533D), Ui::Danger);
    // Each byte is divided by 255, so 0x20 gives 32 / 255, about 0.125. The alpha is 1, as the six
    // digits hold none.
    EXPECT_EQ(Ui::Hex(0x102030), (Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
