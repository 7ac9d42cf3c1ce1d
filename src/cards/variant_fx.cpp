/*
 * Builds one set of effect nodes inside a card body and animates those the current variant calls
 * for. Attach records the art's placement, builds everything and ends in the Normal state; Show
 * and ShowBackHint then switch nodes on and off and set the state that Update reads. Update
 * advances one clock, _time, from which the sweeps, bands, golden pulse and sparkles derive their
 * phase, while the glitch compares it with a deadline. Nodes are held by handle, and the per-frame
 * code checks that a handle still resolves before using it.
 */
#include "cards/variant_fx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/system/hsv.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Variant;
using Core::Variants;
using Platform::Node;
using Platform::NodeRef;
using Platform::Random;
using Platform::TexturePtr;
using Color = Platform::Color;
using Vec2 = Platform::Vec2;

namespace {

constexpr Color PaleGold = Ui::Hex(0xFFF4B0);

// A 32 x 32 repeating texture with a colour per texel.
template <class PixelOf> TexturePtr MakeTexture(PixelOf pixelOf) {
    auto texture = Platform::Texture::Create(VariantFx::TextureSize, VariantFx::TextureSize, Platform::WrapMode::Repeat);
    for (int y = 0; y < VariantFx::TextureSize; ++y)
        for (int x = 0; x < VariantFx::TextureSize; ++x) texture->SetPixel(x, y, pixelOf(x, y));
    texture->Apply();
    return texture;
}

// The stripe a texel lies on: diagonal stripes four texels wide, eight of them.
int Stripe(int x, int y) { return ((x + y) / 4) % 8; }

// Null when the node is gone or when its graphic is not an Image.
Platform::Image* ImageOf(const NodeRef& node) {
    Node* n = node.Get();
    return n ? dynamic_cast<Platform::Image*>(n->GetGraphic()) : nullptr;
}

void SetActive(const NodeRef& node, bool active) {
    if (Node* n = node.Get()) n->SetActive(active);
}

// A node at a point of the parent, of size 0 until a frame sizes it, drawn as a plain rectangle.
Node& PointNode(Node& parent, const char* name, Vec2 anchor, Color colour) {
    Node& node = Ui::At(Ui::Node(name, parent), anchor, {0, 0}, {0, 0});
    Ui::Img(node, nullptr, colour);
    return node;
}

}  // namespace

// --- Textures ---

const TexturePtr& VariantFx::Rainbow() {
    // Each stripe is an eighth of a turn further in hue: texel (5, 3) lies on stripe 2, hue 0.25.
    // Crossing a texture edge adds 32 to x + y, eight whole stripes, so the repeat shows no seam.
    static const TexturePtr texture =
        MakeTexture([](int x, int y) { return Platform::HsvToRgb(static_cast<float>(Stripe(x, y)) / 8, 0.55f, 1); });
    return texture;
}

const TexturePtr& VariantFx::IrisGold() {
    static const TexturePtr texture = MakeTexture([](int x, int y) {
        // Gold tones sit on the even stripes and half-saturated hues on the odd ones, so gold
        // separates each pair of hues.
        const Color colours[8] = {Ui::Hex(0xFFC93C), Platform::HsvToRgb(0, 0.5f, 1),
                                  Ui::Hex(0xFFF1A8), Platform::HsvToRgb(0.33f, 0.5f, 1),
                                  Ui::Hex(0xE8B23A), Platform::HsvToRgb(0.55f, 0.5f, 1),
                                  Ui::Hex(0xFFE08A), Platform::HsvToRgb(0.8f, 0.5f, 1)};
        return colours[Stripe(x, y)];
    });
    return texture;
}

TexturePtr VariantFx::Glints(Color main, Color bright, Color accent) {
    return MakeTexture([=](int x, int y) {
        // The remainder is negative where y exceeds x, hence the second one: x 0, y 5 gives -5,
        // then 27.
        const int d = ((x - y) % TextureSize + TextureSize) % TextureSize;
        if (d <= 2) return main;
        if (d == 3) return bright;
        if (d == 14 || d == 15) return accent;
        return Color::Clear();
    });
}

const TexturePtr& VariantFx::SilverGlints() {
    static const TexturePtr texture = Glints(Ui::Hex(0xC9D6EA), Ui::Hex(0xFFFFFF), Ui::Hex(0xB9A8F0));
    return texture;
}

const TexturePtr& VariantFx::GoldGlints() {
    static const TexturePtr texture = Glints(Ui::Hex(0xFFC93C), Ui::Hex(0xFFF6CC), Ui::Hex(0xD9A21B));
    return texture;
}

