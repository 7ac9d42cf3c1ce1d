/*
 * Builds a card as a tree of nested interface nodes and repaints that same tree for each state:
 * face, back, empty slot or locked. Build runs once and keeps references to the nodes; the Show
 * methods then only change colours, texts, sprites and effects through them. A face also hands
 * over a set of sprite frames, which Update uses to make the creature breathe and blink until
 * another state clears _hasFrames. References are looked up at each use, so a node that has gone
 * is skipped rather than touched. The sprite shader is shared by the cards, while each card has
 * its own material.
 */
#include "cards/card_view.h"

#include <cmath>
#include <numbers>

#include "cards/placeholder_sprites.h"
#include "cards/variant_fx.h"
#include "core/base/text.h"
#include "platform/gfx/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/palettes.h"
#include "ui/screen_parts.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Variant;
using Core::Variants;
using Platform::FontStyle;
using Platform::Lerp;
using Platform::Node;
using Platform::NodeRef;
using Platform::TextAnchor;
using Color = Platform::Color;
using Vec2 = Platform::Vec2;

namespace {

// `loaded` records that loading was tried, not that it worked: after a failure the shader stays
// null and later cards do not try again.
struct ShaderState {
    Platform::ShaderPtr shader;
    bool loaded = false;
};

ShaderState& TheShader() {
    static ShaderState state;
    return state;
}

// The nearest integer, halves to even (the default rounding mode).
int Nearest(float x) { return static_cast<int>(std::nearbyint(x)); }

// Adds a shadow or outline component in the theme's outline colour; only the offset differs
// between callers.
template <class Effect> void AddEffect(Node& node, Vec2 distance) {
    auto& effect = node.Add<Effect>();
    effect.SetEffectColor(Ui::Outline());
    effect.SetEffectDistance(distance);
}

// A card label: a toolkit label renamed and placed on its anchors.
Platform::Text& CardLabel(Node& body, const char* name, int size, Color colour, TextAnchor align, FontStyle style,
                          float minX, float minY, float maxX, float maxY) {
    Platform::Text& label = Ui::Label(body, "", size, colour, align, style);
    label.GetNode().SetName(name);
    ScreenParts::Anchored(label.GetNode(), minX, minY, maxX, maxY);
    return label;
}

// The arguments are taken by value because they must live in the coroutine across its waits. It
// holds a node reference instead of the card itself, since the card can be destroyed while an
// animation runs; hence the check after each wait.
Platform::Routine FlipRoutine(NodeRef root, std::function<void()> showFace, bool bigMoment) {
    const auto setWidth = [root](float x) {
        // Does nothing once the node has gone, so an animation step that runs late is harmless.
        if (Node* n = root.Get()) n->SetLocalScale({x, 1, 1});
    };
    // Steps are named before the await: GCC 12 destroys a temporary there twice.
    const auto fold = [setWidth](float k) { setWidth(1 - Anim::EaseOut(k)); };
    const auto unfold = [setWidth](float k) { setWidth(Anim::EaseOut(k)); };
    co_await Anim::Over(0.11f, fold);
    if (!root) co_return;
    // The content changes between folding and unfolding, while the card is narrowed, so the swap
    // is not seen. An empty callback is allowed and gives a plain flip.
    if (showFace) showFace();
    // The callback is the caller's code and may itself destroy the card, so the reference is
    // tested again.
    if (!root) co_return;
    co_await Anim::Over(0.13f, unfold);
    Node* node = root.Get();
    if (!node || !bigMoment) co_return;
    // The extra scale pass for a big moment starts only after the unfold, because both write the
    // root's scale.
    co_await Anim::Scale(*node, {1.18f, 1.18f, 1.18f}, {1, 1, 1}, 0.35f, Anim::EaseOutBack);
}

}  // namespace

// --- Construction ---

CardView& CardView::Create(Node& parent, Vec2 size) {
    Node& root = Ui::Node("Carte", parent);
    root.Transform().SetSizeDelta(size);
    auto& view = root.Add<CardView>();
    view.Build(size.x);
    return view;
}

Node& CardView::Anchored(Node& node, float minX, float minY, float maxX, float maxY) {
    return ScreenParts::Anchored(node, minX, minY, maxX, maxY);
}

