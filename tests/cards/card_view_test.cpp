/*
 * Drives a card on the test canvas and checks what it shows, how it moves and what it draws. Many
 * tests build a card, give it a face, a back or an empty or locked look, and read the parts back
 * through the fixture. Animation is moved on by stepping the host, so it can be checked frame by
 * frame against a clock kept by the test. The last tests run the card through the draw walk and
 * look at the vertices, to make sure that its effects stay inside the body while it is turned or
 * narrowed.
 */
#include "cards/card_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cards/card_fixture.h"
#include "cards/placeholder_sprites.h"
#include "platform/gfx/draw_list.h"
#include "platform/ui/draw_walk.h"
#include "platform/ui/mask.h"
#include "support/scripted_decor_random.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::Rarity;
using Core::Variant;
using ZimbryCards::Testing::ScriptedDecorRandom;

constexpr double Dt = 1.0 / 60;

class CardViewTest : public CardFixture {};

TEST_F(CardViewTest, SizesFollowTheWidthDownToTheirFloors) {
    struct Case {
        float width;
        int title, small, gem;
    };
    // The sizes fit 0.13, 0.07 and 0.045 of the width, rounded. At 300 that is 39, 21 and 13.5,
    // which becomes 14; at 100 it would be 13, 7 and 4.5, so the floors 14, 11 and 6 take over.
    for (const Case& c : {Case{300, 39, 21, 14}, Case{560, 73, 39, 25}, Case{100, 14, 11, 6}, Case{160, 21, 11, 7}}) {
        SCOPED_TRACE(c.width);
        CardView& card = Make({c.width, c.width * 1.4f});
        Text& title = Label(card, "Titre");
        EXPECT_EQ(title.FontSize(), c.title);
        EXPECT_TRUE(title.BestFit());
        // The smallest size the fit may reach is half the full size, but not under 10: 39 gives
        // 19, and 14 gives 10.
        EXPECT_EQ(title.MinSize(), std::max(10, c.title / 2));
        EXPECT_EQ(title.MaxSize(), c.title);
        for (const char* name : {"Numéro", "Sous-titre", "Shiny", "Étiquette"}) EXPECT_EQ(Label(card, name).FontSize(), c.small);
        EXPECT_EQ(Label(card, "Sous-titre").MinSize(), std::max(6, c.small / 2));
        EXPECT_EQ(Label(card, "Sous-titre").MaxSize(), c.small);
        Node& gem = Gems(card)[2]->GetNode();
        EXPECT_EQ(gem.Transform().SizeDelta(), (Vec2{float(c.gem), float(c.gem)}));
        // Gems step to the left by their size plus 3. For a width of 300 the third sits at -24 - 2
        // x 17 = -58.
        EXPECT_FLOAT_EQ(gem.Transform().AnchoredPosition().x, -0.08f * c.width - 2.0f * (c.gem + 3));
        EXPECT_EQ(gem.LocalRotation(), 45);
    }
}

TEST_F(CardViewTest, LongTextsShrinkIntoTheirBands) {
    for (const float width : {300.0f, 160.0f}) {
        SCOPED_TRACE(width);
        CardView& card = Make({width, width * 1.4f});
        card.ShowFace(Def("036", Rarity::Rare), Variant::Shiny | Variant::Foil | Variant::GoldFoil, "");
        host.Step(Dt);
        for (const char* name : {"Titre", "Sous-titre"}) {
            Text& text = Label(card, name);
            const TextLayout& layout = text.CurrentLayout();
            EXPECT_TRUE(layout.fits) << name;
            EXPECT_LE(layout.height, text.GetNode().Transform().Size().y) << name;
        }
        // Without this the test could pass on a text that fitted at full size anyway.
        EXPECT_LT(Label(card, "Sous-titre").CurrentLayout().fontSize, Label(card, "Sous-titre").FontSize());
    }
}

