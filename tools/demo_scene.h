/*
 * Small helpers create a node, set its rectangle and attach a graphic, and the two scene builders
 * compose them into a tree under a root node named "Interface", which they return. Textures are
 * drawn in code by MakeSprites and passed in as one Sprites value, so the same set can serve
 * either builder. Fonts are looked up by the builders themselves, with a fallback. Positions are
 * offsets from an anchor with y growing upward, so an element hung from the top edge has a
 * negative y. Backdrops are created first because later siblings lie over them.
 */
#pragma once
// The demo scenes. Build: every kind of graphic the platform layer draws on one portrait screen,
// placed with anchors only. BuildList: a scroll list of 200 rows (some wrapping onto several
// lines) over a grid of tappable tiles. Used by tools/demo_scene.cpp and bench/render.cpp.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/gfx/sprite.h"
#include "platform/host/headless_host.h"
#include "platform/input/button.h"
#include "platform/layout/content_size_fitter.h"
#include "platform/layout/grid_layout_group.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/linear_layout_group.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/system/hsv.h"
#include "platform/text/font.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scene_renderer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"

namespace Demo {

using namespace ZimbryCards::Platform;

// Takes 0xRRGGBB: Hex(0xF2705E) gives the bytes 242, 112, 94. Higher bits are masked off, so alpha
// can't be passed this way; translucent colours are written as floats.
inline Color Hex(unsigned rgb) { return Color::FromBytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

// The box and pattern are white so that an Image's colour tints them. The other three carry their
// own colours and are drawn with white, at most made translucent.
struct Sprites {
    SpritePtr box, pattern, creature;
    TexturePtr rainbow, glints;
};

// White cut-corner square, 3-pixel border at 12.5 px per unit (24-unit corners).
inline SpritePtr MakeBox() {
    auto tex = Texture::Create(12, 12);
    // The distances to the nearest side and to the nearest top or bottom edge add up to less than
    // 2 for three pixels per corner, such as (0, 0), (1, 0) and (0, 1). That cut stays inside the
    // 3-pixel border, so slicing keeps its shape at any box size.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            tex->SetPixel(x, y, std::min(x, 11 - x) + std::min(y, 11 - y) < 2 ? Color::Clear() : Color::White());
    tex->Apply();
    return Sprite::Create(tex, 12.5f, Border{3, 3, 3, 3});
}

// One dot per 4 x 4 tile, 64 units a tile.
inline SpritePtr MakePattern() {
    auto tex = Texture::Create(4, 4, WrapMode::Repeat);
    tex->SetPixel(1, 1, Color::White());
    tex->Apply();
    return Sprite::Create(tex, 6.25f);
}

// A small pixel creature on a 16 x 16 texture, cropped to 12 x 10.
inline SpritePtr MakeCreature() {
    auto tex = Texture::Create(16, 16);
    const Color body = HsvToRgb(0.58f, 0.55f, 0.9f), dark = HsvToRgb(0.58f, 0.8f, 0.3f);
    // An ellipse around (7.5, 7), flattened by the 1.2 on dy. A distance from 5 up to 6 makes the
    // dark rim: (2, 7) gives 5.5. Written pixels span columns 2 to 13 and rows 3 to 11, which the
    // crop must keep.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float dx = x - 7.5f, dy = (y - 7.0f) * 1.2f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < 5.0f) tex->SetPixel(x, y, body);
            else if (d < 6.0f) tex->SetPixel(x, y, dark);
        }
    }
    // Eyes and mouth overwrite body pixels, so they follow the fill. Rows count upward: the eyes
    // on row 8 sit above the mouth on row 5.
    for (int x : {5, 10}) tex->SetPixel(x, 8, Color::Black());
    for (int x = 6; x <= 9; ++x) tex->SetPixel(x, 5, dark);
    tex->Apply();
    return Sprite::Create(tex, Rect{1, 2, 14, 12}, {0.5f, 0.5f}, 32);
}

// Diagonal stripes in eight hues, repeating.
inline TexturePtr MakeRainbow() {
    auto tex = Texture::Create(32, 32, WrapMode::Repeat);
    // Eight bands of 4 texels make a period of 32, the texture's size, so repeats join without a
    // seam: x + y = 31 is band 7 and 32 is band 0 again.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) tex->SetPixel(x, y, HsvToRgb(static_cast<float>(((x + y) / 4) % 8) / 8, 0.55f, 1));
    tex->Apply();
    return tex;
}

