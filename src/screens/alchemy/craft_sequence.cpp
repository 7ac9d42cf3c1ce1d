// The craft of the alchemy screen: the rules engine crafts and the session commits at once, then
// the craft is staged over the overlay: the sacrificed duplicates fall into the cauldron, the
// brew shakes and changes colour, a white flash uncovers the card, which pops in with its tag and
// waits for a tap; a glitched card then gets its spotlight, each completed series its popup, and
// the screen's list is rebuilt. The player changes only in the first step.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/game_session.h"
#include "cards/card_view.h"
#include "cards/glitch_spotlight.h"
#include "events/game_events.h"
#include "platform/scene/node.h"
#include "platform/system/hsv.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/alchemy/alchemy_screen.h"
#include "screens/alchemy/alchemy_texts.h"
#include "ui/popup.h"

namespace ZimbryCards::App {

using Platform::FontStyle;
using Platform::NextFrame;
using Platform::Node;
using Platform::NodeRef;
using Platform::TextAnchor;
using Platform::Vec2;
using Platform::WaitRealtime;

namespace {

constexpr Ui::Color Pot = Ui::Hex(0x5B3A8C);
constexpr Ui::Color FreshBrew = Ui::Hex(0x7CF29A);
constexpr Vec2 PotPlace{0, -360};

// What the routine shares with the callbacks that may outlive it (the backdrop's tap, the
// spotlight's close): never the routine's own frame.
struct CraftFlags {
    bool tapped = false;
    bool done = false;
};

void SetImageColor(const NodeRef& ref, Ui::Color colour) {
    if (Node* node = ref.Get())
        if (auto* image = node->Get<Platform::Image>()) image->SetColor(colour);
}

void BottomLine(Node& view, const std::string& text, int size, Ui::Color colour, FontStyle style, float offset,
                float height) {
    Platform::Text& label = Ui::Label(view, text, size, colour, TextAnchor::MiddleCenter, style);
    Ui::Band(label.GetNode(), false, offset, height, 40);
}

}  // namespace

Platform::Routine AlchemyScreen::CraftSequence(const Core::CardDefinition* card, Core::Recipe recipe) {
    // The craft. A recipe no longer allowed gives nothing: no commit, no view, no refill.
    int sacrificed = 0;
    for (const auto& [cardId, count] : recipe) sacrificed += std::max(0, count);
    std::vector<const Core::SeriesDefinition*> completed;
    const std::optional<Core::PulledCard> pulled = Game().Craft(Player(), card->Id(), recipe, completed);
    if (!pulled) co_return;
    const Core::PulledCard pull = *pulled;

    // Saved before anything is shown.
    Commit("fabrication");
    GameEvents::RaiseCardCrafted(*card);

    Node* overlay = _overlay.Get();
    if (!overlay) co_return;

    // The view: the backdrop is its only part that takes presses.
    const auto flags = std::make_shared<CraftFlags>();
    Node& view = Ui::Stretch(Ui::Node(CauldronViewName, *overlay));
    Ui::Img(view, nullptr, {0.03f, 0.03f, 0.07f, 0.95f}, true);
    view.Add<Popup::BackgroundTap>().Tapped = [flags] { flags->tapped = true; };
    const NodeRef screen = view.Ref();
    Node& pot = Ui::At(Ui::Box(view, "Marmite", Pot), {0.5f, 0.5f}, PotPlace, {420, 260});
    const NodeRef cauldron = pot.Ref();
    Node& brew = Ui::Band(Ui::Node("Potion", pot), true, 14, 60, 24);
    Ui::Img(brew, Ui::BoxSprite(), FreshBrew);
    const NodeRef brewImage = brew.Ref();

    // The ingredients fall; the sequence does not wait for each.
    const int n = std::min(sacrificed, MaxFallingIngredients);
    for (int i = 0; i < n; ++i) {
        const float x1 = Platform::Random::Range(-300.0f, 300.0f);
        const float x2 = Platform::Random::Range(-120.0f, 120.0f);
        StartRoutine(Drop(screen, {x1, 700}, {x2, -250}));
        co_await WaitRealtime(0.06);
    }
    co_await WaitRealtime(0.4);

    // The brew: a variant cycles the hues twice and shakes harder.
    const bool special = pull.Variant() != Core::Variant::Normal;
    const Ui::Color rarityColour = Ui::RarityColor(card->Rarity());
    const float amplitude = special ? 22.0f : 14.0f;
    const auto brewStep = [brewImage, cauldron, special, rarityColour, amplitude](float t) {
        if (special) {
            float whole = 0;
            SetImageColor(brewImage, Platform::HsvToRgb(std::modf(2 * t, &whole), 0.7f, 1));
        } else {
            SetImageColor(brewImage, Platform::Lerp(FreshBrew, rarityColour, std::clamp(t, 0.0f, 1.0f)));
        }
        const float r = Platform::Random::Range(-1.0f, 1.0f);
        if (Node* p = cauldron.Get()) p->Transform().SetAnchoredPosition({r * amplitude * t, PotPlace.y});
    };
    co_await Anim::Over(special ? 1.3f : 0.8f, brewStep);
    if (Node* p = cauldron.Get()) p->Transform().SetAnchoredPosition(PotPlace);

    // The flash uncovers the card.
    Node* shown = screen.Get();
    if (!shown) co_return;
    Node& flash = Ui::Stretch(Ui::Node("Éclair", *shown));
    Ui::Img(flash, nullptr, Ui::Color::White());
    const NodeRef flashRef = flash.Ref();
    CardView& cardView = CardView::Create(*shown, {420, 588});
    Ui::At(cardView.GetNode(), {0.5f, 0.5f}, {0, 160}, {420, 588});
    cardView.ShowFace(*card, pull.Variant(), AlchemyTexts::CraftTag(pull));
    const NodeRef cardRef = cardView.NodeHandle();
    flash.SetAsLastSibling();
    const auto flashStep = [flashRef](float t) { SetImageColor(flashRef, Ui::Color::White().Faded(1 - t)); };
    co_await Anim::Over(0.35f, flashStep);
    if (Node* f = flashRef.Get()) f->Destroy();

    // The pop.
    if (Node* c = cardRef.Get())
        co_await Anim::Scale(*c, {0.3f, 0.3f, 0.3f}, Platform::Vec3::One(), 0.4f, Anim::EaseOutBack);

    // The reveal, answered by the audio as for a pack's card.
    GameEvents::RaiseCardRevealed(pull);
    if (Node* v = screen.Get()) {
        BottomLine(*v, AlchemyTexts::CraftTitle(pull), 44, Ui::Accent(), FontStyle::Bold, 120, 80);
        BottomLine(*v, "Touche l'écran pour continuer", 30, Ui::InkDim(), FontStyle::Normal, 50, 50);
    }

    // Taps made before now are forgotten; a tap on the card counts like one on the backdrop.
    flags->tapped = false;
    while (!flags->tapped && screen.Get()) co_await NextFrame();

    if (Node* v = screen.Get()) v->Destroy();

    // A glitched card's spotlight; it raises the glitch event itself.
    if (Core::Variants::Has(pull.Variant(), Core::Variant::Glitched)) {
        if (Node* layer = _overlay.Get()) {
            flags->done = false;
            GlitchSpotlight::Show(*layer, *card, pull.Variant(), [flags] { flags->done = true; });
            // A spotlight that ends without closing (its layer rebuilt) does not hold the craft.
            const NodeRef spotlight = layer->Find(GlitchSpotlight::NodeName);
            while (!flags->done && spotlight.Get()) co_await NextFrame();
        }
    }

    // One popup per completed series, queued by the popup service in this order.
    for (const Core::SeriesDefinition* series : completed) {
        GameEvents::RaiseSeriesCompleted(*series);
        if (Node* layer = _overlay.Get())
            Popup::Show(*layer, "Série terminée !", AlchemyTexts::SeriesBody(*series), nullptr,
                        {Popup::Choice("Trop bien", nullptr, true)});
    }

    // New duplicate counts, points and tile alphas.
    Fill();
}

Platform::Routine AlchemyScreen::Drop(NodeRef parent, Vec2 from, Vec2 to) {
    Node* into = parent.Get();
    if (!into) co_return;
    const float side = Platform::Random::Range(26.0f, 40.0f);
    const float hue = Platform::Random::Range(0.0f, 1.0f);
    Node& bit = Ui::At(Ui::Node("Ingrédient", *into), {0.5f, 0.5f}, from, {side, side});
    Ui::Img(bit, nullptr, Platform::HsvToRgb(hue, 0.6f, 0.95f));
    const NodeRef ref = bit.Ref();
    // It accelerates as it falls, turning once.
    const auto fall = [ref, from, to](float t) {
        if (Node* b = ref.Get()) {
            b->Transform().SetAnchoredPosition({from.x + (to.x - from.x) * std::min(t * t, 1.0f),
                                                from.y + (to.y - from.y) * std::min(t * t, 1.0f)});
            b->SetLocalRotation(t * 360);
        }
    };
    co_await Anim::Over(0.45f, fall);
    if (Node* b = ref.Get()) b->Destroy();
}

}  // namespace ZimbryCards::App