TEST_F(CardViewTest, BuildsTheBodyInDrawingOrderAndStartsBlank) {
    CardView& card = Make();
    std::vector<std::string> names;
    // Children are drawn in this order, so the list fixes what covers what: the title lies above
    // the holo layers and below the reflections.
    for (const Node* child : Part(card, "Cadre/Fond").Children()) names.push_back(child->Name());
    const std::vector<std::string> expected{
        "Glitch cyan", "Glitch magenta", "Numéro", "Gemme", "Gemme", "Gemme", "Gemme", "Gemme", "Illustration",
        "Irisé", "Dorée irisée", "Holo", "Dorée holo", "Titre", "Sous-titre", "Shiny", "Étiquette", "Reflet",
        "Reflet doré", "Paillette", "Paillette", "Paillette", "Paillette", "Paillette"};
    EXPECT_EQ(names, expected);
    EXPECT_NE(Part(card, "Cadre/Fond").Get<Mask>(), nullptr);

    for (const char* name : {"Numéro", "Titre", "Sous-titre", "Shiny", "Étiquette"}) EXPECT_EQ(Label(card, name).GetText(), "");
    EXPECT_EQ(ShownGems(card), 5);
    for (Image* gem : Gems(card)) EXPECT_EQ(gem->GetColor(), Color::White());
    EXPECT_FALSE(Creature(card).Enabled());
    // The card's images leave every tap to the caller's handler on the root.
    std::vector<const Node*> stack{&card.GetNode()};
    // Walks the whole tree with a stack of its own, so a part added at any depth is covered.
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (Graphic* g = n->GetGraphic()) {
            EXPECT_FALSE(g->RaycastTarget()) << n->Path();
        }
        for (const Node* child : n->Children()) stack.push_back(child);
    }
}

TEST_F(CardViewTest, FaceColoursAndTexts) {
    const Color blue = Ui::RarityColor(Rarity::Rare);  // #3E7FE0
    // Shiny hands each channel on to the next: #3E7FE0 becomes #E03E7F.
    const Color rotated{blue.b, blue.r, blue.g, 1};
    // Foil works on the colour that shiny left, and gold foil on the one that foil left, so the
    // order of the steps changes the result.
    const Color foiled = Platform::Lerp(rotated, Color::White(), 0.45f);
    struct Case {
        const char* what;
        Rarity rarity;
        Variant variant;
        Color frame, outline;
        std::string subtitle, badge;
    };
    const Color gold = Ui::Gold, magenta{1, 0, 1, 1}, ink = Ui::Outline();
    // The table also holds the ranking of the outline: magenta for a glitched card wins over gold,
    // and gold over the normal ink. The value 512 is a flag without a name, which leaves the card
    // with the look and the word of its rarity.
    const Case cases[] = {
        {"normal", Rarity::Epic, Variant::Normal, Ui::RarityColor(Rarity::Epic), ink, "ÉPIQUE", ""},
        {"shiny rotates the channels", Rarity::Rare, Variant::Shiny, rotated, ink, "RARE", "SHINY"},
        {"shiny, foil and gold foil chain", Rarity::Rare, Variant::Shiny | Variant::Foil | Variant::GoldFoil,
         Platform::Lerp(foiled, gold, 0.5f), gold, "BRILLANTE DORÉE BRILLANTE", "SHINY"},
        {"golden", Rarity::Common, Variant::Golden, Ui::RarityColor(Rarity::Common), gold, "DORÉE", ""},
        {"glitched golden", Rarity::Legendary, Variant::Glitched | Variant::Golden, Ui::RarityColor(Rarity::Legendary),
         magenta, "DORÉE GLITCHÉE", ""},
        {"shiny holo", Rarity::Rare, Variant::Shiny | Variant::Holo, rotated, ink, "HOLO", "SHINY"},
        {"unnamed bit", Rarity::Legendary, static_cast<Variant>(512), Ui::RarityColor(Rarity::Legendary), ink,
         "LÉGENDAIRE", ""},
    };
    CardView& card = Make();
    // One card runs through the cases, so a badge or subtitle left over from the case before would
    // fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        card.ShowFace(Def("007", c.rarity), c.variant, "");
        EXPECT_TRUE(SameColor(Frame(card), c.frame));
        EXPECT_TRUE(SameColor(Outline(card), c.outline));
        EXPECT_EQ(Fill(card), Ui::Panel());
        EXPECT_EQ(ArtEdge(card), Ui::Outline());
        EXPECT_EQ(Art(card), Palettes::Current().CardArt);
        EXPECT_EQ(Label(card, "Titre").GetText(), "Nom 007");
        EXPECT_EQ(Label(card, "Titre").GetColor(), Ui::Ink());
        EXPECT_EQ(Label(card, "Sous-titre").GetText(), c.subtitle);
        // The rarity colour, never rotated.
        EXPECT_EQ(Label(card, "Sous-titre").GetColor(), Ui::RarityColor(c.rarity));
        EXPECT_EQ(Label(card, "Shiny").GetText(), c.badge);
        EXPECT_TRUE(Creature(card).Enabled());
    }
}

