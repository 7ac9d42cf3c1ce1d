/*
 * Runs the variant effects on a minimal card and compares the resulting nodes with formulas worked
 * out again from the effects' own clock. Attach creates the effect nodes on the body, Show or
 * ShowBackHint chooses what is active, and host steps then animate it. Tests that need known
 * random values create a ScriptedDecorRandom before Attach, since Attach already draws the
 * sparkles' starting values. Expected sizes and shifts derive from BodySize, which the fixture's
 * border is built around.
 */
#include "cards/variant_fx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cards/card_fixture.h"
#include "platform/system/hsv.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "support/scripted_decor_random.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::Variant;
using ZimbryCards::Testing::ScriptedDecorRandom;

constexpr Vec2 BodySize{268, 388};
constexpr Color Magenta{1, 0, 1, 1}, Cyan{0, 1, 1, 1};

// The effects on a bare card body: "Fond" with an "Illustration" and a border image of its own.
class VariantFxTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        // The border is 300 by 420, and the inset of 16 on each side brings the body back to 268
        // by 388.
        Node& border = Ui::At(Ui::Node("Carte", *canvas), {0.5f, 0.5f}, {0, 0}, BodySize + Vec2{32, 32});
        outline = &Ui::Img(border, nullptr, Ui::Outline());
        body = &Ui::Stretch(Ui::Node("Fond", border), 16, 16, 16, 16);
        // Made before any effect, so the sibling order test can tell whether the ghosts really go
        // behind children that were there first.
        Ui::Node("Numéro", *body);
        art = &CardView::Anchored(Ui::Node("Illustration", *body), 0.06f, 0.33f, 0.94f, 0.86f);
        art->Transform().SetOffsetMin({1, 2});  // recorded offsets need not be zero
        Ui::Node("Titre", *body);
    }
    // Kept out of SetUp so that a test can install its scripted random source first.
    VariantFx& Attach() { return *(fx = &VariantFx::Attach(*body, *art, *outline)); }

    Node& Effect(const std::string& name) {
        Node* n = body->Find(name);
        // A missing effect fails the test but hands back the body, so the caller does not
        // dereference null.
        if (!n) ADD_FAILURE() << "no effect " << name;
        return n ? *n : *body;
    }
    std::vector<Node*> Sparkles() {
        std::vector<Node*> out;
        // Found in child order, which the sparkle test relies on when it pairs sparkle i with
        // phase i / 5.
        for (Node* child : body->Children())
            if (child->Name() == "Paillette") out.push_back(child);
        return out;
    }
    RawImage& Band(const std::string& name) { return *dynamic_cast<RawImage*>(Effect(name).GetGraphic()); }
    // Steps frames of dt until the effects' clock has run that long.
    void RunFx(double seconds, double dt = 1.0 / 60) {
        // The margin keeps the rounding of repeated additions from adding one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += dt) host.Step(dt);
    }

    Image* outline = nullptr;
    Node* body = nullptr;
    Node* art = nullptr;
    VariantFx* fx = nullptr;
};

