#pragma once
// The moving finishes of a card face, on the card body ("Fond"): light sweeps (Foil, GoldFoil),
// scrolling textured bands (Iridescent, IridescentGold, Holo, HoloGold), a pulsing golden outline
// (golden finishes), twinkling sparkles (Shiny, Golden) and a flickering double image (Glitched).
// On a back it only shows white sparkles when the hidden card carries a variant. The body clips
// everything to its own rectangle. The four 32 x 32 repeating textures are made once per run.
#include <array>
#include <vector>

#include "core/variant.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/texture.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {
class Image;
class Node;
class RawImage;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class VariantFx final : public Platform::Component {
public:
    using Color = Platform::Color;
    using Vec2 = Platform::Vec2;
    using Variant = Core::Variant;

    static constexpr int SparkleCount = 5;
    static constexpr int TextureSize = 32;
    static constexpr Color Magenta{1, 0, 1, 1};
    static constexpr Color Cyan{0, 1, 1, 1};

    // One scrolling band: the flag that shows it, its raw image, texture coordinates per second,
    // base opacity, opacity swing and the swing's speed in radians per second.
    struct BandLayer {
        Variant Flag;
        Platform::NodeRef Node;
        Vec2 Speed;
        float Alpha;
        float Pulse;
        float PulseSpeed;
    };

    // Adds the effects to the card body inner: records the illustration art and its offsets and
    // the border image outline, clips inner to its rect, builds the effect nodes and shows Normal.
    static VariantFx& Attach(Platform::Node& inner, Platform::Node& art, Platform::Image& outline);

    // Activates the effects of a variant set (the clock keeps running).
    void Show(Variant variant);
    // A card back: white sparkles only, and only when hasVariant.
    void ShowBackHint(bool hasVariant);

    // The shared textures, made on first use.
    static const Platform::TexturePtr& Rainbow();
    static const Platform::TexturePtr& IrisGold();
    static const Platform::TexturePtr& SilverGlints();
    static const Platform::TexturePtr& GoldGlints();
    // Glints along the rising diagonal: main on three texels, bright on one, accent on two.
    static Platform::TexturePtr Glints(Color main, Color bright, Color accent);

    // Read back by tests and tools.
    Variant Shown() const { return _variant; }
    bool BackHint() const { return _backHint; }
    float Clock() const { return _time; }
    Color SparkleColor() const { return _sparkleColor; }
    const std::vector<BandLayer>& Layers() const { return _layers; }

    void Update() override;

private:
    void Build();
    void AddLayer(Variant flag, const char* name, const Platform::TexturePtr& texture, Vec2 speed, float alpha,
                  float pulse, float pulseSpeed, int& siblingIndex);
    Platform::NodeRef Ghost(const char* name, Color colour);
    void UpdateGlitch(Vec2 size);
    void UpdateSparkles(Vec2 size);
    void SetOutline(Color colour) const;
    void RestoreArt() const;
    void SetGhosts(bool visible, float shift) const;

    Platform::NodeRef _inner;
    Platform::NodeRef _art;
    Platform::NodeRef _shine;
    Platform::NodeRef _goldShine;
    Platform::NodeRef _ghostA;
    Platform::NodeRef _ghostB;
    Platform::NodeRef _outline;
    std::array<Platform::NodeRef, SparkleCount> _sparkles;
    std::array<float, SparkleCount> _sparklePhase{};
    // The illustration's placement (its offsets) when attached, put back after every jolt.
    Vec2 _artPosition;
    Vec2 _artSize;
    Variant _variant = Variant::Normal;
    bool _backHint = false;
    float _time = 0;
    float _nextGlitch = 0;
    Color _sparkleColor = Color::White();
    std::vector<BandLayer> _layers;
};

}  // namespace ZimbryCards::App