// Creates the nodes from back to front, each box inside the one before, so that a parent's colour
// shows as a border around its child. The creature starts disabled and the labels empty, so a Show
// method has to run before the card means anything.
void CardView::Build(float width) {
    // Title, small text and gem sizes follow the width but have floors: a width of 200 gives 26,
    // 14 and 9, while 100 gives 14, 11 and 6 because the floors take over.
    const int T = std::max(14, Nearest(width * 0.13f));
    const int S = std::max(11, Nearest(width * 0.07f));
    const int G = std::max(6, Nearest(width * 0.045f));

    Node& root = GetNode();
    Platform::Image& outline = Ui::Img(root, Ui::BoxSprite(), Ui::Outline());
    AddEffect<Platform::Shadow>(root, {0, -8});
    _outline = root.Ref();

    Node& frame = Ui::Stretch(Ui::Node("Cadre", root), 8, 8, 8, 8);
    Ui::Img(frame, Ui::BoxSprite(), Ui::PanelLight());
    _frame = frame.Ref();

    Node& body = Ui::Stretch(Ui::Node("Fond", frame), 8, 8, 8, 8);
    Ui::Img(body, Ui::BoxSprite(), Ui::Panel());
    _fill = body.Ref();

    _number = CardLabel(body, "Numéro", S, Ui::InkDim(), TextAnchor::MiddleLeft, FontStyle::Normal, 0.07f, 0.87f,
                        0.6f, 0.985f)
                  .GetNode()
                  .Ref();

    for (int i = 0; i < GemCount; ++i) {
        // Gems are placed from the right edge leftwards: at width 200 with G = 9 the offsets are
        // -16, -28, -40 and so on. Gem 0 is the rightmost, so a low count fills from the right.
        Node& gem = Ui::At(Ui::Node("Gemme", body), {1, 0.93f},
                           {-0.08f * width - static_cast<float>((G + 3) * i), 0},
                           {static_cast<float>(G), static_cast<float>(G)});
        // An eighth of a turn makes the square a diamond.
        gem.SetLocalRotation(45);
        Ui::Img(gem, nullptr, Color::White());
        AddEffect<Platform::Outline>(gem, {1.5f, 1.5f});
        _gems[i] = gem.Ref();
    }

    Node& artEdge = ScreenParts::Anchored(Ui::Node("Illustration", body), 0.06f, 0.33f, 0.94f, 0.86f);
    Ui::Img(artEdge, Ui::BoxSprite(), Ui::Outline());
    _artEdge = artEdge.Ref();

    Node& art = Ui::Stretch(Ui::Node("Fond de l'illustration", artEdge), 6, 6, 6, 6);
    Ui::Img(art, Ui::BoxSprite(), Palettes::Current().CardArt);
    _art = art.Ref();

    Node& sprite = Ui::Stretch(Ui::Node("Sprite", art), 6, 4, 6, 6);
    Platform::Image& creature = Ui::Img(sprite, nullptr, Color::White());
    creature.SetPreserveAspect(true);
    // Hidden until SetCreature supplies a sprite and enables it.
    creature.SetEnabled(false);
    _spriteRt = sprite.Ref();
    // Random speed, phase and first blink keep cards shown side by side from moving in step. The
    // speed is in breaths per unit of clock time.
    _breathSpeed = Platform::Random::Range(0.45f, 0.7f);
    _breathPhase = Platform::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    _nextBlink = Platform::Random::Range(1.0f, 4.0f);
    ShaderState& shader = TheShader();
    if (!shader.loaded) {
        // Set before loading, so that a failed load is remembered as well.
        shader.loaded = true;
        shader.shader = Platform::Shaders::Load(ShaderPath);
    }
    if (shader.shader) {
        // One material per card, because the glitch value differs between cards and the seed
        // varies the effect's input. Without a shader the image keeps its default material.
        _spriteMaterial = std::make_shared<Platform::Material>(shader.shader);
        _spriteMaterial->SetFloat(SeedId(), Platform::Random::Range(0.0f, 1.0f));
        creature.SetMaterial(_spriteMaterial);
    }

    Platform::Text& title =
        CardLabel(body, "Titre", T, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Bold, 0.04f, 0.13f, 0.96f, 0.32f);
    title.SetBestFit(true);
    // The title may shrink to half its size but not below 10: 26 can go down to 13, while 14 stops
    // at 10.
    title.SetBestFitRange(std::max(10, T / 2), T);
    _title = title.GetNode().Ref();

    Platform::Text& subtitle = CardLabel(body, "Sous-titre", S, Ui::InkDim(), TextAnchor::MiddleCenter,
                                         FontStyle::Normal, 0.04f, 0.02f, 0.96f, 0.14f);
    // A long finish line ("BRILLANTE DORÉE BRILLANTE") shrinks into its band instead of climbing
    // into the title and being cut at the card's bottom edge.
    subtitle.SetBestFit(true);
    // Half of the smallest size, 11, is 5 in whole numbers, so the floor of 6 applies there.
    subtitle.SetBestFitRange(std::max(6, S / 2), S);
    AddEffect<Platform::Shadow>(subtitle.GetNode(), {1.5f, -1.5f});
    _subtitle = subtitle.GetNode().Ref();

    Platform::Text& badge = CardLabel(body, "Shiny", S, Ui::Hex(0xFF8AD8), TextAnchor::UpperLeft, FontStyle::Bold,
                                      0.1f, 0.74f, 0.9f, 0.84f);
    AddEffect<Platform::Shadow>(badge.GetNode(), {1.5f, -1.5f});
    _shinyBadge = badge.GetNode().Ref();

    // The tag lies across the same top band as the number and gems, which is why ShowFace fills
    // either one or the other.
    Platform::Text& tag = CardLabel(body, "Étiquette", S, Ui::Accent(), TextAnchor::MiddleCenter, FontStyle::Bold,
                                    0.02f, 0.87f, 0.98f, 0.985f);
    AddEffect<Platform::Shadow>(tag.GetNode(), {2, -2});
    _tag = tag.GetNode().Ref();

    // The effects component is attached to the body, which is where Effects() looks for it.
    VariantFx::Attach(body, artEdge, outline);
}

