/*
 * Assembles the pieces that screens share: theme cards, a dialog panel, a title bar, scrolling
 * areas and lines of text. The two scrolling builders return their content node, and callers add
 * children to that node, where a layout group places them and a fitter sizes the whole. Line,
 * Section and Hint are meant for such a list, since they state their height through a
 * LayoutElement. Nothing is remembered between calls, and colours are read while building, so a
 * theme switch shows once the pieces are built again.
 */
#include "ui/screen_parts.h"

#include "platform/input/button.h"
#include "platform/layout/content_size_fitter.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/linear_layout_group.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/palettes.h"

namespace ZimbryCards::App {

using Platform::FontStyle;
using Platform::TextAnchor;

namespace {

// Viewport "Vue": stretched, a transparent hit target that catches drags, cut by a mask.
Platform::Node& Viewport(Platform::Node& scroll) {
    Platform::Node& view = Ui::Stretch(Ui::Node("Vue", scroll));
    Ui::Img(view, nullptr, Platform::Color::Clear(), true);
    view.Add<Platform::Mask>();
    return view;
}

// Exactly one axis scrolls: horizontal or, when the flag is false, vertical.
Platform::ScrollView& AddScrollView(Platform::Node& node, bool horizontal) {
    auto& scroll = node.Add<Platform::ScrollView>();
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    scroll.SetMovementType(Platform::ScrollMovement::Elastic);
    return scroll;
}

}  // namespace

// With both offsets at zero the node's edges lie exactly on the anchors, so the arguments are
// fractions of the parent: 0.1 to 0.9 in a parent 400 wide covers x = 40 to 360, and follows when
// the parent is resized.
Platform::Node& ScreenParts::Anchored(Platform::Node& node, float minX, float minY, float maxX, float maxY) {
    Platform::RectTransform& r = node.Transform();
    r.SetAnchors({minX, minY}, {maxX, maxY});
    r.SetPivot({0.5f, 0.5f});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
    return node;
}

void ScreenParts::PaletteRow(Platform::Node& row, std::function<void(const Palette&)> picked) {
    const auto& all = Palettes::All();
    const float n = static_cast<float>(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const Palette& p = *all[i];
        // Compared by address, not by content: the card is marked when Current returns the very
        // object listed in All.
        const bool current = &p == &Palettes::Current();
        const float fi = static_cast<float>(i);

        Platform::Node& preview = Ui::Box(row, p.Name, p.Background, current ? p.Accent : p.Outline, true);
        // With two palettes the cards span 0.012 to 0.488 and 0.512 to 0.988 of the row, leaving a
        // gap of 0.024 between them.
        Anchored(preview, fi / n + 0.012f, 0.02f, (fi + 1) / n - 0.012f, 1);
        // Each card keeps its own copy of picked, but p refers to the palette object itself, which
        // must outlive the card. An empty picked makes the tap do nothing.
        Ui::Clickable(preview, [picked, &p] {
            if (picked) picked(p);
        });

        // From here on the colours come from p and not from the Ui helpers, which give those of
        // the theme in use; otherwise both cards would look alike.
        Platform::Node& panel = Anchored(Ui::Box(preview, "Panneau", p.Panel, p.Outline), 0.1f, 0.62f, 0.9f, 0.9f);
        const Color cardFills[3] = {Ui::Hex(0xF29A26), Ui::Hex(0x3E7FE0), p.CardArt};
        // Cards of width 0.22 every 0.28: 0.10 to 0.32, 0.38 to 0.60, 0.66 to 0.88.
        for (int k = 0; k < 3; ++k)
            Anchored(Ui::Box(panel, "Carte", cardFills[k], p.Outline), 0.1f + 0.28f * k, 0.18f, 0.32f + 0.28f * k, 0.82f);

        Platform::Node& button = Anchored(Ui::Box(preview, "Bouton", p.Accent, p.Outline), 0.12f, 0.42f, 0.88f, 0.56f);
        Ui::Label(button, "OUVRIR", 30, p.AccentInk, TextAnchor::MiddleCenter, FontStyle::Bold);

        Anchored(Ui::Label(preview, p.Name, 34, p.Ink, TextAnchor::MiddleCenter, FontStyle::Bold).GetNode(), 0.04f,
                 0.2f, 0.96f, 0.36f);
        Anchored(Ui::Label(preview, p.Pitch, 24, p.InkDim, TextAnchor::MiddleCenter, FontStyle::Normal).GetNode(),
                 0.06f, 0.04f, 0.94f, 0.2f);
        if (current) {
            Platform::Text& check = Ui::Label(preview, "✓", 44, p.Accent, TextAnchor::UpperRight, FontStyle::Bold);
            // The insets go left, bottom, right, top, so the mark sits 22 from the right edge and
            // 10 from the top.
            Ui::Stretch(check.GetNode(), 0, 0, 22, 10);
        }
    }
}

Platform::Node& ScreenParts::DialogPanel(Platform::Node& overlay, float side, float vertical) {
    return Ui::Stretch(Ui::Box(overlay, "Panneau", Ui::Panel(), std::nullopt, true), side, vertical, side, vertical);
}

// Returns the title label so that the caller can change its text later; the back button is reached
// only through onBack.
Platform::Text& ScreenParts::TopBar(Platform::Node& parent, const std::string& title, Ui::Action onBack) {
    Platform::Button& back = Ui::TextButton(parent, "< Retour", Ui::PanelLight(), std::move(onBack), 36);
    Ui::At(back.GetNode(), {0, 1}, {150, -70}, {240, 96});
    Platform::Text& label = Ui::Label(parent, title, 56, Ui::Accent(), TextAnchor::MiddleCenter, FontStyle::Bold);
    Ui::Band(label.GetNode(), true, 22, 96, 280);
    return label;
}

Platform::Node& ScreenParts::ScrollList(Platform::Node& parent, float top, float bottom) {
    Platform::Node& scrollNode = Ui::Stretch(Ui::Node("Défilement", parent), 0, bottom, 0, top);
    Platform::ScrollView& scroll = AddScrollView(scrollNode, false);
    scroll.SetScrollSensitivity(60);
    Platform::Node& view = Viewport(scrollNode);

    Platform::Node& content = Ui::Node("Contenu", view);
    Platform::RectTransform& r = content.Transform();
    // Anchored along the top edge with the pivot there too, the content takes the viewport's width
    // and grows downwards, so the first row stays at the top as rows are added.
    r.SetAnchors({0, 1}, {1, 1});
    r.SetPivot({0.5f, 1});
    r.SetAnchoredPosition({0, 0});
    r.SetSizeDelta({0, 0});
    auto& group = content.Add<Platform::VerticalLayoutGroup>();
    group.SetPadding({40, 40, 10, 80});
    group.SetSpacing(16);
    // The group sets its children's sizes, which is what makes the minimum heights given by Line
    // count.
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    content.Add<Platform::ContentSizeFitter>().SetVerticalFit(Platform::FitMode::PreferredSize);

    scroll.SetViewport(view);
    scroll.SetContent(content);
    return content;
}

Platform::Node& ScreenParts::HorizontalStrip(Platform::Node& parent, float bottom, float height) {
    Platform::Node& stripNode = Ui::Band(Ui::Node("Apparences", parent), false, bottom, height, 30);
    Platform::ScrollView& scroll = AddScrollView(stripNode, true);
    Platform::Node& view = Viewport(stripNode);

    Platform::Node& content = Ui::Node("Contenu", view);
    Platform::RectTransform& r = content.Transform();
    // The sideways counterpart of ScrollList: full height, pinned to the left edge, growing to the
    // right as the fitter sets the width.
    r.SetAnchors({0, 0}, {0, 1});
    r.SetPivot({0, 0.5f});
    r.SetAnchoredPosition({0, 0});
    r.SetSizeDelta({0, 0});
    auto& group = content.Add<Platform::HorizontalLayoutGroup>();
    group.SetSpacing(12);
    group.SetPadding({10, 10, 6, 6});
    group.SetChildControlSize(true, true);
    // Items are not spread to fill spare width; they stay packed from the left.
    group.SetChildForceExpand(false, false);
    group.SetChildAlignment(TextAnchor::MiddleLeft);
    content.Add<Platform::ContentSizeFitter>().SetHorizontalFit(Platform::FitMode::PreferredSize);

    scroll.SetViewport(view);
    scroll.SetContent(content);
    return content;
}

Platform::Text& ScreenParts::Line(Platform::Node& list, std::string text, int size, Color colour, FontStyle style) {
    Platform::Text& label = Ui::Label(list, std::move(text), size, colour, TextAnchor::MiddleCenter, style);
    // A floor rather than a fixed height: size 30 gives at least 54.
    label.GetNode().Add<Platform::LayoutElement>().SetMinHeight(static_cast<float>(size + 24));
    return label;
}

Platform::Text& ScreenParts::Section(Platform::Node& list, std::string title) {
    Platform::Text& label = Line(list, std::move(title), 42, Ui::Accent(), FontStyle::Bold);
    label.SetAlignment(TextAnchor::LowerLeft);
    // Replaces the 66 that Line derived from size 42. The lookup relies on Line having added the
    // LayoutElement, as its result is used unchecked. With the text aligned to the bottom, the
    // extra height becomes space above the title, setting it apart from the rows before.
    label.GetNode().Get<Platform::LayoutElement>()->SetMinHeight(90);
    return label;
}

Platform::Text& ScreenParts::Hint(Platform::Node& list, std::string text) {
    return Line(list, std::move(text), 30, Ui::InkDim(), FontStyle::Normal);
}

}  // namespace ZimbryCards::App