TEST_F(CardViewTest, HeaderShowsNumberAndGemsOrTheTag) {
    CardView& card = Make();
    const Color c = Ui::RarityColor(Rarity::Uncommon);
    card.ShowFace(Def("042", Rarity::Uncommon), Variant::Normal, "");
    EXPECT_EQ(Label(card, "Numéro").GetText(), "N°042");
    EXPECT_EQ(Label(card, "Étiquette").GetText(), "");
    EXPECT_EQ(ShownGems(card), 2);
    // Only two gems show, but all five are coloured, the hidden ones included.
    for (Image* gem : Gems(card)) EXPECT_EQ(gem->GetColor(), c);
    card.ShowFace(Def("042", Rarity::Legendary), Variant::Normal, "");
    EXPECT_EQ(ShownGems(card), 5);

    card.ShowFace(Def("042", Rarity::Uncommon), Variant::Normal, "×3");
    EXPECT_EQ(Label(card, "Étiquette").GetText(), "×3");
    EXPECT_EQ(Label(card, "Numéro").GetText(), "");
    EXPECT_EQ(ShownGems(card), 0);
}

TEST_F(CardViewTest, BackEmptyAndLockedRepaintEveryPart) {
    CardView& card = Make();
    const Core::CardDefinition def = Def("035", Rarity::Epic);
    const Color slot = Palettes::Current().Slot, outline = Ui::Outline();
    // A shiny tagged face first, so that every later look must clear what it set.
    card.ShowFace(def, Variant::Shiny | Variant::Golden, "Nouveau");

    const Color epic = Ui::RarityColor(Rarity::Epic);
    card.ShowBack(Rarity::Epic, false);
    EXPECT_EQ(Outline(card), outline);
    EXPECT_EQ(Frame(card), epic);
    EXPECT_EQ(Fill(card), outline);
    EXPECT_EQ(ArtEdge(card), epic);
    // The picture area of a back is the rarity colour at 35 % brightness, still fully opaque.
    EXPECT_TRUE(SameColor(Art(card), {0.35f * epic.r, 0.35f * epic.g, 0.35f * epic.b, 1}));
    EXPECT_EQ(Label(card, "Titre").GetText(), "?");
    EXPECT_EQ(Label(card, "Titre").GetColor(), epic);
    for (const char* name : {"Sous-titre", "Shiny", "Étiquette", "Numéro"}) EXPECT_EQ(Label(card, name).GetText(), "") << name;
    EXPECT_EQ(ShownGems(card), 0);
    EXPECT_FALSE(Creature(card).Enabled());

    card.ShowEmpty("+");
    EXPECT_EQ(Outline(card), Ui::PanelLight());
    EXPECT_EQ(Frame(card), slot);
    EXPECT_EQ(Fill(card), slot);
    EXPECT_EQ(ArtEdge(card), Color::Clear());
    EXPECT_EQ(Art(card), Color::Clear());
    EXPECT_EQ(Label(card, "Titre").GetText(), "+");
    EXPECT_EQ(Label(card, "Titre").GetColor(), Ui::InkDim());
    EXPECT_FALSE(Creature(card).Enabled());

    // A locked card with a definition keeps its number and a creature picture, but shows neither
    // gems nor the rarity colour.
    card.ShowLocked("???", "Épique", &def);
    EXPECT_EQ(Outline(card), outline);
    EXPECT_TRUE(SameColor(Frame(card), Platform::Lerp(slot, outline, 0.35f)));
    EXPECT_EQ(Fill(card), slot);
    EXPECT_TRUE(SameColor(Art(card), Platform::Lerp(slot, outline, 0.12f)));
    EXPECT_EQ(Label(card, "Titre").GetText(), "???");
    EXPECT_EQ(Label(card, "Sous-titre").GetText(), "Épique");
    EXPECT_EQ(Label(card, "Sous-titre").GetColor(), Ui::InkDim());
    EXPECT_EQ(Label(card, "Numéro").GetText(), "N°035");
    EXPECT_EQ(ShownGems(card), 0);
    EXPECT_TRUE(Creature(card).Enabled());
    EXPECT_EQ(Creature(card).GetSprite(), PlaceholderSprites::For(def, false, true));

    // Without a definition there is neither creature nor number, and the N°035 of the look before
    // has to go.
    card.ShowLocked("Emplacement", "", nullptr);
    EXPECT_FALSE(Creature(card).Enabled());
    EXPECT_EQ(Label(card, "Numéro").GetText(), "");
}