// --- Construction ---

VariantFx& VariantFx::Attach(Node& inner, Node& art, Platform::Image& outline) {
    auto& fx = inner.Add<VariantFx>();
    fx._inner = inner.Ref();
    fx._art = art.Ref();
    fx._outline = outline.NodeHandle();
    // Must be read before Show, which ends in RestoreArt and would otherwise write zero offsets to
    // the art. Build likewise needs _inner and _art to be set already.
    fx._artPosition = art.Transform().AnchoredPosition();
    fx._artSize = art.Transform().SizeDelta();
    inner.Add<Platform::Mask>();
    fx.Build();
    fx.Show(Variant::Normal);
    return fx;
}

void VariantFx::Build() {
    Node& inner = *_inner.Get();
    Node& shine = PointNode(inner, "Reflet", {0.5f, 0.5f}, {1, 1, 1, 0.35f});
    shine.SetLocalRotation(22);
    _shine = shine.Ref();
    Node& goldShine = PointNode(inner, "Reflet doré", {0.5f, 0.5f}, {1, 0.85f, 0.35f, 0.42f});
    goldShine.SetLocalRotation(-18);
    _goldShine = goldShine.Ref();

    // The bands go right after the illustration: over it, under the texts.
    int index = _art.Get()->SiblingIndex() + 1;
    // The index is passed by reference and grows with each call, so the bands stack in this order,
    // the last one on top.
    AddLayer(Variant::Iridescent, "Irisé", Rainbow(), {0.12f, 0.05f}, 0.24f, 0.1f, 2.2f, index);
    AddLayer(Variant::IridescentGold, "Dorée irisée", IrisGold(), {-0.1f, 0.06f}, 0.26f, 0.1f, 2.5f, index);
    AddLayer(Variant::Holo, "Holo", SilverGlints(), {-0.18f, 0.06f}, 0.5f, 0.2f, 3, index);
    AddLayer(Variant::HoloGold, "Dorée holo", GoldGlints(), {0.2f, 0.08f}, 0.55f, 0.2f, 2.8f, index);

    // Behind everything on the body; the cyan one, made last, ends up under the magenta one.
    _ghostA = Ghost("Glitch magenta", {1, 0, 1, 0.45f});
    _ghostB = Ghost("Glitch cyan", {0, 1, 1, 0.45f});

    for (int i = 0; i < SparkleCount; ++i) {
        const float x = Random::Range(0.0f, 1.0f);
        const float y = Random::Range(0.0f, 1.0f);
        Node& sparkle = PointNode(inner, "Paillette", {x, y}, Color::White());
        // An eighth of a turn makes the square a diamond.
        sparkle.SetLocalRotation(45);
        _sparkles[i] = sparkle.Ref();
        // Separate phases keep the sparkles from twinkling in step.
        _sparklePhase[i] = Random::Range(0.0f, 1.0f);
    }
}

void VariantFx::AddLayer(Variant flag, const char* name, const TexturePtr& texture, Vec2 speed, float alpha,
                         float pulse, float pulseSpeed, int& siblingIndex) {
    Node& node = Ui::Stretch(Ui::Node(name, *_inner.Get()));
    auto& image = node.Add<Platform::RawImage>();
    image.SetTexture(texture);
    // The band covers the whole body and must not catch pointer input meant for the card.
    image.SetRaycastTarget(false);
    node.SetSiblingIndex(siblingIndex++);
    _layers.push_back({flag, node.Ref(), speed, alpha, pulse, pulseSpeed});
}

NodeRef VariantFx::Ghost(const char* name, Color colour) {
    Node& ghost = Ui::Node(name, *_inner.Get());
    // Shares the art's anchors but not its offsets; SetGhosts places the ghost each time it is
    // toggled. Ghosts are made after the bands because an insertion at the front moves the art up
    // by one, which would leave the index counted in Build out of date.
    const Platform::RectTransform& art = _art.Get()->Transform();
    ghost.Transform().SetAnchors(art.AnchorMin(), art.AnchorMax());
    ghost.Transform().SetSizeDelta({0, 0});
    Ui::Img(ghost, Ui::BoxSprite(), colour);
    ghost.SetAsFirstSibling();
    ghost.SetActive(false);
    return ghost.Ref();
}

// --- Showing a variant ---