inline TexturePtr MakeGlints() {
    auto tex = Texture::Create(32, 32, WrapMode::Repeat);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The double modulo keeps d in 0 to 31 when x < y: x = 0, y = 31 gives 1. Lines of
            // equal d therefore wrap across the edges, and they slope the opposite way to the
            // rainbow's stripes.
            const int d = ((x - y) % 32 + 32) % 32;
            if (d <= 2) tex->SetPixel(x, y, Hex(0xC9D6EA));
            else if (d == 3) tex->SetPixel(x, y, Color::White());
            else if (d == 14 || d == 15) tex->SetPixel(x, y, Hex(0xB9A8F0));
        }
    }
    tex->Apply();
    return tex;
}

// Both anchors are the same point, so the size delta is the node's actual size and doesn't follow
// the parent's.
inline Node& Place(Scene& scene, Node& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    Node& n = scene.CreateNode(name, &parent);
    n.Transform().SetAnchors(anchor, anchor);
    n.Transform().SetAnchoredPosition(position);
    n.Transform().SetSizeDelta(size);
    return n;
}

// The anchors span the parent, so the node follows its size, less the inset on each side: inset 10
// in a 380 x 532 parent gives 360 x 512.
inline Node& Stretch(Scene& scene, Node& parent, const char* name, float inset) {
    Node& n = scene.CreateNode(name, &parent);
    n.Transform().SetAnchors({0, 0}, {1, 1});
    n.Transform().SetOffsetMin({inset, inset});
    n.Transform().SetOffsetMax({-inset, -inset});
    return n;
}

// Callers pass a null sprite for a flat rectangle of colour. The Image is returned so that
// settings needed by one caller can be chained on.
inline Image& Img(Node& n, SpritePtr sprite, Color color, ImageType type = ImageType::Simple) {
    auto& image = n.Add<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetType(type);
    return image;
}

// An outlined box: outline sprite, shadow, inset fill and two bevel bands.
inline Node& Box(Scene& scene, Node& parent, const char* name, const Sprites& s, Vec2 anchor, Vec2 pos, Vec2 size, Color fill) {
    // Returns the inset fill, not the outer node that carries the name, outline and shadow.
    // Children added to the result are laid out in an area 16 smaller each way; code that must
    // affect the whole box goes through Parent().
    Node& outer = Place(scene, parent, name, anchor, pos, size);
    Img(outer, s.box, Hex(0x2B2440), ImageType::Sliced);
    auto& shadow = outer.Add<Shadow>();
    shadow.SetEffectColor(Hex(0x2B2440));
    shadow.SetEffectDistance({0, -8});
    Node& inner = Stretch(scene, outer, "Remplissage", 8);
    Img(inner, s.box, fill, ImageType::Sliced);
    // Offsets from the fill's top edge make a band 8 high that stops 8 short of either side, clear
    // of the cut corners. The dark band mirrors it at the bottom.
    Node& light = scene.CreateNode("Biseau clair", &inner);
    light.Transform().SetAnchors({0, 1}, {1, 1});
    light.Transform().SetOffsetMin({8, -8});
    light.Transform().SetOffsetMax({-8, 0});
    Img(light, nullptr, {1, 1, 1, 0.22f});
    Node& dark = scene.CreateNode("Biseau sombre", &inner);
    dark.Transform().SetAnchors({0, 0}, {1, 0});
    dark.Transform().SetOffsetMin({8, 0});
    dark.Transform().SetOffsetMax({-8, 8});
    Img(dark, nullptr, {0, 0, 0, 0.2f});
    return inner;
}

// The text sits on a new child that covers the parent, so effects meant for the glyphs belong on
// the returned Text's node, not on the parent.
inline Text& Label(Scene& scene, Node& parent, const std::string& text, int size, Color color, FontPtr font,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Node& n = Stretch(scene, parent, "Texte", 0);
    auto& label = n.Add<Text>();
    // Labels lie over tappable tiles and must not catch the pointer themselves.
    label.SetRaycastTarget(false);
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetFont(std::move(font));
    label.SetAlignment(align);
    return label;
}

