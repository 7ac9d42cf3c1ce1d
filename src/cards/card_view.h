#pragma once
// The one card widget of the game: a portrait card of any size built from interface nodes. It
// shows a card face up (animated creature and variant effects), face down before a reveal, as an
// empty slot or as a locked card with an optional dark silhouette, and flips from back to face.
//
// The component lives on the root node "Carte". Callers place and animate that root (Rect(),
// GetNode()) and attach their own tap handlers to it; every Show... call repaints every part,
// so the last call wins.
//
//   CardView& card = CardView::Create(parent, {300, 420});
//   card.ShowBack(Rarity::Epic, true);
//   card.StartRoutine(card.Flip([&card, def, variant] { card.ShowFace(def, variant, ""); }, true));
#include <array>
#include <functional>
#include <string>

#include "core/catalog.h"
#include "core/variant.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::Platform {
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class VariantFx;

class CardView final : public Platform::Component {
public:
    using Color = Platform::Color;
    using Vec2 = Platform::Vec2;

    static constexpr const char* ShaderPath = "Shaders/VariantSprite";

    // Creates node "Carte" under parent with that size, builds the card and returns its widget.
    // Until a Show... call its texts are empty, its gems plain white and the creature hidden.
    static CardView& Create(Platform::Node& parent, Vec2 size);
    // Sets the node's anchors to that box with zero offsets.
    static Platform::Node& Anchored(Platform::Node& node, float minX, float minY, float maxX, float maxY);

    // The root rectangle "Carte".
    Platform::RectTransform& Rect() const;

    // Face up: name, rarity or finish line, header (number and gems, or the tag when it is not
    // empty), the breathing creature and the variant's effects.
    void ShowFace(const Core::CardDefinition& card, Core::Variant variant, const std::string& tag);
    // Face down before a reveal; white sparkles when the hidden card carries a variant.
    void ShowBack(Core::Rarity rarity, bool hasVariant);
    // An empty slot with one dim text ("+" or a count).
    void ShowEmpty(const std::string& text);
    // A card not owned yet; with a card, its dark silhouette and its number.
    void ShowLocked(const std::string& title, const std::string& subtitle, const Core::CardDefinition* silhouetteOf);

    // Routine: narrows the card to nothing (0.11 s), calls showFace, widens it back (0.13 s), then
    // with bigMoment pops it from 1.18 to 1 (0.35 s). Start it on any owner; it ends quietly when
    // the card is destroyed.
    Platform::Routine Flip(std::function<void()> showFace, bool bigMoment);
    // The creature back to scale 1 at its place.
    void ResetSpriteMotion();
    // Sets the sprite material's "_Glitch" (1 for a glitched variant); nothing without a material.
    void SetSpriteVariant(Core::Variant variant);
    // The header: the number text, gems [0, gems) shown, all five in that colour.
    void SetHeader(const std::string& number, int gems, Color colour);

    // Read back by tests and tools.
    // The variant effects on "Fond" (while the card lives).
    VariantFx& Fx() const;
    // This card's own material, or null without the optional shader.
    const Platform::MaterialPtr& SpriteMaterial() const { return _spriteMaterial; }
    // Index of the creature frame on screen (Rest, Breath, Blink), -1 for none yet.
    int ShownFrame() const { return _shownFrame; }
    // Parameter ids of the optional shader.
    static int GlitchId();
    static int SeedId();
    // Forgets the shader load (tests).
    static void ResetStatics();

    void Update() override;
    void OnDestroy() override;

private:
    static constexpr int GemCount = 5;

    void Build(float width);
    // The effects on "Fond"; null once the card is being destroyed.
    VariantFx* Effects() const;
    Platform::Image* ImageOf(const Platform::NodeRef& node) const;
    Platform::Text* TextOf(const Platform::NodeRef& node) const;
    void Paint(Color outline, Color frame, Color fill, Color artEdge, Color art) const;
    void SetTexts(const std::string& title, Color titleColour, const std::string& subtitle, Color subtitleColour,
                  const std::string& badge, const std::string& tag) const;
    void SetCreature(bool enabled, const Platform::SpritePtr& sprite);
    void AnimateCreature(float dt);

    // The parts, by node: "Carte" carries the outline image.
    Platform::NodeRef _outline;
    Platform::NodeRef _frame;
    Platform::NodeRef _fill;
    Platform::NodeRef _art;
    Platform::NodeRef _artEdge;
    Platform::NodeRef _spriteRt;  // "Sprite": the creature, moved and scaled by the breathing
    Platform::NodeRef _title;
    Platform::NodeRef _subtitle;
    Platform::NodeRef _tag;
    Platform::NodeRef _shinyBadge;
    Platform::NodeRef _number;
    std::array<Platform::NodeRef, GemCount> _gems;
    // Rest, Breath and Blink while a face is shown; empty otherwise.
    std::array<Platform::SpritePtr, 3> _frames{};
    bool _hasFrames = false;
    float _animTime = 0;
    float _breathSpeed = 0;
    float _breathPhase = 0;
    float _nextBlink = 0;
    float _blinkUntil = 0;
    int _shownFrame = -1;
    Platform::MaterialPtr _spriteMaterial;
};

}  // namespace ZimbryCards::App