void VariantFx::Show(Variant variant) {
    // May arrive in the middle of a glitch, so the ghosts are hidden and the art put back whatever
    // the new variant is. _time and _nextGlitch are kept.
    _variant = variant;
    _backHint = false;
    SetActive(_shine, Variants::Has(variant, Variant::Foil));
    SetActive(_goldShine, Variants::Has(variant, Variant::GoldFoil));
    for (const BandLayer& layer : _layers) SetActive(layer.Node, Variants::Has(variant, layer.Flag));
    const bool golden = Variants::Has(variant, Variant::Golden);
    const bool sparkles = golden || Variants::Has(variant, Variant::Shiny);
    for (const NodeRef& sparkle : _sparkles) SetActive(sparkle, sparkles);
    // Golden decides the colour when Shiny is set as well.
    _sparkleColor = golden ? Ui::Gold : Color::White();
    SetGhosts(false, 0);
    RestoreArt();
    // Normal has nothing to animate, so the component is switched off with it.
    SetEnabled(variant != Variant::Normal);
}

void VariantFx::ShowBackHint(bool hasVariant) {
    // Has to come first: it clears _backHint, hides the sparkles and disables the component, all
    // of which the next lines set again. _variant stays Normal, so on a back Update reaches
    // nothing but the sparkles.
    Show(Variant::Normal);
    _backHint = hasVariant;
    _sparkleColor = Color::White();
    for (const NodeRef& sparkle : _sparkles) SetActive(sparkle, hasVariant);
    SetEnabled(hasVariant);
}

// --- Each frame ---

void VariantFx::Update() {
    Node* inner = _inner.Get();
    if (!inner) return;
    // Read each frame, since every effect is sized in proportion to the body.
    const Vec2 size = inner->Transform().Size();
    const float w = size.x, h = size.y;
    _time += static_cast<float>(GetScene().Clock().delta);

    if (Variants::Has(_variant, Variant::Foil))
        if (Node* shine = _shine.Get()) {
            const float p = std::clamp(std::fmod(_time, 1.8f) / 1.8f, 0.0f, 1.0f);
            // The bar is tilted by 22 degrees, and 1.6 times the height still leaves about 1.48
            // times the height vertically, past both edges.
            shine->Transform().SetSizeDelta({0.22f * w, 1.6f * h});
            // Travels from -w to w around the centre in 1.8 seconds and passes the middle at 0.9.
            shine->Transform().SetAnchoredPosition({2 * w * p - w, 0});
        }
    if (Variants::Has(_variant, Variant::GoldFoil))
        if (Node* shine = _goldShine.Get()) {
            // Runs the other way, from right to left, with its own period and a head start, so the
            // two sweeps do not move in step when both are shown. At _time 0, p is 0.375 and the
            // bar stands at 0.25 w.
            const float p = std::clamp(std::fmod(_time + 0.9f, 2.4f) / 2.4f, 0.0f, 1.0f);
            shine->Transform().SetSizeDelta({0.32f * w, 1.6f * h});
            shine->Transform().SetAnchoredPosition({w - 2 * w * p, 0});
        }
    for (const BandLayer& layer : _layers) {
        // Flags are tested one by one, so a variant that combines several finishes scrolls several
        // bands.
        if (!Variants::Has(_variant, layer.Flag)) continue;
        Node* node = layer.Node.Get();
        auto* image = node ? dynamic_cast<Platform::RawImage*>(node->GetGraphic()) : nullptr;
        if (!image) continue;
        // The factor 0.0625 makes a texel span 16 units whatever the body's size: a width of 320
        // shows 20 texels, 0.625 of the 32-texel texture. Larger cards thus show more stripes, not
        // wider ones.
        const auto& texture = image->GetTexture();
        // The texture repeats, so only the offset's fraction matters; it keeps its precision over long runs.
        image->SetUvRect({std::fmod(_time * layer.Speed.x, 1.0f), std::fmod(_time * layer.Speed.y, 1.0f),
                          w * 0.0625f / static_cast<float>(texture->Width()),
                          h * 0.0625f / static_cast<float>(texture->Height())});
        // The opacity swings around its base: Iridescent goes from 0.14 to 0.34.
        image->SetColor({1, 1, 1, layer.Alpha + layer.Pulse * std::sin(_time * layer.PulseSpeed)});
    }
    if (Ui::IsGolden(_variant)) {
        // Maps the sine from -1..1 to 0..1; a full pulse takes 2 pi / 5, about 1.26 seconds.
        const float k = std::clamp((std::sin(5 * _time) + 1) * 0.5f, 0.0f, 1.0f);
        SetOutline(Platform::Lerp(Ui::Gold, PaleGold, k));
    }
    // Comes after the golden pulse so that the glitch colour wins on a frame where both set the
    // outline.
    if (Variants::Has(_variant, Variant::Glitched)) UpdateGlitch(size);
    if (_backHint || Variants::Has(_variant, Variant::Shiny) || Variants::Has(_variant, Variant::Golden))
        UpdateSparkles(size);
}