// A scroll list's content: top-anchored, a vertical group of rows, height fitted to the rows.
inline Node& ListContent(Scene& scene, Node& parent, bool controlChildSize) {
    Node& content = scene.CreateNode("Contenu", &parent);
    content.Transform().SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change in fitted height extends the list downward and
    // leaves its first row in place.
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 0});
    auto& list = content.Add<VerticalLayoutGroup>();
    list.SetPadding({40, 40, 10, 80});
    list.SetSpacing(16);
    // Needed when row heights come from their contents, as with wrapped text; otherwise rows keep
    // the size they were given.
    if (controlChildSize) list.SetChildControlSize(true, true);
    list.SetChildForceExpand(true, false);
    content.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    return content;
}

// The showcase: every graphic kind on one portrait screen. Returns the canvas root.
inline Node& Build(Scene& scene, const Sprites& s) {
    // A font that fails to load is replaced: body by the built-in one, title by body. Everything
    // below can then use both without testing them.
    const FontPtr body = Fonts::Load("Polices/Texte") ? Fonts::Load("Polices/Texte") : Fonts::BuiltIn();
    const FontPtr title = Fonts::Load("Polices/Titre") ? Fonts::Load("Polices/Titre") : body;
    const Color ink = Hex(0x2B2440), panel = Hex(0xFFF6E8), accent = Hex(0xF2705E);

    Node& canvas = scene.CreateNode("Interface");
    canvas.Add<CanvasScaler>();
    Node& back = Stretch(scene, canvas, "Fond", 0);
    Img(back, nullptr, Hex(0xFBE3C8));
    Node& motif = Stretch(scene, canvas, "Motif", 0);
    Img(motif, s.pattern, Hex(0xE9B98F), ImageType::Tiled);

    // Title in the title font with a drop shadow.
    Node& head = Place(scene, canvas, "Titre", {0.5f, 1}, {0, -110}, {1000, 140});
    Text& t = Label(scene, head, "Zimbry Cards — Démo", 84, accent, title);
    auto& ts = t.GetNode().Add<Shadow>();
    ts.SetEffectColor(ink);
    ts.SetEffectDistance({6, -6});

    // A panel of accented text in both fonts.
    Node& fonts = Box(scene, canvas, "Panneau", s, {0.5f, 1}, {0, -390}, {980, 360}, panel);
    // Lines are placed from the top of the panel's fill, which is 964 x 344 once the outline is
    // taken off.
    Node& l1 = Place(scene, fonts, "Ligne 1", {0.5f, 1}, {0, -70}, {900, 90});
    Label(scene, l1, "Texte : Épique, légendaire, dorée « très rare » — 12 × 3 · ✓ …", 34, ink, body);
    Node& l2 = Place(scene, fonts, "Ligne 2", {0.5f, 1}, {0, -165}, {900, 90});
    Label(scene, l2, "Titre : Épique, légendaire, dorée « très rare » ✓", 38, ink, title);
    Node& l3 = Place(scene, fonts, "Ligne 3", {0.5f, 1}, {0, -265}, {900, 110});
    Text& rich = Label(scene, l3, "Riche : une carte <b>brillante</b> et <i>irisée</i>, sans balise : < Retour", 34, ink, body);
    rich.SetRichText(true);

    // Wrapped text, and best fit in a small box.
    Node& wrap = Box(scene, canvas, "Bulle", s, {0.5f, 1}, {-245, -780}, {490, 330}, panel);
    // The wrapping width follows from the nesting: 490, less 16 for the outline and 48 for this
    // inset, leaves 426.
    Node& wrapText = Stretch(scene, wrap, "Zone", 24);
    Label(scene, wrapText,
          "Un long texte qui passe à la ligne tout seul dans sa bulle, avec un interligne de 1,15 et des accents : "
          "où, là, déjà, garçon.",
          32, ink, body, TextAnchor::UpperLeft)
        .SetLineSpacing(1.15f);
    Node& fit = Box(scene, canvas, "Ajusté", s, {0.5f, 1}, {245, -700}, {490, 170}, Hex(0xDCEBFF));
    Node& fitZone = Stretch(scene, fit, "Zone", 16);
    // Best fit picks a size from 14 to 90 for a zone of 442 x 122, so the 20 passed here doesn't
    // decide the result.
    Text& fitted = Label(scene, fitZone, "Ajustement au mieux", 20, ink, title);
    fitted.SetBestFit(true);
    fitted.SetBestFitRange(14, 90);
    Node& fit2 = Box(scene, canvas, "Ajusté long", s, {0.5f, 1}, {245, -870}, {490, 150}, Hex(0xDCEBFF));
    Node& fitZone2 = Stretch(scene, fit2, "Zone", 16);
    Text& fitted2 = Label(scene, fitZone2, "Un texte bien plus long réduit pour tenir sur deux lignes", 20, ink, body);
    fitted2.SetBestFit(true);
    fitted2.SetBestFitRange(14, 90);
    fitted2.SetTruncate(true);

    // Filled bars: horizontal from the left, vertical from the bottom.
    Node& bar = Box(scene, canvas, "Jauge", s, {0.5f, 1}, {-90, -1030}, {800, 90}, Hex(0x3B3355));
    // The track is 784 wide inside its outline and the level 768 after this inset, so an amount of
    // 0.65 shows about 499. Method and origin are left at the Image's defaults; the column below
    // sets both.
    Node& barFill = Stretch(scene, bar, "Niveau", 8);
    Image& fillImage = Img(barFill, nullptr, Hex(0x7BD389), ImageType::Filled);
    fillImage.SetFillAmount(0.65f);
    Label(scene, bar, "65 %", 36, Color::White(), title);
    Node& gauge = Box(scene, canvas, "Colonne", s, {0.5f, 1}, {420, -1090}, {100, 220}, Hex(0x3B3355));
    Node& gaugeFill = Stretch(scene, gauge, "Niveau", 8);
    Image& g = Img(gaugeFill, nullptr, Hex(0xFFD54A), ImageType::Filled);
    g.SetFillMethod(FillMethod::Vertical);
    g.SetFillOrigin(FillOrigin::Bottom);
    g.SetFillAmount(0.4f);

    // A card turned -12 degrees and scaled; its body clips a rotated sweep and a drifting band.
    Node& card = Place(scene, canvas, "Carte", {0.5f, 0}, {-230, 500}, {380, 532});
    // Rotation and scale go on the card's root so that outline, art and text turn together.
    card.SetLocalRotation(-12);
    card.SetLocalScale({1.05f, 1.05f, 1});
    Img(card, s.box, Hex(0xFFD54A), ImageType::Sliced);
    auto& cardShadow = card.Add<Shadow>();
    cardShadow.SetEffectColor(ink);
    cardShadow.SetEffectDistance({0, -8});
    Node& body2 = Stretch(scene, card, "Fond", 10);
    Img(body2, s.box, panel, ImageType::Sliced);
    // The mask sits on the body rather than the card, so it cuts the sweep and bands while the
    // gold edge and the shadow outside stay whole.
    body2.Add<Mask>();
    Node& art = scene.CreateNode("Illustration", &body2);
    // Anchors are fractions of the 360 x 512 body and the size delta is zero, so the art covers
    // 88% of its width and 53% of its height, about 317 x 271.
    art.Transform().SetAnchors({0.06f, 0.33f}, {0.94f, 0.86f});
    art.Transform().SetSizeDelta({0, 0});
    Img(art, s.box, ink, ImageType::Sliced);
    Node& artInner = Stretch(scene, art, "Art", 6);
    Img(artInner, nullptr, Hex(0x8FB8DE));
    Node& creature = Stretch(scene, artInner, "Sprite", 8);
    Img(creature, s.creature, Color::White()).SetPreserveAspect(true);
    Node& band = Stretch(scene, body2, "Irisé", 0);
    auto& raw = band.Add<RawImage>();
    raw.SetTexture(s.rainbow);
    // The factor 0.0625 means 16 units per texel: 360 units show 22.5 texels, or 0.703 of the
    // texture, and 512 show all 32. Starting at 0.1 the rectangle runs past 1, which relies on the
    // Repeat wrap; so does the negative start of the glints.
    raw.SetUvRect({0.3f, 0.1f, 360 * 0.0625f / 32, 512 * 0.0625f / 32});
    raw.SetColor({1, 1, 1, 0.3f});
    Node& holo = Stretch(scene, body2, "Holo", 0);
    auto& glints = holo.Add<RawImage>();
    glints.SetTexture(s.glints);
    glints.SetUvRect({-0.2f, 0.05f, 360 * 0.0625f / 32, 512 * 0.0625f / 32});
    glints.SetColor({1, 1, 1, 0.6f});
    // Turned 22 degrees, a length of 800 still reaches about 742 vertically, more than the body's
    // 512, so the mask hides both ends.
    Node& sweep = Place(scene, body2, "Reflet", {0.5f, 0.5f}, {60, 0}, {90, 800});
    sweep.SetLocalRotation(22);
    Img(sweep, nullptr, {1, 1, 1, 0.45f});
    Node& cardTitle = Place(scene, body2, "Nom", {0.5f, 0}, {0, 120}, {330, 80});
    Text& ct = Label(scene, cardTitle, "Gloubi l'Irisé", 44, ink, title);
    ct.SetBestFit(true);
    // The upper bound equals the label's own size, so a long name can shrink but a short one
    // doesn't grow.
    ct.SetBestFitRange(14, 44);
    auto& cto = ct.GetNode().Add<Shadow>();
    cto.SetEffectColor(Hex(0xFFFFFF));
    cto.SetEffectDistance({1.5f, -1.5f});
    Node& sub = Place(scene, body2, "Rareté", {0.5f, 0}, {0, 50}, {330, 50});
    Label(scene, sub, "LÉGENDAIRE", 26, Hex(0xF29A26), body);
    for (int i = 0; i < 5; ++i) {
        // A 16-unit square on its corner is about 22.6 wide, so steps of 26 keep neighbours apart.
        // The row runs leftward from the right edge, at -28 to -132.
        Node& gem = Place(scene, body2, "Gemme", {1, 0.93f}, {-28.0f - 26.0f * i, 0}, {16, 16});
        gem.SetLocalRotation(45);
        Img(gem, nullptr, Hex(0xA05AD8));
        auto& o = gem.Add<Outline>();
        o.SetEffectColor(ink);
        o.SetEffectDistance({1.5f, 1.5f});
    }

    // Group alpha: a faded stack of nested groups.
    Node& faded = Place(scene, canvas, "Fondu", {0.5f, 0}, {260, 500}, {420, 520});
    faded.Add<CanvasGroup>().SetAlpha(0.75f);
    for (int i = 0; i < 3; ++i) {
        Node& layer = Box(scene, faded, "Calque", s, {0.5f, 0.5f}, {0, 150.0f - 150 * i}, {380, 120}, Hex(0xA05AD8));
        // The group goes on the outer node so that outline and shadow fade with the fill. Nested
        // alphas multiply: 0.75 times 1, 0.7 and 0.4 gives 0.75, 0.525 and 0.3.
        layer.Parent()->Add<CanvasGroup>().SetAlpha(1.0f - 0.3f * i);
        Label(scene, layer, i == 0 ? "Alpha 0,75" : i == 1 ? "× 0,7" : "× 0,4", 40, Color::White(), title);
    }

    // A clipped strip: a horizontal list cut by its viewport's mask.
    Node& strip = Box(scene, canvas, "Bande", s, {0.5f, 0}, {0, 150}, {980, 170}, panel);
    Node& view = Stretch(scene, strip, "Vue", 6);
    view.Add<Mask>();
    // Tiles are placed by arithmetic, without a layout group. Their offsets run from -30 to 1020
    // in a view 952 wide, so the row passes the mask at both ends.
    for (int i = 0; i < 8; ++i) {
        Node& tile = Box(scene, view, "Vignette", s, {0, 0.5f}, {-30.0f + 150 * i, 0}, {130, 130},
                         HsvToRgb(i / 8.0f, 0.45f, 0.95f));
        Label(scene, tile, std::to_string(i + 1), 48, ink, title);
    }
    return canvas;
}

