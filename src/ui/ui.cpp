/*
 * Builds screens out of plain nodes: each builder creates or takes a node, sets its rectangle,
 * adds components and returns a reference for the caller to refine. The controls are stacked from
 * the same few pieces, so a text button is a Box with a Label on it, passed to Clickable last.
 * Colours are read from the current palette while building and stored in the components as values,
 * so nodes that already exist do not follow a later palette switch by themselves. Fonts and
 * generated sprites live in one process-wide cache filled on first use, which ClearThemedSprites
 * empties in part and ResetStatics entirely.
 */
#include "ui/ui.h"

#include <limits>
#include <memory>

#include "events/game_events.h"
#include "platform/input/button.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/linear_layout_group.h"
#include "platform/scene/scene.h"
#include "platform/system/time.h"
#include "platform/ui/image.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"
#include "ui/generated_sprites.h"
#include "ui/palettes.h"
#include "ui/pixel_icons.h"
#include "ui/press_feedback.h"

namespace ZimbryCards::App {

using Platform::FontStyle;
using Platform::Image;
using Platform::ImageType;
using Platform::RectTransform;
using Platform::SpritePtr;
using Platform::TextAnchor;

namespace {

// Empty pointers mean "not made yet", and the accessors below fill them on demand. patternKind
// belongs to pattern and has no meaning while pattern is null.
struct Cache {
    Platform::FontPtr font, titleFont;
    SpritePtr box, circle, ring, pattern;
    int patternKind = -1;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

// --- Layout builders ---

Platform::Node& Ui::Node(std::string name, Platform::Node& parent) {
    return parent.GetScene().CreateNode(std::move(name), &parent);
}

// The right and top insets are negated because the maximum offset is measured from the parent's
// upper right corner, where inward is negative. Insets of 16 on all sides in a 200 x 100 parent
// leave 168 x 68.
Platform::Node& Ui::Stretch(Platform::Node& node, float left, float bottom, float right, float top) {
    RectTransform& r = node.Transform();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetPivot({0.5f, 0.5f});
    r.SetOffsetMin({left, bottom});
    r.SetOffsetMax({-right, -top});
    return node;
}

// With both anchors on one point the size delta is the node's real size, independent of the
// parent's.
Platform::Node& Ui::At(Platform::Node& node, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& r = node.Transform();
    r.SetAnchors(anchor, anchor);
    r.SetPivot({0.5f, 0.5f});
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return node;
}

// Anchors and pivot share the same edge, so a positive offset moves the band into the parent from
// either side. The width follows the parent: 1080 wide with a sideMargin of 40 gives 1000.
Platform::Node& Ui::Band(Platform::Node& node, bool top, float offset, float height, float sideMargin) {
    const float a = top ? 1.0f : 0.0f;
    RectTransform& r = node.Transform();
    r.SetAnchors({0, a}, {1, a});
    r.SetPivot({0.5f, a});
    r.SetAnchoredPosition({0, top ? -offset : offset});
    r.SetSizeDelta({-2 * sideMargin, height});
    return node;
}

// --- Drawing ---

Image& Ui::Img(Platform::Node& node, SpritePtr sprite, Color color, bool raycast) {
    auto& image = node.Add<Image>();
    // Must be worked out before the next line, since moving the sprite leaves this pointer empty.
    const bool sliced = sprite && !sprite->GetBorder().IsZero();
    image.SetSprite(std::move(sprite));
    image.SetType(sliced ? ImageType::Sliced : ImageType::Simple);
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

Platform::Node& Ui::Box(Platform::Node& parent, std::string name, Color fill, std::optional<Color> outline,
                        bool raycast) {
    // The other overload needs somewhere to write the fill's image; this caller has no use for it.
    Image* ignored = nullptr;
    return Box(parent, std::move(name), fill, ignored, outline, raycast);
}

Platform::Node& Ui::Box(Platform::Node& parent, std::string name, Color fill, Image*& fillImage,
                        std::optional<Color> outline, bool raycast) {
    Platform::Node& outer = Node(std::move(name), parent);
    // Only this outer image can take hits; the fill and bevels are built with raycast off, so a
    // tap anywhere on the box reaches the node that Clickable turns into a button.
    Img(outer, BoxSprite(), outline.value_or(Outline()), raycast);
    // The shadow is always the palette's outline, whatever outline colour the box has.
    auto& shadow = outer.Add<Platform::Shadow>();
    shadow.SetEffectColor(Outline());
    shadow.SetEffectDistance({0, -PixelSize});

    // The inset leaves 8 units of the outer sprite visible as the outline: a 200 x 100 box has a
    // 184 x 84 fill.
    Platform::Node& inner = Stretch(Node("Remplissage", outer), PixelSize, PixelSize, PixelSize, PixelSize);
    fillImage = &Img(inner, BoxSprite(), fill, false);
    // Translucent white and black rather than fixed colours, so the bevel suits whatever fill lies
    // beneath, even one recoloured later through fillImage.
    BevelBand(inner, true, {1, 1, 1, 0.22f});
    BevelBand(inner, false, {0, 0, 0, 0.2f});
    return outer;
}

Platform::Node& Ui::BevelBand(Platform::Node& inner, bool top, Color colour) {
    Platform::Node& band = Node(top ? "Biseau clair" : "Biseau sombre", inner);
    RectTransform& r = band.Transform();
    const float t = top ? 1.0f : 0.0f;
    r.SetAnchors({0, t}, {1, t});
    r.SetPivot({0.5f, 0.5f});
    // The strip touches the edge of the fill and stops 8 units short of each side, so a fill 184
    // wide gets a band of 168 x 8.
    if (top) {
        r.SetOffsetMin({PixelSize, -PixelSize});
        r.SetOffsetMax({-PixelSize, 0});
    } else {
        r.SetOffsetMin({PixelSize, 0});
        r.SetOffsetMax({-PixelSize, PixelSize});
    }
    Img(band, nullptr, colour, false);
    return band;
}

Platform::Text& Ui::Label(Platform::Node& parent, std::string text, int size, Color colour, TextAnchor align,
                          FontStyle style) {
    Platform::Node& node = Stretch(Node("Texte", parent));
    auto& label = node.Add<Platform::Text>();
    const Platform::FontPtr body = Font();
    const Platform::FontPtr title = TitleFont();
    // TitleFont hands back the pointer cached by Font when no title font loads, so differing
    // pointers mean that a real one exists.
    const bool hasTitleFont = title != body;
    // With a real title font the bold look comes from the font itself.
    label.SetFont(hasTitleFont && style == FontStyle::Bold ? title : body);
    // Once a title font exists the requested style is dropped for body text too; without one it is
    // applied to the body font.
    label.SetFontStyle(hasTitleFont ? FontStyle::Normal : style);
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(colour);
    label.SetAlignment(align);
    label.SetWrap(true);
    label.SetTruncate(false);
    label.SetRichText(false);
    label.SetRaycastTarget(false);
    return label;
}

// --- Controls ---

Platform::Button& Ui::Clickable(Platform::Node& node, Action onClick) {
    Platform::Graphic* graphic = node.GetGraphic();
    // A node without a graphic has nothing to hit, so it gets a fully transparent image. An
    // existing graphic is reused, which is why boxes and the close cross are drawn before they
    // come here.
    if (!graphic) graphic = &Img(node, nullptr, Color::Clear());
    graphic->SetRaycastTarget(true);

    auto& button = node.Add<Platform::Button>();
    button.SetTargetGraphic(graphic);
    // Unscaled frame time in double precision: 0.34 s apart is refused, 0.36 s accepted.
    auto lastTap = std::make_shared<double>(-std::numeric_limits<double>::infinity());
    // The time stamp is shared because std::function may copy the listener, and each copy must see
    // the same last tap. Starting at minus infinity lets the first tap through.
    button.AddListener([lastTap, onClick = std::move(onClick)] {
        const double now = Platform::Time::SinceLaunch();
        // A refused tap leaves the stamp alone, so hammering cannot lock the control: of taps at
        // 0, 0.2 and 0.4 s the second is refused and the third, measured from 0, is accepted.
        if (now - *lastTap < TapCooldown) return;
        *lastTap = now;
        // Raised before the action, and also when onClick is empty, but not for refused taps.
        GameEvents::RaiseButtonTapped();
        if (onClick) onClick();
    });
    node.Add<PressFeedback>();
    return button;
}

Platform::Button& Ui::TextButton(Platform::Node& parent, const std::string& label, Color fill, Action onClick,
                                 int fontSize, std::optional<Color> ink) {
    // The label doubles as the node's name, so changing the wording also changes the path by which
    // the button is looked up.
    Platform::Node& box = Box(parent, label, fill, std::nullopt, true);
    Label(box, label, fontSize, ink.value_or(Ink()), TextAnchor::MiddleCenter, FontStyle::Bold);
    return Clickable(box, std::move(onClick));
}

Platform::Button& Ui::IconButton(Platform::Node& parent, std::string_view icon, const std::string& label, Color fill,
                                 Color ink, Action onClick, int fontSize, bool vertical, float iconSize) {
    Platform::Node& box = Box(parent, label, fill, std::nullopt, true);
    Platform::Node& content = Stretch(Node("Contenu", box), 16, 16, 16, 16);
    if (vertical) {
        // With iconSize 52 the position is 30 below the top, so an icon centred there spans 4 to
        // 56, and the label's top inset of 56 begins where it ends.
        PixelIcons::Place(content, icon, {0.5f, 1}, {0, -iconSize / 2 - 4}, iconSize);
        Platform::Text& text = Label(content, label, fontSize, ink, TextAnchor::LowerCenter, FontStyle::Bold);
        Stretch(text.GetNode(), 0, 2, 0, iconSize + 4);
    } else {
        Platform::Node& row = Row(content, 14);
        RowIcon(row, icon, iconSize);
        RowText(row, label, fontSize, ink);
    }
    return Clickable(box, std::move(onClick));
}

Platform::Button& Ui::CloseCross(Platform::Node& parent, Action onClose, float size, float margin) {
    // The centre sits half a size plus the margin from the corner: 42 + 24 = 66 units each way by
    // default, which leaves 24 clear.
    Platform::Node& cross = At(Node("Fermer", parent), {1, 1}, {-margin - size / 2, -margin - size / 2}, {size, size});
    // Keeps the cross in its corner when the parent has a layout group that would otherwise
    // arrange it as one more item.
    cross.Add<Platform::LayoutElement>().SetIgnoreLayout(true);
    Img(cross, CircleSprite(), PanelLight(), true);
    for (float angle : {45.0f, -45.0f}) {
        Platform::Node& stroke = At(Node("Trait", cross), {0.5f, 0.5f}, {0, 0}, {size * 0.5f, size * 0.09f});
        stroke.SetLocalRotation(angle);
        Img(stroke, BoxSprite(), Ink(), false);
    }
    return Clickable(cross, std::move(onClose));
}

Platform::Node& Ui::Row(Platform::Node& parent, float spacing) {
    Platform::Node& row = Stretch(Node("Rangée", parent));
    auto& group = row.Add<Platform::HorizontalLayoutGroup>();
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    group.SetSpacing(spacing);
    group.SetChildControlSize(true, true);
    // Spare width is not shared out, so icon and text stay side by side in the middle instead of
    // drifting apart.
    group.SetChildForceExpand(false, false);
    return row;
}

Image& Ui::RowIcon(Platform::Node& row, std::string_view icon, float size) {
    Platform::Node& node = Node("Icône " + std::string(icon), row);
    Image& image = Img(node, PixelIcons::Get(icon), Color::White(), false);
    image.SetPreserveAspect(true);
    auto& element = node.Add<Platform::LayoutElement>();
    // Minimum and preferred sizes are equal, so the row neither squeezes the icon nor falls back
    // on the sprite's own dimensions.
    element.SetMinWidth(size);
    element.SetPreferredWidth(size);
    element.SetMinHeight(size);
    element.SetPreferredHeight(size);
    return image;
}

Platform::Text& Ui::RowText(Platform::Node& row, std::string text, int size, Color colour) {
    Platform::Text& label = Label(row, std::move(text), size, colour, TextAnchor::MiddleCenter, FontStyle::Bold);
    // The row takes the slot's width from the text, so the label must stay on one line.
    label.SetWrap(false);
    return label;
}

// --- Colours and fonts ---

Ui::Color Ui::Background() { return Palettes::Current().Background; }
Ui::Color Ui::Panel() { return Palettes::Current().Panel; }
Ui::Color Ui::PanelLight() { return Palettes::Current().PanelLight; }
Ui::Color Ui::Outline() { return Palettes::Current().Outline; }
Ui::Color Ui::Accent() { return Palettes::Current().Accent; }
Ui::Color Ui::AccentDark() { return Palettes::Current().AccentDark; }
Ui::Color Ui::Ink() { return Palettes::Current().Ink; }
Ui::Color Ui::InkDim() { return Palettes::Current().InkDim; }

Platform::FontPtr Ui::Font() {
    Cache& c = TheCache();
    if (!c.font) {
        c.font = Platform::Fonts::Load("Polices/Texte");
        // The fallback is cached as well, so a font file added later goes unnoticed until
        // ResetStatics.
        if (!c.font) c.font = Platform::Fonts::BuiltIn();
    }
    return c.font;
}

Platform::FontPtr Ui::TitleFont() {
    Cache& c = TheCache();
    if (!c.titleFont) {
        c.titleFont = Platform::Fonts::Load("Polices/Titre");
        if (!c.titleFont) c.titleFont = Font();
    }
    return c.titleFont;
}

// --- Generated sprites ---

SpritePtr Ui::BoxSprite() {
    Cache& c = TheCache();
    if (!c.box) c.box = GeneratedSprites::MakeBox(12, 2);
    return c.box;
}

SpritePtr Ui::CircleSprite() {
    Cache& c = TheCache();
    if (!c.circle) c.circle = GeneratedSprites::MakeCircle(48, 0);
    return c.circle;
}

SpritePtr Ui::RingSprite() {
    Cache& c = TheCache();
    if (!c.ring) c.ring = GeneratedSprites::MakeCircle(48, 5);
    return c.ring;
}

SpritePtr Ui::PatternSprite() {
    Cache& c = TheCache();
    const int kind = Palettes::Current().PatternKind;
    // Keyed by kind too, so a palette switch that skipped the clearer still gets its own pattern.
    if (!c.pattern || c.patternKind != kind) {
        c.pattern = GeneratedSprites::MakePattern(kind);
        c.patternKind = kind;
    }
    return c.pattern;
}

void Ui::ClearThemedSprites() {
    // The stale patternKind does no harm, as a null pattern is enough to force a new one. Box,
    // circle and ring stay, being white and tinted where they are used.
    TheCache().pattern.reset();
    PixelIcons::Clear();
}

// Assigning a fresh Cache also covers fields added to it later.
void Ui::ResetStatics() { TheCache() = Cache{}; }

}  // namespace ZimbryCards::App
