/*
 * Builds the announcement screen in one go, then hands it to a coroutine that animates it until a
 * tap closes it. Show creates the nodes and passes references to them in Parts; Sequence fades the
 * screen in, pops the card, loops once per frame and finally fades out, destroys the screen and
 * calls back. TapToClose carries the click from input handling to that loop. Since the nodes can
 * vanish during a wait, the coroutine looks the screen up again before going on with it.
 */
#include "cards/glitch_spotlight.h"

#include <array>
#include <cmath>

#include "cards/card_view.h"
#include "cards/variant_fx.h"
#include "events/game_events.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/system/random.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/palettes.h"
#include "ui/routine_host.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Variant;
using Core::Variants;
using Platform::FontStyle;
using Platform::Node;
using Platform::NodeRef;
using Platform::Random;
using Platform::TextAnchor;
using Color = Platform::Color;
using Vec2 = Platform::Vec2;

namespace {

constexpr Vec2 CardSize{560, 784};
constexpr float CardY = -20;
// Used in two forms that must agree: Show passes -TitleY as the band's offset from the top, while
// Sequence writes TitleY directly as the anchored position.
constexpr float TitleY = -120;

// The nodes the sequence drives, all under the screen node.
struct Parts {
    NodeRef screen;
    std::array<NodeRef, GlitchSpotlight::StaticBars> bars;
    NodeRef title;
    NodeRef ghost;
    NodeRef card;
    NodeRef hint;
};

std::string Sentence(bool ultimate) {
    return ultimate ? "La carte la plus rare qui existe : légendaire, shiny et glitchée."
                    : "Un défaut d'impression qui n'aurait jamais dû sortir de l'usine.";
}

Platform::Text& BandLabel(Node& screen, const char* name, std::string text, int size, Color colour, FontStyle style,
                          bool top, float offset, float height, float margin) {
    Platform::Text& label = Ui::Label(screen, std::move(text), size, colour, TextAnchor::MiddleCenter, style);
    label.GetNode().SetName(name);
    Ui::Band(label.GetNode(), top, offset, height, margin);
    return label;
}

// Does nothing once the node is gone, so an animation step may still call it after a rebuild.
void SetScale(const NodeRef& ref, float s) {
    if (Node* n = ref.Get()) n->SetLocalScale({s, s, s});
}

void SetPosition(const NodeRef& ref, Vec2 p) {
    if (Node* n = ref.Get()) n->Transform().SetAnchoredPosition(p);
}

// One bar of static, redrawn at random over a screen of height screenHeight.
void RedrawBar(Node& bar, float screenHeight) {
    // The bar is anchored across the bottom edge, so y counts up from there and a zero width delta
    // means full screen width. The sideways shift therefore leaves a gap of up to 60 units at one
    // end.
    const float x = Random::Range(-60.0f, 60.0f);
    const float y = Random::Range(0.0f, screenHeight);
    const float height = Random::Range(4.0f, 26.0f);
    const Color hue = Random::Value() < 0.5f ? VariantFx::Magenta : VariantFx::Cyan;
    const float alpha = Random::Range(0.0f, 0.35f);
    bar.Transform().SetAnchoredPosition({x, y});
    bar.Transform().SetSizeDelta({0, height});
    if (Platform::Graphic* g = bar.GetGraphic()) g->SetColor(hue.Faded(alpha));
}

// Parts and the callback are taken by value because the coroutine outlives the Show call that
// started it.
Platform::Routine Sequence(Parts parts, std::function<void()> onClosed) {
    Node* screen = parts.screen.Get();
    if (!screen) co_return;
    auto* group = screen->Get<Platform::CanvasGroup>();
    group->SetAlpha(0);
    const float screenHeight = screen->Transform().Size().y;
    co_await Anim::Fade(*group, 0, 1, 0.08f);

    SetScale(parts.card, 0.2f);
    // Named before the await: GCC 12 destroys a temporary there twice.
    const auto popIn = [card = parts.card](float t) {
        // Maps an eased 0 to scale 0.2, the value set just before, and an eased 1 to full size.
        SetScale(card, Anim::EaseOutBack(t) * 0.8f + 0.2f);
        // The shake fades as the pop advances: up to 14 units either way at the start, 7 at
        // halfway, none at the end.
        SetPosition(card, {(1 - t) * Random::Range(-14.0f, 14.0f), CardY});
    };
    co_await Anim::Over(0.45f, popIn);
    SetPosition(parts.card, {0, CardY});

    // Starts counting after the pop, so CloseDelay does not include the fade or the pop.
    float clock = 0;
    bool closable = false;
    while (true) {
        screen = parts.screen.Get();
        if (!screen) co_return;  // the canvas was rebuilt: nobody is waiting any more
        auto* tap = screen->Get<GlitchSpotlight::TapToClose>();
        clock += static_cast<float>(screen->GetScene().Clock().delta);
        // Runs once. A tap at 0.5 s is wiped here at about 1.2 s, and the hint appears in the same
        // pass, so only a later tap closes the screen.
        if (!closable && clock > GlitchSpotlight::CloseDelay) {
            closable = true;
            tap->Tapped = false;  // taps before the hint do not count
            if (Node* hint = parts.hint.Get())
                if (auto* text = dynamic_cast<Platform::Text*>(hint->GetGraphic()))
                    text->SetText(GlitchSpotlight::HintText);
        }
        // Each bar has about a 15% chance per frame, so roughly two of the 14 change at a time and
        // the others keep their last look.
        for (const NodeRef& ref : parts.bars)
            if (Random::Value() <= 0.15f)
                if (Node* bar = ref.Get()) RedrawBar(*bar, screenHeight);
        // About one frame in five jolts the title. The ghost moves the opposite way: with x = 10
        // the title is at 10 and the ghost at -4, and at rest the ghost sits 6 right and 6 below.
        const float x = Random::Value() < 0.2f ? Random::Range(-12.0f, 12.0f) : 0.0f;
        SetPosition(parts.title, {x, TitleY});
        SetPosition(parts.ghost, {6 - x, TitleY - 6});
        // Begins at exactly 1, so it follows the pop without a jump, then swings between 0.985 and
        // 1.015 about every 2.1 s.
        SetScale(parts.card, 1 + 0.015f * std::sin(3 * clock));

        co_await Platform::NextFrame();
        // The pointer from before the wait may be dangling, so it is fetched again before the tap
        // is read.
        screen = parts.screen.Get();
        if (!screen) co_return;
        if (closable && screen->Get<GlitchSpotlight::TapToClose>()->Tapped) break;
    }

    co_await Anim::Fade(*screen->Get<Platform::CanvasGroup>(), 1, 0, 0.2f);
    screen = parts.screen.Get();
    if (!screen) co_return;
    // Destroy comes before the callback, so onClosed can open something else without this screen
    // still in use. An empty callback is skipped.
    screen->Destroy();
    if (onClosed) onClosed();
}

}  // namespace