TEST_F(VariantFxTest, ActivationFollowsTheVariant) {
    struct Case {
        const char* what;
        Variant variant;
        bool back, hint;
        std::vector<std::string> active;
        bool sparkles, enabled;
        Color sparkleColor;
    };
    const Color white = Color::White(), gold = Ui::Gold;
    // The active lists describe the moment right after Show, before any frame has run. That is why
    // the glitched case lists no ghosts although updates are enabled: they appear with the first
    // jolt, on the next step. With both shiny and golden set, the sparkles take the gold colour. A
    // back with the hint shows white sparkles and nothing that tells which variant is underneath.
    const Case cases[] = {
        {"normal", Variant::Normal, false, false, {}, false, false, white},
        {"shiny", Variant::Shiny, false, false, {}, true, true, white},
        {"golden", Variant::Golden, false, false, {}, true, true, gold},
        {"shiny golden", Variant::Shiny | Variant::Golden, false, false, {}, true, true, gold},
        {"foil and gold foil", Variant::Foil | Variant::GoldFoil, false, false, {"Reflet", "Reflet doré"}, false, true,
         white},
        {"iridescent", Variant::Iridescent, false, false, {"Irisé"}, false, true, white},
        {"iridescent gold", Variant::IridescentGold, false, false, {"Dorée irisée"}, false, true, white},
        {"holo", Variant::Holo, false, false, {"Holo"}, false, true, white},
        {"holo gold", Variant::HoloGold, false, false, {"Dorée holo"}, false, true, white},
        {"glitched", Variant::Glitched, false, false, {}, false, true, white},
        {"back of a variant", Variant::Normal, true, true, {}, true, true, white},
        {"plain back", Variant::Normal, true, false, {}, false, false, white},
    };
    const std::vector<std::string> effects{"Reflet", "Reflet doré", "Irisé", "Dorée irisée", "Holo",
                                           "Dorée holo", "Glitch magenta", "Glitch cyan"};
    VariantFx& fx = Attach();
    // The fixture adds no mask, so this one comes from Attach. It clips the sweeps, which are
    // taller than the body and travel past its sides.
    EXPECT_NE(body->Get<Mask>(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From a look with everything on, so that each case must switch off what it does not show.
        fx.Show(Variant::Foil | Variant::GoldFoil | Variant::Holo | Variant::HoloGold | Variant::Iridescent |
                Variant::IridescentGold | Variant::Golden | Variant::Glitched);
        // One frame is enough to start a jolt, which leaves the ghosts on and can leave the
        // illustration shifted when the look changes.
        host.Step(1.0 / 60);
        if (c.back) fx.ShowBackHint(c.hint);
        else fx.Show(c.variant);
        for (const std::string& name : effects) {
            const bool want = std::find(c.active.begin(), c.active.end(), name) != c.active.end();
            EXPECT_EQ(Effect(name).ActiveSelf(), want) << name;
        }
        for (Node* s : Sparkles()) EXPECT_EQ(s->ActiveSelf(), c.sparkles);
        EXPECT_EQ(fx.Enabled(), c.enabled);
        EXPECT_EQ(fx.SparkleColor(), c.sparkleColor);
        EXPECT_EQ(fx.BackHint(), c.back && c.hint);
        // Changing the look in the middle of a jolt must put the illustration back at its recorded
        // offset, not at zero.
        EXPECT_EQ(art->Transform().OffsetMin(), (Vec2{1, 2}));
    }
}

TEST_F(VariantFxTest, TexturesSpotPixels) {
    using T = Platform::TexturePtr;
    const Color pink = Platform::HsvToRgb(0, 0.55f, 1);
    // Checks the conversion by hand first, as many colours in the table depend on it: at full
    // value, a saturation of 0.55 leaves 1 - 0.55 = 0.45 for the lowest channels.
    EXPECT_TRUE(SameColor(pink, {1, 0.45f, 0.45f, 1}));
    struct Spot {
        const char* what;
        T texture;
        int x, y;
        Color colour;
    };
    // The rainbow spots fit stripes four texels wide along (x + y) mod 32: (31, 31) gives 62 mod
    // 32 = 30, in the last of eight stripes. The glint spots fit (x - y) mod 32 instead: (0, 31)
    // gives 1, a main texel, while (0, 3) gives 29, a gap.
    const Spot spots[] = {
        {"rainbow first stripe", VariantFx::Rainbow(), 0, 0, pink},
        {"rainbow next stripe", VariantFx::Rainbow(), 4, 0, Platform::HsvToRgb(1 / 8.0f, 0.55f, 1)},
        {"rainbow last stripe", VariantFx::Rainbow(), 31, 31, Platform::HsvToRgb(7 / 8.0f, 0.55f, 1)},
        {"iris gold first", VariantFx::IrisGold(), 0, 0, Ui::Hex(0xFFC93C)},
        {"iris gold second", VariantFx::IrisGold(), 2, 2, Platform::HsvToRgb(0, 0.5f, 1)},
        {"iris gold eighth", VariantFx::IrisGold(), 31, 0, Platform::HsvToRgb(0.8f, 0.5f, 1)},
        {"silver main across the wrap", VariantFx::SilverGlints(), 0, 31, Ui::Hex(0xC9D6EA)},
        {"silver main", VariantFx::SilverGlints(), 2, 0, Ui::Hex(0xC9D6EA)},
        {"silver bright", VariantFx::SilverGlints(), 3, 0, Color::White()},
        {"silver accent", VariantFx::SilverGlints(), 15, 0, Ui::Hex(0xB9A8F0)},
        {"silver gap", VariantFx::SilverGlints(), 0, 3, Color::Clear()},
        {"silver gap after the accent", VariantFx::SilverGlints(), 16, 0, Color::Clear()},
        {"gold main", VariantFx::GoldGlints(), 5, 5, Ui::Hex(0xFFC93C)},
        {"gold bright", VariantFx::GoldGlints(), 4, 1, Ui::Hex(0xFFF6CC)},
        {"gold accent", VariantFx::GoldGlints(), 14, 0, Ui::Hex(0xD9A21B)},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.texture->Width(), 32);
        EXPECT_EQ(s.texture->Height(), 32);
        EXPECT_EQ(s.texture->Wrap(), Platform::WrapMode::Repeat);
        // Both sides are compared as 8-bit colours, so the float value goes through the same
        // rounding as the stored texel.
        EXPECT_EQ(s.texture->GetPixel32(s.x, s.y), Platform::Color32::From(s.colour));
    }
    // Made once for every card.
    EXPECT_EQ(VariantFx::Rainbow(), VariantFx::Rainbow());
    Attach();
    EXPECT_EQ(Band("Irisé").GetTexture(), VariantFx::Rainbow());
    EXPECT_EQ(Band("Dorée holo").GetTexture(), VariantFx::GoldGlints());
}

