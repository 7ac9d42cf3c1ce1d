// The primitives that draw a card, and the layout maths of the views.
#include <algorithm>
#include <cmath>

#include "core/base/text.h"
#include "platform/imgui/immediate_gui.h"
#include "prototype/zimbry_prototype.h"

namespace ZimbryCards::Prototype {

using namespace Core;

namespace {

constexpr float PackCardMaxWidth = 220;
// Faces narrower than this have a thinner border and no family line.
constexpr float NarrowFace = 120;

}  // namespace

// The gaps between the cards come off first and the rest is shared equally, within 0 and
// PackCardMaxWidth. The lower limit matters when the gaps alone exceed the available width. At the
// full 220 the height is 308.
ZimbryPrototype::Vec2 ZimbryPrototype::PackCardSize(float availableWidth, int cards) {
    if (cards <= 0) return {0, 0};
    const float w = std::clamp((availableWidth - PackGap * static_cast<float>(cards - 1)) / static_cast<float>(cards), 0.0f,
                               PackCardMaxWidth);
    return {w, 1.4f * w};
}

int ZimbryPrototype::TilesPerRow(float contentWidth) {
    // At least 1, even when no tile fits: DrawRegistry advances by this number, and a step of 0
    // would loop forever.
    return std::max(1, static_cast<int>(std::floor((contentWidth - 30) / (TileWidth + TileGap))));
}

int ZimbryPrototype::ShowcasePlacesPerRow(float contentWidth) {
    // The same lower limit as for tiles, since DrawShowcase steps through the places by this
    // number.
    return std::max(1, static_cast<int>(std::floor(contentWidth / ShowcasePlaceWidth)));
}

std::string ZimbryPrototype::Describe(Variant variant) {
    std::string text;
    for (Variant v : Variants::Split(variant)) {
        if (!text.empty()) text += ' ';
        text += VariantNames(v);
    }
    return text;
}

// The looks combine in a fixed order. Shiny picks the base fill, Foil then blends it halfway to
// white, and Glitched takes precedence over Golden for the border. Golden, Glitched or both triple
// the thickness once: a face 100 wide goes from 2 to 6, one 150 wide from 3 to 9.
ZimbryPrototype::FaceStyle ZimbryPrototype::FaceColors(Rarity rarity, Variant variant, float width) {
    const Color c = RarityColors(rarity);
    const bool golden = Variants::Has(variant, Variant::Golden), glitched = Variants::Has(variant, Variant::Glitched);
    FaceStyle face;
    // Shiny rotates the channels.
    face.fill = Variants::Has(variant, Variant::Shiny) ? Color{0.85f * c.b, 0.85f * c.r, 0.85f * c.g, 1}
                                                      : Color{0.85f * c.r, 0.85f * c.g, 0.85f * c.b, 0.85f * c.a};
    if (Variants::Has(variant, Variant::Foil)) face.fill = Lerp(face.fill, Color::White(), 0.5f);
    face.border = glitched ? Color{1, 0, 1, 1} : golden ? Color{1, 0.84f, 0, 1} : c;
    face.thickness = (width < NarrowFace ? 2.0f : 3.0f) * (golden || glitched ? 3.0f : 1.0f);
    return face;
}

// The caller supplies the line breaks that open extra, as it is appended as is.
std::string ZimbryPrototype::FaceText(const CardDefinition& card, Variant variant, float width, std::string_view extra) {
    std::string text = card.Name() + "\n\n" + RarityNames(card.Rarity());
    if (width >= NarrowFace) text += "\n" + card.Family();
    if (variant != Variant::Normal) text += "\n\n* " + ToUpperInvariant(Describe(variant)) + " *";
    text += extra;
    return text;
}

// The border is the full rect painted first, with the fill painted over its inside. A thickness of
// 0 therefore gives a plain box in the fill colour.
void ZimbryPrototype::DrawBox(ImmediateGui& gui, const Rect& rect, Color fill, Color border, float thickness) {
    const Color kept = gui.color;
    gui.color = border;
    gui.DrawTexture(rect, ImmediateGui::WhiteTexture());
    const Rect inner{rect.x + thickness, rect.y + thickness, rect.width - 2 * thickness, rect.height - 2 * thickness};
    gui.color = fill;
    // A box no wider or taller than twice its thickness has no inside left and shows as border
    // alone.
    if (inner.width > 0 && inner.height > 0) gui.DrawTexture(inner, ImmediateGui::WhiteTexture());
    // The tint is shared gui state, so the caller's colour is put back for whatever is drawn next.
    gui.color = kept;
}

void ZimbryPrototype::DrawCardFace(ImmediateGui& gui, const Rect& rect, const CardDefinition& card, Variant variant,
                                   std::string_view extra, const GuiStyle& style) {
    const FaceStyle face = FaceColors(card.Rarity(), variant, rect.width);
    DrawBox(gui, rect, face.fill, face.border, face.thickness);
    gui.Label({rect.x + 6, rect.y + 6, rect.width - 12, rect.height - 12}, FaceText(card, variant, rect.width, extra), style);
}

void ZimbryPrototype::DrawSilhouette(ImmediateGui& gui, const Rect& rect, std::string_view text) const {
    DrawBox(gui, rect, {0.04f, 0.04f, 0.05f, 1}, {0.25f, 0.25f, 0.3f, 1}, 2);
    // A copy, so that dimming the text leaves the shared card style as it was.
    GuiStyle dim = _cardName;
    dim.textColor = {0.55f, 0.55f, 0.6f, 1};
    gui.Label(rect, text, dim);
}

}  // namespace ZimbryCards::Prototype