// --- Accessors ---

Platform::RectTransform& CardView::Rect() const { return GetNode().Transform(); }

// Requires a living body with its effects attached. The Show methods call Effects() and test the
// result instead, as they may run when the nodes have gone.
VariantFx& CardView::Fx() const { return *Effects(); }

VariantFx* CardView::Effects() const {
    Node* body = _fill.Get();
    return body ? body->Get<VariantFx>() : nullptr;
}

int CardView::GlitchId() {
    // The name is looked up once and the id kept for the run.
    static const int id = Platform::Shader::PropertyToId("_Glitch");
    return id;
}

int CardView::SeedId() {
    static const int id = Platform::Shader::PropertyToId("_Seed");
    return id;
}

// Clears the shader and the loaded flag together, so the next card built loads the shader again.
// Existing cards keep the material they have.
void CardView::ResetStatics() { TheShader() = {}; }

// Gives null both when the node has gone and when its graphic is not an image, so callers need a
// single test.
Platform::Image* CardView::ImageOf(const NodeRef& node) const {
    Node* n = node.Get();
    return n ? dynamic_cast<Platform::Image*>(n->GetGraphic()) : nullptr;
}

Platform::Text* CardView::TextOf(const NodeRef& node) const {
    Node* n = node.Get();
    return n ? dynamic_cast<Platform::Text*>(n->GetGraphic()) : nullptr;
}

// --- Painting ---

void CardView::Paint(Color outline, Color frame, Color fill, Color artEdge, Color art) const {
    // The pairs point at the member references rather than copying them, and a part whose node has
    // gone is passed over.
    const std::pair<const NodeRef*, Color> parts[] = {
        {&_outline, outline}, {&_frame, frame}, {&_fill, fill}, {&_artEdge, artEdge}, {&_art, art}};
    for (const auto& [node, colour] : parts)
        if (Platform::Image* image = ImageOf(*node)) image->SetColor(colour);
}

void CardView::SetTexts(const std::string& title, Color titleColour, const std::string& subtitle,
                        Color subtitleColour, const std::string& badge, const std::string& tag) const {
    if (Platform::Text* t = TextOf(_title)) {
        t->SetText(title);
        t->SetColor(titleColour);
    }
    if (Platform::Text* t = TextOf(_subtitle)) {
        t->SetText(subtitle);
        t->SetColor(subtitleColour);
    }
    // Badge and tag take only a text; their colours are the ones set in Build.
    if (Platform::Text* t = TextOf(_shinyBadge)) t->SetText(badge);
    if (Platform::Text* t = TextOf(_tag)) t->SetText(tag);
}