TEST_F(VariantFxTest, SweepsCrossInOppositeDirectionsAndBandsDrift) {
    VariantFx& fx = Attach();
    fx.Show(Variant::Foil | Variant::GoldFoil | Variant::Holo);
    const float w = BodySize.x, h = BodySize.y;
    Node& foil = Effect("Reflet");
    Node& goldFoil = Effect("Reflet doré");
    EXPECT_EQ(foil.LocalRotation(), 22);
    EXPECT_EQ(goldFoil.LocalRotation(), -18);
    // Starting values beyond any reachable position, so the first frame passes the direction
    // checks.
    float lastFoil = -1e9f, lastGold = 1e9f;
    float lowest = 1, highest = 0;
    for (int frame = 1; frame <= 100; ++frame) {  // 1 s at 100 frames a second
        host.Step(0.01);
        const float t = fx.Clock();
        // Progress from 0 to 1 through each sweep. The foil crosses from -w to w in 1.8 s; the
        // gold foil starts 0.9 s into its 2.4 s and runs the other way. At t = 0.9, p is 0.5 and
        // the foil is centred, while q is 0.75 and the gold foil stands at -0.5 w, which is -134.
        const float p = std::fmod(t, 1.8f) / 1.8f, q = std::fmod(t + 0.9f, 2.4f) / 2.4f;
        EXPECT_EQ(foil.Transform().SizeDelta(), (Vec2{0.22f * w, 1.6f * h}));
        EXPECT_NEAR(foil.Transform().AnchoredPosition().x, 2 * w * p - w, 1e-3f);
        EXPECT_EQ(goldFoil.Transform().SizeDelta(), (Vec2{0.32f * w, 1.6f * h}));
        EXPECT_NEAR(goldFoil.Transform().AnchoredPosition().x, w - 2 * w * q, 1e-3f);
        // Within this second neither sweep wraps: one goes right, the other left.
        EXPECT_GT(foil.Transform().AnchoredPosition().x, lastFoil);
        EXPECT_LT(goldFoil.Transform().AnchoredPosition().x, lastGold);
        lastFoil = foil.Transform().AnchoredPosition().x;
        lastGold = goldFoil.Transform().AnchoredPosition().x;

        // The visible part of the texture depends on the body's size, here 268 / 512 or about
        // 0.523 across, so texels keep their size on a card of any size. The drift moves the
        // offset alone.
        const Rect uv = Band("Holo").UvRect();
        EXPECT_NEAR(uv.width, w / 512, 1e-6f);  // one texel over 16 canvas units
        EXPECT_NEAR(uv.height, h / 512, 1e-6f);
        EXPECT_NEAR(uv.x, -0.18f * t, 1e-4f);
        EXPECT_NEAR(uv.y, 0.06f * t, 1e-4f);
        const float a = Band("Holo").GetColor().a;
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
        EXPECT_NEAR(a, 0.5f + 0.2f * std::sin(3 * t), 1e-5f);
    }
    EXPECT_NEAR(fx.Clock(), 1.0f, 1e-4f);
    // Over a full swing (2 pi / 3 s) the opacity spans Alpha +- Pulse.
    RunFx(2.2, 0.01);
    // These frames last 2.2 s, a little more than one swing of about 2.09 s, so both ends of the
    // opacity are met wherever the loop starts.
    for (int frame = 0; frame < 220; ++frame) {
        host.Step(0.01);
        lowest = std::min(lowest, Band("Holo").GetColor().a);
        highest = std::max(highest, Band("Holo").GetColor().a);
    }
    EXPECT_NEAR(lowest, 0.3f, 0.002f);
    EXPECT_NEAR(highest, 0.7f, 0.002f);
}