TEST_F(CardViewTest, BlinksAndBreathesOnItsOwnClockOnlyWhileAFaceShows) {
    // Queued before the card exists, because building one already draws.
    ScriptedDecorRandom random;
    // Breath speed 0.5 cycles a second from phase pi / 2, first blink at 2 s, the next 3 s later.
    random.ThenRange(0.45f, 0.7f, 0.5f).ThenRange(0, 2 * std::numbers::pi_v<float>, std::numbers::pi_v<float> / 2);
    random.ThenRange(1, 4, 2);
    random.SetFallback(0);  // sparkle placement, then every later draw: a blink 2 s after the last
    CardView& card = Make();
    const Core::CardDefinition def = Def("abc", Rarity::Rare);
    const auto frames = PlaceholderSprites::Frames(def, false);

    card.ShowBack(Rarity::Rare, false);
    // Three seconds are longer than the first blink delay, so a clock running behind the back
    // would make the face blink at once.
    host.Run(3);  // a back does not move the creature's clock
    card.ShowFace(def, Variant::Normal, "");
    EXPECT_EQ(card.ShownFrame(), -1);
    EXPECT_EQ(Creature(card).GetSprite(), frames[PlaceholderSprites::Rest]);

    // Frame by frame on the card's own clock: breath while sin > 0.2, the blink at 2 s for 0.13 s.
    const Node& sprite = Creature(card).GetNode();
    double clock = 0;
    std::vector<std::pair<double, int>> changes;
    // Matches the card's own starting value, so the first frame it picks counts as a change too.
    int last = -1;
    while (clock < 5.5) {
        host.Step(Dt);
        clock += Dt;
        const float t = static_cast<float>(clock);
        // With phase pi / 2 and half a cycle a second this is cos(pi t): 1 at the start, 0 at 0.5
        // s and back to 1 at 2 s.
        const float b = std::sin(std::numbers::pi_v<float> / 2 + ((t * 0.5f) * std::numbers::pi_v<float>) * 2);
        // The creature stretches upwards and narrows as it breathes: at b = 1 the scale is 0.985
        // by 1.025.
        EXPECT_NEAR(sprite.LocalScale().x, 1 - 0.015f * b, 1e-4f);
        EXPECT_NEAR(sprite.LocalScale().y, 1 + 0.025f * b, 1e-4f);
        // Keeps only the moments of change. The run starts with Breath, then Rest at 0.44 s,
        // Breath at 1.56 s, Blink at 2 s and Breath again at 2.13 s.
        if (card.ShownFrame() != last) changes.push_back({clock, last = card.ShownFrame()});
        EXPECT_EQ(Creature(card).GetSprite(), frames[card.ShownFrame()]);
    }
    ASSERT_GE(changes.size(), 5u);
    EXPECT_EQ(changes[0].second, PlaceholderSprites::Breath);  // b is 1 at the start
    EXPECT_EQ(changes[1].second, PlaceholderSprites::Rest);    // b falls below 0.2 near 0.44 s
    EXPECT_NEAR(changes[1].first, std::acos(0.2) / std::numbers::pi, Dt);
    std::vector<double> blinks;
    for (size_t i = 0; i < changes.size(); ++i)
        if (changes[i].second == PlaceholderSprites::Blink) {
            blinks.push_back(changes[i].first);
            ASSERT_LT(i + 1, changes.size());
            EXPECT_NEAR(changes[i + 1].first - changes[i].first, 0.13, Dt + 1e-6);
        }
    // Blinks start at 2 s and 4 s; a third would come at 6 s, after the loop has ended.
    ASSERT_EQ(blinks.size(), 2u);
    EXPECT_NEAR(blinks[0], 2, Dt + 1e-6);
    EXPECT_NEAR(blinks[1] - blinks[0], 2, Dt + 1e-6);  // the fallback draw: 2 s, the short end
}