void VariantFx::UpdateGlitch(Vec2 size) {
    // Alternates between two states, each ended by the deadline _nextGlitch: a jolt of 0.06 to
    // 0.14 seconds and a rest of 0.4 to 1.4.
    if (_time < _nextGlitch) return;
    Node* magenta = _ghostA.Get();
    // The magenta ghost being active is itself the record that a jolt is under way; no separate
    // flag exists.
    if (magenta && magenta->ActiveSelf()) {
        SetGhosts(false, 0);
        RestoreArt();
        SetOutline(Magenta);
        _nextGlitch = _time + Random::Range(0.4f, 1.4f);
        return;
    }
    const float w = size.x;
    // Both offsets scale with the width: at w 200 the art moves up to 8 sideways and 3.2 up or
    // down. They are added to the recorded position, never to the current one, so jolts do not
    // accumulate.
    const float dx = w * Random::Range(-1.0f, 1.0f) * 0.04f;
    const float dy = w * Random::Range(-0.4f, 0.4f) * 0.04f;
    // Both offsets move by (dx, dy): the illustration keeps its size.
    if (Node* art = _art.Get()) art->Transform().SetAnchoredPosition(_artPosition + Vec2{dx, dy});
    SetGhosts(true, 0.035f * w);
    SetOutline(Random::Value() < 0.5f ? Magenta : Cyan);
    _nextGlitch = _time + Random::Range(0.06f, 0.14f);
}

void VariantFx::UpdateSparkles(Vec2 size) {
    // A twentieth of the width, but at least 4 so that sparkles stay visible on small cards.
    const float s = std::max(4.0f, 0.05f * size.x);
    for (int i = 0; i < SparkleCount; ++i) {
        Node* sparkle = _sparkles[i].Get();
        if (!sparkle) continue;
        // Position in a cycle of 1 / 0.9, about 1.11 seconds, shifted by the sparkle's own phase.
        const float b = std::fmod(_time * 0.9f + _sparklePhase[i], 1.0f);
        // The sparkle moves at the start of its cycle, while size and opacity are below 7 % of
        // their peak, so the jump goes unnoticed. If no frame falls in this window, it keeps its
        // place for another cycle.
        if (b < 0.02f) {
            const float x = Random::Range(0.1f, 0.9f);
            const float y = Random::Range(0.1f, 0.9f);
            sparkle->Transform().SetAnchors({x, y}, {x, y});
        }
        // Half a sine wave: 0 at both ends of the cycle and 1 in the middle, used for size and
        // opacity alike.
        const float c = std::sin(b * std::numbers::pi_v<float>);
        sparkle->Transform().SetSizeDelta({s * c, s * c});
        if (auto* image = dynamic_cast<Platform::Image*>(sparkle->GetGraphic()))
            image->SetColor({_sparkleColor.r, _sparkleColor.g, _sparkleColor.b, c});
    }
}

// --- Helpers ---

void VariantFx::SetOutline(Color colour) const {
    if (Platform::Image* outline = ImageOf(_outline)) outline->SetColor(colour);
}

void VariantFx::RestoreArt() const {
    if (Node* art = _art.Get()) {
        art->Transform().SetAnchoredPosition(_artPosition);
        art->Transform().SetSizeDelta(_artSize);
    }
}

// Both ghosts on or off; on, the magenta one sits shift to the left of the illustration and the
// cyan one shift to the right.
void VariantFx::SetGhosts(bool visible, float shift) const {
    // Opposite signs put the ghosts on either side; a shift of 0 brings both back to the centre.
    const std::pair<const NodeRef*, float> ghosts[] = {{&_ghostA, -shift}, {&_ghostB, shift}};
    for (const auto& [ref, dx] : ghosts) {
        Node* ghost = ref->Get();
        if (!ghost) continue;
        ghost->SetActive(visible);
        // Zero offsets moved by dx: both corners shift.
        ghost->Transform().SetAnchoredPosition({dx, 0});
        ghost->Transform().SetSizeDelta({0, 0});
    }
}

}  // namespace ZimbryCards::App