TEST_F(VariantFxTest, EveryBandStaysWithinItsOpacitySwing) {
    struct Case {
        const char* name;
        Variant flag;
        float alpha, pulse;
    };
    VariantFx& fx = Attach();
    for (const Case& c : {Case{"Irisé", Variant::Iridescent, 0.24f, 0.1f},
                          Case{"Dorée irisée", Variant::IridescentGold, 0.26f, 0.1f},
                          Case{"Holo", Variant::Holo, 0.5f, 0.2f}, Case{"Dorée holo", Variant::HoloGold, 0.55f, 0.2f}}) {
        SCOPED_TRACE(c.name);
        // Shows one band at a time, so the opacity read belongs to the flag under test.
        fx.Show(c.flag);
        for (int frame = 0; frame < 240; ++frame) {
            host.Step(1.0 / 60);
            const float a = Band(c.name).GetColor().a;
            // The bounds are the resting opacity less and plus the pulse, such as 0.14 to 0.34 for
            // the first band. The extra 1e-6 is for float rounding.
            EXPECT_GE(a, c.alpha - c.pulse - 1e-6f);
            EXPECT_LE(a, c.alpha + c.pulse + 1e-6f);
        }
    }
}

TEST_F(VariantFxTest, GoldenOutlinePulsesBetweenGoldAndPaleGold) {
    VariantFx& fx = Attach();
    // No Golden flag is set: the gold holo variant alone is enough to make the outline pulse.
    fx.Show(Variant::HoloGold);
    for (int frame = 0; frame < 60; ++frame) {
        host.Step(1.0 / 60);
        // Maps the sine from the range -1 to 1 onto 0 to 1, so 0 is plain gold and 1 is the pale
        // gold. One pulse takes 2 pi / 5, about 1.26 s.
        const float k = (std::sin(5 * fx.Clock()) + 1) * 0.5f;
        EXPECT_TRUE(SameColor(outline->GetColor(), Platform::Lerp(Ui::Gold, Ui::Hex(0xFFF4B0), k)));
    }
    // A plain shiny card leaves the outline alone.
    outline->SetColor(Ui::Outline());
    fx.Show(Variant::Shiny);
    host.Run(0.5);
    EXPECT_EQ(outline->GetColor(), Ui::Outline());
}

// What one frame of the glitch left on the nodes. The frames are recorded first and judged later,
// because the length of a jolt is known once the state has flipped.
struct FrameState {
    float t;
    bool jolt;
    Color outline;
    Vec2 artMin;
};