TEST_F(CardViewTest, ResetSpriteMotionPutsTheCreatureBack) {
    CardView& card = Make();
    card.ShowFace(Def("x", Rarity::Common), Variant::Normal, "");
    host.Run(0.3);
    Node& sprite = Creature(card).GetNode();
    card.ResetSpriteMotion();
    EXPECT_EQ(sprite.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(sprite.Transform().AnchoredPosition(), (Vec2{0, 0}));
    // A locked card is never animated.
    card.ShowLocked("?", "", nullptr);
    host.Run(0.5);
    EXPECT_EQ(sprite.LocalScale(), (Vec3{1, 1, 1}));
}

// The parameter says whether the flip ends with the big pulse.
class FlipTest : public CardFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FlipTest, NarrowsShowsTheFaceEdgeOnAndWidensBack) {
    const bool big = GetParam();
    CardView& card = Make();
    card.ShowBack(Rarity::Rare, true);
    float scaleAtFace = -1;
    double faceAt = -1, clock = 0;
    int calls = 0;
    // The callback is the moment to change the look: the card is then exactly zero wide, so the
    // swap cannot be seen.
    const RoutineHandle flip = card.StartRoutine(card.Flip(
        [&] {
            ++calls;
            scaleAtFace = card.GetNode().LocalScale().x;
            // The clock is advanced after the step, so this still reads the time before the
            // current frame.
            faceAt = clock;
            card.ShowFace(Def("x", Rarity::Rare), Variant::Holo, "");
        },
        big));
    float peak = 0;
    while (flip.IsRunning() && clock < 2) {
        host.Step(Dt);
        clock += Dt;
        peak = std::max(peak, card.GetNode().LocalScale().y);
        if (clock < 0.1) {
            EXPECT_LT(card.GetNode().LocalScale().x, 1.0f);
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaleAtFace, 0.0f);
    EXPECT_NEAR(faceAt, 0.11, 2 * Dt);
    // Narrowing takes about 0.11 s and widening the rest of the 0.24 s; the big flip adds 0.35 s
    // for a pulse up to 1.18.
    const double length = big ? 0.24 + 0.35 : 0.24;
    EXPECT_GE(clock, length - 1e-9);
    // Stages end on whole frames, so the flip may run over by a few of them.
    EXPECT_LE(clock, length + 4 * Dt);
    EXPECT_EQ(card.GetNode().LocalScale(), (Vec3{1, 1, 1}));
    // The height is sampled once a frame, so the top of the pulse may be slightly missed. The
    // plain flip must not raise the height at all.
    if (big)
        EXPECT_NEAR(peak, 1.18f, 0.02f);
    else
        EXPECT_EQ(peak, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(BigMoment, FlipTest, ::testing::Bool());

TEST_F(CardViewTest, FlipOfADestroyedCardEndsQuietly) {
    CardView& card = Make();
    int calls = 0;
    // Owned elsewhere, so only the routine's own checks can end it.
    const RoutineHandle flip = scene.Routines().Start(card.Flip([&] { ++calls; }, true), this);
    host.Step(Dt);
    // Destroyed one frame in, well before the 0.11 s at which the card is edge-on, so the face
    // callback must not be reached.
    card.GetNode().Destroy();
    host.Run(1);
    EXPECT_FALSE(flip.IsRunning());
    EXPECT_EQ(calls, 0);
}

TEST_F(CardViewTest, ACardDestroyedThisFrameIgnoresRepaints) {
    CardView& card = Make();
    card.ShowFace(Def("x", Rarity::Rare), Variant::Glitched, "");
    card.GetNode().Destroy();
    // Its component lives until the end of the frame; its parts are already gone.
    const Core::CardDefinition def = Def("y", Rarity::Epic);
    // There is nothing to compare after these calls; they must simply get by without the parts
    // that are gone.
    card.ShowFace(def, Variant::Holo, "tag");
    card.ShowBack(Rarity::Epic, true);
    card.ShowEmpty("+");
    card.ShowLocked("?", "", &def);
    card.SetHeader("N°1", 3, Color::White());
    card.ResetSpriteMotion();
    host.Step(Dt);
    EXPECT_EQ(canvas->Find("Carte"), nullptr);
}

TEST_F(CardViewTest, ShaderMaterialCarriesSeedAndGlitch) {
    CardView& plain = Make();
    EXPECT_EQ(plain.SpriteMaterial(), nullptr);
    plain.SetSpriteVariant(Variant::Glitched);  // nothing to set, nothing breaks
    // The load is tried once per run: a shader provided later is not picked up.
    Shaders::Provide(std::make_shared<Shader>(CardView::ShaderPath));
    EXPECT_EQ(Make().SpriteMaterial(), nullptr);

    // Forgets the failed load, so the next card tries again and finds the shader.
    CardView::ResetStatics();
    CardView& a = Make();
    CardView& b = Make();
    ASSERT_NE(a.SpriteMaterial(), nullptr);
    // Each card needs its own material; with a shared one, a glitch or seed set on one card would
    // show on the other.
    EXPECT_NE(a.SpriteMaterial(), b.SpriteMaterial());
    EXPECT_EQ(Creature(a).GetMaterial(), a.SpriteMaterial());
    EXPECT_EQ(a.SpriteMaterial()->GetShader()->Path(), "Shaders/VariantSprite");
    const float seed = a.SpriteMaterial()->GetFloat(CardView::SeedId());
    EXPECT_TRUE(a.SpriteMaterial()->HasFloat(CardView::SeedId()));
    EXPECT_GE(seed, 0.0f);
    EXPECT_LE(seed, 1.0f);
    // The glitch value follows the latest look in both directions: a face without the flag, and a
    // locked card, set it back to 0.
    a.ShowFace(Def("x", Rarity::Rare), Variant::Glitched | Variant::Holo, "");
    EXPECT_EQ(a.SpriteMaterial()->GetFloat(CardView::GlitchId()), 1.0f);
    a.ShowFace(Def("x", Rarity::Rare), Variant::Holo, "");
    EXPECT_EQ(a.SpriteMaterial()->GetFloat(CardView::GlitchId()), 0.0f);
    a.ShowFace(Def("x", Rarity::Rare), Variant::Glitched, "");
    a.ShowLocked("?", "", nullptr);
    EXPECT_EQ(a.SpriteMaterial()->GetFloat(CardView::GlitchId()), 0.0f);
}

// --- Clipping and taps while the card turns or flies ---

bool InsideConvex(const Vec2 (&quad)[4], Vec2 p) {
    // The point is inside if it lies on the same side of all four edges. No winding is assumed:
    // the first clear side sets the sign for the rest.
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = quad[i], b = quad[(i + 1) % 4];
        // Divided by the edge's length this is the distance to its line, so edges closer than 0.05
        // pixels are skipped. On an edge 100 long, a point 0.03 outside gives 3, under the limit
        // of 5.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) < 0.05f * std::hypot(b.x - a.x, b.y - a.y)) continue;  // on the edge
        if (sign == 0) sign = cross;
        else if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

// Compares the vertices a card draws with the real corners of its body, both in output pixels on a
// canvas 1920 high.
class CardClipTest : public CardFixture {
protected:
    // Every vertex the body's subtree draws, in output pixels (y down).
    std::vector<Vec2> BodyVertices(CardView& card) {
        DrawList list;
        DrawWalk walk;
        // Starts at the body, so the outline and the frame around it, which the body's corners do
        // not bound, are left out.
        walk.BuildNode(Part(card, "Cadre/Fond"), list, 1920);
        std::vector<Vec2> out;
        for (const Vertex& v : list.Vertices()) out.push_back(v.position);
        return out;
    }
    // The body's corners in output pixels.
    void BodyQuad(CardView& card, Vec2 (&quad)[4]) {
        const Node& body = Part(card, "Cadre/Fond");
        const Rect r = body.Transform().LocalRect();
        // In order round the rectangle, as InsideConvex takes neighbours for edges.
        const Vec2 local[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 w = body.Transform().TransformPoint(local[i]);
            // The canvas counts y upwards and the output downwards. This mirrors the winding,
            // which InsideConvex allows.
            quad[i] = {w.x, 1920 - w.y};
        }
    }
    // A face with every effect, half-way through its sweeps.
    CardView& Loud() {
        CardView& card = Make();
        // Centred, so that its middle lies at 540, 960, where the tap test aims.
        Ui::At(card.GetNode(), {0.5f, 0.5f}, {0, 0}, {300, 420});
        const Variant all = Variant::Shiny | Variant::Foil | Variant::GoldFoil | Variant::Holo | Variant::HoloGold |
                            Variant::Iridescent | Variant::IridescentGold | Variant::Golden | Variant::Glitched;
        card.ShowFace(Def("x", Rarity::Epic), all, "");
        host.Run(0.7);
        return card;
    }
};

TEST_F(CardClipTest, NothingSpillsOutOfARotatedNarrowedCard) {
    CardView& card = Loud();
    // The narrow scale is that of a card partly flipped. Once rotated, the body is no upright
    // rectangle any more, so clipping to an upright box would let effects out at the corners.
    for (const Vec3 scale : {Vec3{1, 1, 1}, Vec3{0.35f, 1, 1}, Vec3{0.62f, 0.62f, 1}}) {
        for (const float angle : {0.0f, -25.0f, -12.5f, 60.0f}) {
            SCOPED_TRACE(::testing::Message() << "scale " << scale.x << " angle " << angle);
            card.GetNode().SetLocalScale(scale);
            card.GetNode().SetLocalRotation(angle);
            Vec2 quad[4];
            BodyQuad(card, quad);
            const std::vector<Vec2> vertices = BodyVertices(card);
            // An empty list would pass the loop below without checking anything.
            ASSERT_FALSE(vertices.empty());
            for (const Vec2 v : vertices) ASSERT_TRUE(InsideConvex(quad, v)) << v.x << ", " << v.y;
        }
    }
    // The check has teeth: without the body's mask the sweeps reach far outside.
    Part(card, "Cadre/Fond").Get<Mask>()->SetEnabled(false);
    Vec2 quad[4];
    BodyQuad(card, quad);
    int outside = 0;
    for (const Vec2 v : BodyVertices(card)) outside += !InsideConvex(quad, v);
    EXPECT_GT(outside, 0);
}

TEST_F(CardClipTest, AnEdgeOnCardDrawsNothingAndCatchesNoTap) {
    CardView& card = Loud();
    int taps = 0;
    Ui::Clickable(card.GetNode(), [&] { ++taps; });
    // A first tap shows that the handler works, so that the missing one later means something.
    Tap(card.GetNode(), 1);
    EXPECT_EQ(taps, 1);

    card.GetNode().SetLocalScale({0, 1, 1});
    DrawList list;
    DrawWalk walk;
    walk.BuildNode(card.GetNode(), list, 1920);
    EXPECT_TRUE(list.Vertices().empty());
    TapAt({540, 960}, 1);
    EXPECT_EQ(taps, 1);
    card.GetNode().SetLocalScale({1, 1, 1});
    TapAt({540, 960}, 1);
    EXPECT_EQ(taps, 2);
}

TEST_F(CardClipTest, OneCardDrawsABoundedList) {
    CardView& card = Loud();
    // 120 frames are 2 s, and the list is built anew for each, so the limit is checked through the
    // movement of the effects and not just for one pose.
    for (int frame = 0; frame < 120; ++frame) {
        host.Step(Dt);
        DrawList list;
        DrawWalk walk;
        walk.BuildNode(card.GetNode(), list, 1920);
        EXPECT_LE(list.Vertices().size(), 1200u);
    }
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