// All three conditions are required: a Legendary card that is only Shiny is not ultimate. The
// glitch flag itself is not tested.
bool GlitchSpotlight::IsUltimate(const Core::CardDefinition& card, Variant variant) {
    return card.Rarity() == Core::Rarity::Legendary && Variants::Has(variant, Variant::Shiny) &&
           Variants::Has(variant, Variant::IridescentGold);
}

std::string GlitchSpotlight::Title(const Core::CardDefinition& card, Variant variant) {
    return IsUltimate(card, variant) ? "CARTE ULTIME" : "ERREUR D'IMPRESSION";
}

std::string GlitchSpotlight::Description(const Core::CardDefinition& card, Variant variant) {
    return card.Name() + " · " + Ui::Describe(variant) + "\n" + Sentence(IsUltimate(card, variant));
}

void GlitchSpotlight::Show(Node& overlayParent, const Core::CardDefinition& card, Variant variant,
                           std::function<void()> onClosed) {
    Node& screen = Ui::Stretch(Ui::Node(NodeName, overlayParent));
    // A hit target over everything: it blocks the screens below and takes every tap.
    Ui::Img(screen, nullptr, {0.02f, 0.02f, 0.04f, 0.96f}, true);
    // Sequence uses this group and the tap component without a null check, so both must be added
    // before it starts.
    screen.Add<Platform::CanvasGroup>();
    screen.Add<TapToClose>();

    Parts parts;
    parts.screen = screen.Ref();
    for (NodeRef& ref : parts.bars) {
        Node& bar = Ui::Node("Parasite", screen);
        bar.Transform().SetAnchors({0, 0}, {1, 0});
        bar.Transform().SetPivot({0.5f, 0.5f});
        // With zero height and a clear colour, a bar stays invisible until the sequence first
        // redraws it.
        bar.Transform().SetSizeDelta({0, 0});
        Ui::Img(bar, nullptr, Color::Clear());
        ref = bar.Ref();
    }

    const std::string title = Title(card, variant);
    Platform::Text& label =
        BandLabel(screen, "Titre", title, 76, VariantFx::Magenta, FontStyle::Bold, true, -TitleY, 120, 30);
    Platform::Text& ghost =
        BandLabel(screen, "Titre fantôme", title, 76, VariantFx::Cyan, FontStyle::Bold, true, -TitleY, 120, 30);
    // Just behind the title.
    ghost.GetNode().SetSiblingIndex(label.GetNode().SiblingIndex());
    parts.title = label.GetNode().Ref();
    parts.ghost = ghost.GetNode().Ref();

    CardView& view = CardView::Create(screen, CardSize);
    Ui::At(view.GetNode(), {0.5f, 0.5f}, {0, CardY}, CardSize);
    // The empty tag makes the header show the card's number and gems.
    view.ShowFace(card, variant, "");
    parts.card = view.GetNode().Ref();

    // The screen is dark in both themes, so its texts take the dark theme's inks: the light theme's
    // brown ink would vanish on it.
    const Palette& ink = Palettes::Dark();
    BandLabel(screen, "Description", Description(card, variant), 38, ink.Ink, FontStyle::Normal, false, 190, 140, 60);
    // Created empty so that the sequence only has to fill in the text once closing is allowed.
    parts.hint = BandLabel(screen, "Consigne", "", 32, ink.InkDim, FontStyle::Normal, false, 90, 60, 0).GetNode().Ref();

    // Raised after the screen is complete and before the sequence is started, so handlers run
    // inside this call.
    GameEvents::RaiseGlitchRevealed(card, variant);
    // On the application object above the canvas: a rebuild takes the nodes, and the routine, finding
    // them gone, ends quietly.
    RunLasting(overlayParent, Sequence(parts, std::move(onClosed)), parts.screen);
}

}  // namespace ZimbryCards::App