TEST_F(VariantFxTest, GlitchAlternatesJoltsAndQuietPeriods) {
    ScriptedDecorRandom random;
    VariantFx& fx = Attach();
    // Attach takes three values for each sparkle. Checking this first makes sure that the script
    // below starts at the glitch's own draws.
    ASSERT_EQ(random.Draws(), 3 * VariantFx::SparkleCount);
    // Jolt: dx, dy, colour (cyan at or above one half), length; then the quiet length.
    random.Then({1, 0, 0.9f, 0}).Then({1}).Then({0.5f, 0.5f, 0.2f, 1}).Then({0});
    fx.Show(Variant::Glitched);
    const float w = BodySize.x;
    std::vector<FrameState> frames;
    for (int frame = 0; frame < 200; ++frame) {
        host.Step(0.01);
        frames.push_back({fx.Clock(), Effect("Glitch magenta").ActiveSelf(), outline->GetColor(),
                          art->Transform().OffsetMin()});
        EXPECT_EQ(Effect("Glitch cyan").ActiveSelf(), frames.back().jolt);
    }
    // The four lengths add up to 2 s, the time covered by the 200 frames, so a third jolt has not
    // drawn anything yet: 4 + 1 + 4 + 1 = 10.
    EXPECT_EQ(random.Draws(), 3 * VariantFx::SparkleCount + 10);
    EXPECT_EQ(random.Left(), 0u);

    // The first frame jolts.
    ASSERT_TRUE(frames[0].jolt);
    EXPECT_EQ(frames[0].outline, Cyan);
    // The shift is added to the recorded offset: 268 * 0.04 = 10.72 gives x = 11.72. The vertical
    // reach is 0.4 of that, so a draw of 0 gives y = 2 - 4.288 = -2.288.
    EXPECT_NEAR(frames[0].artMin.x, 1 + w * 0.04f, 1e-4f);
    EXPECT_NEAR(frames[0].artMin.y, 2 - w * 0.4f * 0.04f, 1e-4f);
    EXPECT_NEAR(Effect("Glitch magenta").Transform().OffsetMin().x, 0, 1e-4f);  // quiet again by now
    // Runs of equal state: jolt 0.06 s, quiet 1.4 s, jolt 0.14 s, quiet 0.4 s (within a frame).
    std::vector<std::pair<bool, float>> runs;  // state, start time
    // Adds an entry when the state flips, so the difference between neighbouring start times is
    // the length of a run.
    for (const FrameState& f : frames)
        if (runs.empty() || runs.back().first != f.jolt) runs.push_back({f.jolt, f.t});
    ASSERT_GE(runs.size(), 4u);
    const float lengths[] = {0.06f, 1.4f, 0.14f};
    // The state can change only on a frame, so each length may be off by one frame of 0.01 s; the
    // rest of the tolerance is for rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(runs[i + 1].second - runs[i].second, lengths[i], 0.0101f) << i;
    for (const FrameState& f : frames) {
        if (f.jolt) continue;
        // Quiet: magenta outline, the illustration back where it was.
        EXPECT_EQ(f.outline, Magenta);
        EXPECT_EQ(f.artMin, (Vec2{1, 2}));
    }
    // The second jolt: no shift drawn, a magenta outline.
    const auto quiet = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return !f.jolt; });
    const FrameState& second = *std::find_if(quiet, frames.end(), [](const auto& f) { return f.jolt; });
    EXPECT_EQ(second.outline, Magenta);
    EXPECT_NEAR(second.artMin.x, 1, 1e-4f);
}

TEST_F(VariantFxTest, GhostsSitEitherSideOfTheIllustrationDuringAJolt) {
    VariantFx& fx = Attach();
    fx.Show(Variant::Glitched);
    // The real random source is fine here: the first frame jolts whatever is drawn, and the
    // ghosts' distance does not depend on the draws.
    host.Step(0.01);
    Node& magenta = Effect("Glitch magenta");
    Node& cyan = Effect("Glitch cyan");
    ASSERT_TRUE(magenta.ActiveSelf());
    EXPECT_EQ(magenta.Transform().AnchorMin(), art->Transform().AnchorMin());
    EXPECT_EQ(magenta.Transform().AnchorMax(), art->Transform().AnchorMax());
    // About 9.38 units. Both offsets of a ghost get the same shift, so it slides sideways without
    // changing size. It starts from zero, not from the illustration's own offsets.
    const float shift = 0.035f * BodySize.x;
    EXPECT_EQ(magenta.Transform().OffsetMin(), (Vec2{-shift, 0}));
    EXPECT_EQ(magenta.Transform().OffsetMax(), (Vec2{-shift, 0}));
    EXPECT_EQ(cyan.Transform().OffsetMin(), (Vec2{shift, 0}));
    EXPECT_EQ(cyan.Transform().OffsetMax(), (Vec2{shift, 0}));
    // Behind everything on the body, the cyan one under the magenta one.
    EXPECT_EQ(cyan.SiblingIndex(), 0);
    EXPECT_EQ(magenta.SiblingIndex(), 1);
}