void CardView::SetCreature(bool enabled, const Platform::SpritePtr& sprite) {
    Platform::Image* creature = ImageOf(_spriteRt);
    if (!creature) return;
    creature->SetSprite(sprite);
    // White leaves the sprite's own colours untinted.
    creature->SetColor(Color::White());
    creature->SetEnabled(enabled);
}

void CardView::SetHeader(const std::string& number, int gems, Color colour) {
    if (Platform::Text* t = TextOf(_number)) t->SetText(number);
    for (int i = 0; i < GemCount; ++i) {
        if (Platform::Image* gem = ImageOf(_gems[i])) {
            // The first `gems` gems are shown and the others hidden, so 0 hides the row and a
            // count above GemCount simply shows them all.
            gem->SetEnabled(i < gems);
            gem->SetColor(colour);
        }
    }
}

// Works out the colours from rarity and variant, loads the frames and starts the idle animation. A
// non-empty tag replaces the number and gems.
void CardView::ShowFace(const Core::CardDefinition& card, Variant variant, const std::string& tag) {
    const Color c = Ui::RarityColor(card.Rarity());
    Color f = c;
    // The finishes are applied in turn, each on the result of the last. Shiny rotates the
    // channels, so (0.2, 0.4, 0.8) becomes (0.8, 0.2, 0.4); foil then moves that 45 % towards
    // white and gold foil moves it halfway to gold. Another order would give other colours.
    if (Variants::Has(variant, Variant::Shiny)) f = {c.b, c.r, c.g, 1};
    if (Variants::Has(variant, Variant::Foil)) f = Lerp(f, Color::White(), 0.45f);
    if (Variants::Has(variant, Variant::GoldFoil)) f = Lerp(f, Ui::Gold, 0.5f);
    // Glitched is tested first, so a card that is both glitched and golden gets the magenta
    // outline.
    const Color outline = Variants::Has(variant, Variant::Glitched) ? VariantFx::Magenta
                          : Ui::IsGolden(variant)                   ? Ui::Gold
                                                                    : Ui::Outline();
    Paint(outline, f, Ui::Panel(), Ui::Outline(), Palettes::Current().CardArt);

    const bool shiny = Variants::Has(variant, Variant::Shiny);
    _frames = PlaceholderSprites::Frames(card, shiny);
    _hasFrames = true;
    // No frame has index -1, so the next animation step sets its sprite even if it picks the same
    // index as on the previous face.
    _shownFrame = -1;
    SetCreature(true, _frames[PlaceholderSprites::Rest]);
    SetSpriteVariant(variant);

    // Unnamed bits carry no finish, so they do not replace the rarity line.
    const Variant finishes = variant & ~Variant::Shiny;
    // Shiny is left out because the badge already tells it: a card that is only shiny still shows
    // its rarity here.
    const std::string subtitle = Variants::Split(finishes).empty() ? Ui::RarityName(card.Rarity()) : Ui::Describe(finishes);
    SetTexts(card.Name(), Ui::Ink(), Core::ToUpperInvariant(subtitle), c, shiny ? "SHINY" : "", tag);
    if (tag.empty())
        SetHeader("N°" + card.Id(), static_cast<int>(card.Rarity()) + 1, c);
    else
        SetHeader("", 0, c);
    if (VariantFx* fx = Effects()) fx->Show(variant);
}

// The back still shows the rarity through the frame and the question mark, with the art area at 35
// % of that colour. Clearing _hasFrames stops the animation.
void CardView::ShowBack(Core::Rarity rarity, bool hasVariant) {
    if (VariantFx* fx = Effects()) fx->ShowBackHint(hasVariant);
    SetCreature(false, nullptr);
    _hasFrames = false;
    const Color c = Ui::RarityColor(rarity);
    Paint(Ui::Outline(), c, Ui::Outline(), c, {0.35f * c.r, 0.35f * c.g, 0.35f * c.b, 1});
    SetTexts("?", c, "", Ui::InkDim(), "", "");
    SetHeader("", 0, c);
}

// Transparent colours make the art area vanish, leaving a flat slot with the text.
void CardView::ShowEmpty(const std::string& text) {
    if (VariantFx* fx = Effects()) fx->Show(Variant::Normal);
    SetCreature(false, nullptr);
    _hasFrames = false;
    const Color slot = Palettes::Current().Slot;
    Paint(Ui::PanelLight(), slot, slot, Color::Clear(), Color::Clear());
    SetTexts(text, Ui::InkDim(), "", Ui::InkDim(), "", "");
    SetHeader("", 0, Color::Clear());
}