// A scroll list of 200 rows over a 4-column grid of 12 tiles; a tapped tile turns green.
inline Node& BuildList(Scene& scene, const Sprites& s) {
    const FontPtr body = Fonts::Load("Polices/Texte") ? Fonts::Load("Polices/Texte") : Fonts::BuiltIn();
    const FontPtr title = Fonts::Load("Polices/Titre") ? Fonts::Load("Polices/Titre") : body;
    const Color ink = Hex(0x2B2440), panel = Hex(0xFFF6E8);

    Node& canvas = scene.CreateNode("Interface");
    canvas.Add<CanvasScaler>();
    Img(Stretch(scene, canvas, "Fond", 0), nullptr, Hex(0xFBE3C8));
    Img(Stretch(scene, canvas, "Motif", 0), s.pattern, Hex(0xE9B98F), ImageType::Tiled);
    Node& head = Place(scene, canvas, "Titre", {0.5f, 1}, {0, -90}, {1000, 120});
    Label(scene, head, "Liste et grille", 72, Hex(0xF2705E), title);

    Node& frame = Box(scene, canvas, "Cadre", s, {0.5f, 1}, {0, -640}, {1000, 940}, Hex(0xEADCF5));
    Node& scroll = Stretch(scene, frame, "Défilement", 8);
    Node& view = Stretch(scene, scroll, "Vue", 0);
    // Invisible, but a raycast target, so a drag that starts in a gap between rows still hits the
    // viewport.
    Img(view, nullptr, Color::Clear()).SetRaycastTarget(true);
    view.Add<Mask>();
    Node& content = ListContent(scene, view, true);
    auto& sv = scroll.Add<ScrollView>();
    sv.SetContent(content);
    sv.SetViewport(view);
    sv.SetHorizontal(false);
    sv.SetMovementType(ScrollMovement::Elastic);
    sv.SetScrollSensitivity(60);
    // Heights travel upward: the text's wrapped height sizes the row through its layout group, and
    // the rows size the content through the list's group and fitter.
    for (int i = 0; i < 200; ++i) {
        const std::string name = "Rangée " + std::to_string(i + 1);
        Node& row = scene.CreateNode(name, &content);
        Img(row, s.box, i % 2 ? panel : Hex(0xFFFFFF), ImageType::Sliced);
        auto& pad = row.Add<VerticalLayoutGroup>();
        pad.SetPadding({24, 24, 18, 18});
        pad.SetChildControlSize(true, true);
        // A floor for one-line rows; wrapped ones can grow beyond it.
        row.Add<LayoutElement>().SetMinHeight(80);
        Node& label = scene.CreateNode("Texte", &row);
        auto& text = label.Add<Text>();
        text.SetFont(body);
        text.SetFontSize(34);
        text.SetColor(ink);
        text.SetAlignment(TextAnchor::MiddleLeft);
        std::string line = "Ligne " + std::to_string(i + 1);
        // Picks rows 3, 8, 13 and so on up to 198, 40 in all, so tall and short rows mix
        // throughout the list.
        if (i % 5 == 2) line += " : une description assez longue pour passer à la ligne et agrandir sa rangée d'autant";
        text.SetText(line);
    }

    Node& grid = Place(scene, canvas, "Grille", {0.5f, 0}, {0, 380}, {1000, 660});
    auto& cells = grid.Add<GridLayoutGroup>();
    // Four cells and three gaps take 940 of the 1000 width, and centring splits the remaining 60.
    // Three rows take 490 of the 660 height.
    cells.SetCellSize({220, 150});
    cells.SetSpacing({20, 20});
    cells.SetColumnCount(4);
    cells.SetChildAlignment(TextAnchor::UpperCenter);
    for (int i = 0; i < 12; ++i) {
        const std::string name = "Tuile " + std::to_string(i + 1);
        Node& fill = Box(scene, grid, name.c_str(), s, {0.5f, 0.5f}, {0, 0}, {220, 150}, HsvToRgb(i / 12.0f, 0.35f, 0.97f));
        Text& label = Label(scene, fill, std::to_string(i + 1), 52, ink, title);
        // Box returned the fill, so the parent is the tile that the grid arranges. The button goes
        // there to cover the outline too.
        Node& tile = *fill.Parent();
        auto& button = tile.Add<Button>();
        button.SetTargetGraphic(tile.GetGraphic());
        // The listener outlives this function, so it holds node references that it checks on each
        // tap instead of raw pointers to nodes that may be gone.
        const NodeRef fillRef(&fill), labelRef(&label.GetNode());
        button.AddListener([fillRef, labelRef] {
            if (Node* f = fillRef.Get()) f->Get<Image>()->SetColor(Hex(0x7BD389));
            if (Node* l = labelRef.Get()) l->Get<Text>()->SetText("✓");
        });
    }
    return canvas;
}

// The order must match the members of Sprites: swapping two of the same type would still compile
// and draw the wrong picture. Each call builds new textures, so keep the result and share it.
inline Sprites MakeSprites() { return {MakeBox(), MakePattern(), MakeCreature(), MakeRainbow(), MakeGlints()}; }

}  // namespace Demo