TEST_F(VariantFxTest, GlitchedGoldenShowsTheGlitchColourOnlyWhenAJoltStartsOrEnds) {
    ScriptedDecorRandom random;
    VariantFx& fx = Attach();
    // With draws of 0 a jolt lasts 0.06 s and the quiet 0.4 s, so the 2 s below hold about four
    // cycles, enough for the six changes expected at the end.
    random.SetFallback(0);  // shortest jolts and quiet periods, magenta
    fx.Show(Variant::Glitched | Variant::Golden);
    bool wasJolt = false;
    int toggles = 0;
    for (int frame = 0; frame < 200; ++frame) {
        host.Step(0.01);
        const bool jolt = Effect("Glitch magenta").ActiveSelf();
        // The state before the first frame counts as quiet, so the opening jolt is a change as
        // well.
        const bool toggled = jolt != wasJolt;
        wasJolt = jolt;
        toggles += toggled;
        const float k = (std::sin(5 * fx.Clock()) + 1) * 0.5f;
        // The glitch colour wins on the frame where the state changes. On every other frame,
        // including those inside a jolt, the outline has the pulsing gold.
        if (toggled)
            EXPECT_EQ(outline->GetColor(), Magenta) << frame;
        else
            EXPECT_TRUE(SameColor(outline->GetColor(), Platform::Lerp(Ui::Gold, Ui::Hex(0xFFF4B0), k))) << frame;
    }
    EXPECT_GE(toggles, 6);
}

TEST_F(VariantFxTest, SparklesSwellFadeAndMove) {
    ScriptedDecorRandom random;
    // Sparkle i at (0.5, 0.5) with phase i / 5.
    for (int i = 0; i < VariantFx::SparkleCount; ++i) random.Then({0.5f, 0.5f, i / 5.0f});
    VariantFx& fx = Attach();
    // A draw of 0 to 1 is mapped to 0.1 to 0.9 of the body, which keeps sparkles away from the
    // edges.
    random.Then({0, 1});  // sparkle 0 starts a cycle on the first frame: it moves to (0.1, 0.9)
    fx.Show(Variant::Golden);
    host.Step(0.01);
    const std::vector<Node*> sparkles = Sparkles();
    ASSERT_EQ(sparkles.size(), 5u);
    EXPECT_EQ(sparkles[0]->Transform().AnchorMin(), (Vec2{0.1f, 0.9f}));
    EXPECT_NEAR(sparkles[1]->Transform().AnchorMin().x, 0.5f, 1e-6f);
    // Sparkle 0 has used the two extra values and nothing else is left over, so the other four
    // kept their places.
    EXPECT_EQ(random.Left(), 0u);
    const float s = 0.05f * BodySize.x;
    for (int i = 0; i < 5; ++i) {
        // Each sparkle runs 0.9 cycles a second from its own phase, and the sine of half a turn
        // drives both size and opacity, so it is invisible when it moves. Sparkle 2 at t = 0.01
        // has b = 0.409 and c of about 0.96, hence a size near 12.9 out of 13.4.
        const float b = std::fmod(fx.Clock() * 0.9f + i / 5.0f, 1.0f);
        const float c = std::sin(b * std::numbers::pi_v<float>);
        EXPECT_NEAR(sparkles[i]->Transform().SizeDelta().x, s * c, 1e-4f) << i;
        const Color colour = dynamic_cast<Image*>(sparkles[i]->GetGraphic())->GetColor();
        EXPECT_TRUE(SameColor(colour, {Ui::Gold.r, Ui::Gold.g, Ui::Gold.b, c})) << i;
        EXPECT_EQ(sparkles[i]->LocalRotation(), 45);
    }
    // A tiny body still gets sparkles of 4 units at their fullest.
    body->Transform().SetOffsetMin({120, 170});
    body->Transform().SetOffsetMax({-120, -170});
    // The script is used up, so this answers the draws made when sparkles start new cycles.
    random.SetFallback(0.5f);
    float biggest = 0;
    // Two seconds are 1.8 cycles, so sparkle 2 passes its fullest point at least once.
    for (int frame = 0; frame < 120; ++frame) {
        host.Step(1.0 / 60);
        biggest = std::max(biggest, sparkles[2]->Transform().SizeDelta().x);
    }
    EXPECT_NEAR(biggest, 4, 0.01f);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