void CardView::ShowLocked(const std::string& title, const std::string& subtitle,
                          const Core::CardDefinition* silhouetteOf) {
    // Shows the plain variant to remove any effects left from an earlier face.
    if (VariantFx* fx = Effects()) fx->Show(Variant::Normal);
    _hasFrames = false;
    SetSpriteVariant(Variant::Normal);
    // The animation stops wherever it was in a breath, and the silhouette uses the same node, so
    // the leftover stretch and offset have to be undone here.
    ResetSpriteMotion();
    // With no card given, the creature is hidden and the number left blank.
    SetCreature(silhouetteOf != nullptr,
                silhouetteOf ? PlaceholderSprites::For(*silhouetteOf, false, true) : nullptr);
    const Color slot = Palettes::Current().Slot;
    Paint(Ui::Outline(), Lerp(slot, Ui::Outline(), 0.35f), slot, Ui::Outline(), Lerp(slot, Ui::Outline(), 0.12f));
    SetTexts(title, Ui::InkDim(), subtitle, Ui::InkDim(), "", "");
    SetHeader(silhouetteOf ? "N°" + silhouetteOf->Id() : "", 0, Color::Clear());
}

void CardView::SetSpriteVariant(Variant variant) {
    // The material exists only if the shader loaded; without it the glitch value has nowhere to
    // go.
    if (_spriteMaterial) _spriteMaterial->SetFloat(GlitchId(), Variants::Has(variant, Variant::Glitched) ? 1.0f : 0.0f);
}

void CardView::ResetSpriteMotion() {
    if (Node* sprite = _spriteRt.Get()) {
        sprite->SetLocalScale({1, 1, 1});
        sprite->Transform().SetAnchoredPosition({0, 0});
    }
}

// --- Motion ---

Platform::Routine CardView::Flip(std::function<void()> showFace, bool bigMoment) {
    // Hands over a reference to the root instead of `this`, so the routine can outlive the card.
    return FlipRoutine(GetNode().Ref(), std::move(showFace), bigMoment);
}

void CardView::Update() {
    if (!_hasFrames) return;
    AnimateCreature(static_cast<float>(GetScene().Clock().delta));
}

void CardView::AnimateCreature(float dt) {
    Node* sprite = _spriteRt.Get();
    Platform::Image* creature = ImageOf(_spriteRt);
    // A hidden creature also stops the animation clock. A non-null image means the node was found,
    // so `sprite` can be used below without its own test.
    if (!creature || !creature->Enabled()) return;
    _animTime += dt;
    const float t = _animTime;
    // A sine wave between -1 and 1 that completes _breathSpeed cycles per unit of time: at 0.5 one
    // breath takes 2.
    const float b = std::sin(_breathPhase + ((t * _breathSpeed) * std::numbers::pi_v<float>) * 2);
    if (t >= _nextBlink) {
        _blinkUntil = t + 0.13f;
        // The pause is counted from the start of the blink. At its shortest, 2.0, it is well above
        // the 0.13 the eyes stay shut, so blinks cannot overlap.
        _nextBlink = t + Platform::Random::Range(2.0f, 5.5f);
    }
    // Blinking wins over breathing; otherwise the breath frame shows while the wave is above 0.2.
    const int frame = t < _blinkUntil ? PlaceholderSprites::Blink
                      : b > 0.2f      ? PlaceholderSprites::Breath
                                      : PlaceholderSprites::Rest;
    // The sprite is assigned only when the frame changes, while scale and position below follow
    // the wave at each update.
    if (frame != _shownFrame) {
        creature->SetSprite(_frames[frame]);
        _shownFrame = frame;
    }
    // The body gets narrower as it gets taller: at b = 1 it is 0.985 wide and 1.025 high, at b =
    // -1 it is 1.015 and 0.975.
    sprite->SetLocalScale({1 - 0.015f * b, 1 + 0.025f * b, 1});
    // The lift follows the node's height: 200 high moves by up to 2.4 either way.
    sprite->Transform().SetAnchoredPosition({0, b * sprite->Transform().Size().y * 0.012f});
}

void CardView::OnDestroy() {
    // The material is this card's own; the shader stays loaded for the run.
    _spriteMaterial.reset();
    _frames = {};
}

}  // namespace ZimbryCards::App
