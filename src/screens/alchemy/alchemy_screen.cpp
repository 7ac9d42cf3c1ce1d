/*
 * Builds the alchemy screen, slides it in and out, and turns duplicates into energy. Open wires
 * the session and overlay, Build lays out the fixed parts, and Fill destroys and rebuilds the
 * scrolled list from the player's current state. Button presses come back through Guarded, which
 * looks the screen up again at the press. Recycling runs from AskRecycle through the popup's
 * confirmation to RecycleAll, which saves, announces, shows a message and refills. Nodes kept
 * between calls are held as refs and resolved at each use, because they may be gone by then.
 */
#include "screens/alchemy/alchemy_screen.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "cards/card_view.h"
#include "core/base/format.h"
#include "core/base/text.h"
#include "events/game_events.h"
#include "platform/input/button.h"
#include "platform/layout/grid_layout_group.h"
#include "platform/layout/layout_element_component.h"
#include "platform/scene/node.h"
#include "platform/system/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/alchemy/alchemy_texts.h"
#include "ui/popup.h"
#include "ui/screen_parts.h"

namespace ZimbryCards::App {

using Core::Format;
using Core::Rarity;
using Platform::FontStyle;
using Platform::TextAnchor;

namespace {

// The screen's root starts this far to the right and leaves to it.
constexpr float SlideDistance = 1100;
constexpr float SlideSeconds = 0.2f;

float EaseIn(float t) { return t * t; }

}  // namespace

// --- Opening and closing ---

AlchemyScreen& AlchemyScreen::Open(Node& column, Node& overlay, GameSession& session) {
    Node& root = Ui::Stretch(Ui::Node(NodeName, column));
    // The home screen below receives no press while the screen is up.
    Ui::Img(root, nullptr, Ui::Background(), true);
    AlchemyScreen& screen = root.Add<AlchemyScreen>();
    // Must be set before Build: its Fill already reads the game and the player through the
    // session.
    screen._session = &session;
    screen._overlay = overlay.Ref();
    // Added before Slide starts, since Slide looks the group up to set the fade and the
    // interactivity; without it the screen would move but not fade.
    root.Add<Platform::CanvasGroup>();
    screen.Build();
    screen.StartRoutine(screen.Slide(SlideDistance, 0, Anim::EaseOut, false));
    return screen;
}

// The counter is static and shared by the screens. It goes up here and down in OnDestroy, so
// IsOpen stays true during the exit slide, while the node still exists.
void AlchemyScreen::OnCreate() { ++_openCount; }

// A reset while a screen lived must not leave the counter below zero.
void AlchemyScreen::OnDestroy() { _openCount = std::max(0, _openCount - 1); }

// Returns at once; the routine destroys the node when the slide ends, so the screen is still alive
// right after this call.
void AlchemyScreen::Close() { StartRoutine(Slide(0, SlideDistance, EaseIn, true)); }

Core::ZimbryGame& AlchemyScreen::Game() const { return _session->Game(); }
Core::PlayerState& AlchemyScreen::Player() const { return _session->Player(); }

void AlchemyScreen::Build() {
    Node& root = GetNode();
    ScreenParts::TopBar(root, "Alchimie", Guarded([](AlchemyScreen& s) { s.Close(); }));

    // The label stays in place for the screen's whole life and is empty when there is no message;
    // Toast and ToastRoutine change only its text.
    Platform::Text& toast = Ui::Label(root, "", 36, Ui::Accent(), TextAnchor::MiddleCenter, FontStyle::Bold);
    toast.GetNode().SetName("Message");
    Ui::Band(toast.GetNode(), true, 130, 60, 40);
    _toast = toast.NodeHandle();

    _list = ScreenParts::ScrollList(root, 190, 0).Ref();
    Fill();
}

Platform::Routine AlchemyScreen::Slide(float from, float to, Anim::Ease ease, bool destroyAfter) {
    // On the way out the group is made non-interactive before the first step, so the buttons take
    // no further presses while the screen leaves.
    if (auto* group = Get<Platform::CanvasGroup>()) group->SetInteractable(!destroyAfter);
    // Named, not a temporary of the co_await (GCC 12 destroys those twice).
    const auto step = [this, from, to, ease, destroyAfter](float t) {
        // The eased value is clamped, so the root stays between from and to. Closing at t = 0.5,
        // EaseIn gives 0.25 and x is 275, while the alpha, which follows t without easing, is 0.5.
        const float x = from + (to - from) * std::clamp(ease(t), 0.0f, 1.0f);
        GetNode().Transform().SetAnchoredPosition({x, 0});
        if (auto* group = Get<Platform::CanvasGroup>()) group->SetAlpha(destroyAfter ? 1 - t : t);
    };
    co_await Anim::Over(SlideSeconds, step);
    if (destroyAfter) GetNode().Destroy();
}

// --- The list ---

void AlchemyScreen::Fill() {
    Node* list = _list.Get();
    if (!list) return;
    // Iterates over a copy, so the loop stays valid whatever Destroy does to the list's own
    // children.
    const std::vector<Node*> old = list->Children();
    for (Node* child : old) child->Destroy();
    FillRecycling(*list);
    FillCrafting(*list);
}

void AlchemyScreen::FillRecycling(Node& list) {
    ScreenParts::Section(list, "Recyclage");
    int count = 0;
    // The total over the rarities decides the section's shape: at zero a hint replaces the rows
    // and the button. Otherwise rarities without a duplicate simply get no row.
    for (Rarity rarity : Core::AllRarities) count += Game().RecyclableDuplicates(Player(), rarity);
    if (count == 0) {
        ScreenParts::Hint(list, "Aucun doublon à recycler pour l'instant.");
        return;
    }
    const Core::GameConfig& config = Game().Config();
    for (Rarity rarity : Core::AllRarities)
        if (const int c = Game().RecyclableDuplicates(Player(), rarity); c > 0)
            RecycleRow(list, rarity, c, AlchemyTexts::ValueOr(config.RecycleEnergy, rarity));

    // The total comes from the rules engine, not from adding up the rows. The button captures
    // count and energy by value, so the question quotes the figures of this fill; the list must be
    // refilled after a change to keep them true.
    const int energy = Game().RecycleAllValue(Player());
    WideButton(list, Format("Tout recycler · +{0} énergie", energy), Ui::Accent(), Ui::Outline(),
               Guarded([count, energy](AlchemyScreen& s) { s.AskRecycle(count, energy); }));
    ScreenParts::Hint(list,
                      "Seuls les doublons normaux se recyclent : une variante n'est jamais détruite. Garde des "
                      "doublons si tu veux fabriquer des cartes à l'alchimie.");
}

void AlchemyScreen::RecycleRow(Node& list, Rarity rarity, int count, int value) {
    Node& row = Ui::Node(Ui::RarityName(rarity), list);
    // The list's layout reads the row's height from this element. The label below is inset by 70
    // to leave room for the rarity disc.
    row.Add<Platform::LayoutElement>().SetPreferredHeight(80);
    Node& disc = Ui::At(Ui::Node("Rareté", row), {0, 0.5f}, {30, 0}, {36, 36});
    Ui::Img(disc, Ui::CircleSprite(), Ui::RarityColor(rarity));
    Platform::Text& label = Ui::Label(row, AlchemyTexts::RecycleRow(rarity, count, value), 34, Ui::Ink(),
                                      TextAnchor::MiddleLeft, FontStyle::Normal);
    Ui::Stretch(label.GetNode(), 70, 0, 20, 0);
}

void AlchemyScreen::WideButton(Node& list, const std::string& label, Ui::Color fill, Ui::Color ink,
                               Ui::Action onClick) {
    Platform::Button& button = Ui::TextButton(list, label, fill, std::move(onClick), 40, ink);
    button.GetNode().Add<Platform::LayoutElement>().SetPreferredHeight(120);
}

void AlchemyScreen::FillCrafting(Node& list) {
    ScreenParts::Section(list, "Alchimie");
    ScreenParts::Hint(list,
                      "Sacrifie des doublons de n'importe quelle famille pour fabriquer la carte de ton choix, même "
                      "une que tu as déjà. Chaque carte ajoutée augmente ses chances de sortir en variante, les "
                      "légendaires bien plus que les communes.");

    const Core::GameConfig& config = Game().Config();
    // What the player could spend if every recyclable duplicate were sacrificed: 3 copies worth 1
    // point and 2 copies worth 2 make 7. A rarity missing from the points table adds 0.
    int points = 0;
    for (Rarity rarity : Core::AllRarities)
        points += Game().RecyclableDuplicates(Player(), rarity) * AlchemyTexts::ValueOr(config.AlchemyPoints, rarity);
    ScreenParts::Line(list, AlchemyTexts::DuplicatesWorth(points), 34, Ui::Ink(), FontStyle::Normal);
    ScreenParts::Hint(list, AlchemyTexts::CostHint(config));

    const Core::CardCatalog& catalog = Game().Catalog();
    const Core::Collection& collection = Player().Collection();
    for (const std::string& family : catalog.Families()) {
        ScreenParts::Section(list, family);
        Node& grid = Ui::Node(family, list);
        auto& layout = grid.Add<Platform::GridLayoutGroup>();
        layout.SetColumnCount(Columns);
        layout.SetCellSize(TileSize);
        layout.SetSpacing({20, 20});
        layout.SetChildAlignment(TextAnchor::UpperCenter);
        // The tap action captures the card's pointer, not a copy, so the catalog's definitions
        // must outlive the tiles.
        for (const Core::CardDefinition* card : catalog.ByFamily(family)) {
            const int cost = Game().CraftCost(card->Id());
            CardView& tile = CardView::Create(grid, TileSize);
            if (collection.Owns(card->Id()))
                tile.ShowFace(*card, Core::Variant::Normal, Format("{0} pts", cost));
            else
                tile.ShowLocked("???", Format("{0} · {1} pts", Ui::RarityName(card->Rarity()), cost), card);
            // Dimming is only a hint, as the tile is made clickable either way. With 7 points a
            // card costing 7 keeps full alpha and one costing 10 drops to 0.4.
            tile.GetNode().Add<Platform::CanvasGroup>().SetAlpha(points < cost ? 0.4f : 1.0f);
            Ui::Clickable(tile.GetNode(), Guarded([card](AlchemyScreen& s) { s.OpenWorkshop(*card); }));
        }
    }
}

// --- Recycling ---

void AlchemyScreen::AskRecycle(int count, int energy) {
    // Without an overlay there is nowhere to ask, so nothing is recycled. The two figures serve
    // the text alone; RecycleAll takes its own result from the session.
    Node* overlay = _overlay.Get();
    if (!overlay) return;
    Popup::Show(*overlay, "Tout recycler ?",
                Format("{0} doublon{1} contre {2} énergie.\nIls ne pourront plus servir à l'alchimie.", count,
                       AlchemyTexts::Plural(count), energy),
                nullptr,
                {Popup::Choice("Recycler", Guarded([](AlchemyScreen& s) { s.RecycleAll(); }), true),
                 Popup::Choice("Annuler", nullptr, false, true)});
}

void AlchemyScreen::RecycleAll() {
    // The player changes here, before the save, and the list is refilled last so that it shows the
    // new counts.
    const auto [cards, energy] = _session->RecycleAllDuplicates();
    Commit("recyclage");
    // A recycling that gave no energy raises no event, but the message line still reports it.
    if (energy >= 1) GameEvents::RaiseEnergyGained(energy);
    Toast(AlchemyTexts::Recycled(cards, energy));
    Fill();
}

// A save that fails is logged; the game goes on with the player in memory and the next commit
// writes it.
void AlchemyScreen::Commit(const char* what) {
    try {
        // Only exceptions derived from std::exception are logged and swallowed; another type would
        // reach the caller and skip its remaining steps.
        _session->Commit();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Sauvegarde impossible (") + what + ") : " + e.what());
    }
}

// --- The message line ---

void AlchemyScreen::Toast(const std::string& text) {
    if (Node* node = _toast.Get())
        if (auto* label = node->Get<Platform::Text>()) label->SetText(text);
    // The previous message's timer has to stop first. With one message at 0 s and another at 2 s,
    // the old timer would blank the second at 2.5 s, after half a second.
    if (_toastRoutine) StopRoutine(_toastRoutine);
    _toastRoutine = StartRoutine(ToastRoutine());
}

Platform::Routine AlchemyScreen::ToastRoutine() {
    co_await Platform::WaitRealtime(ToastSeconds);
    // The label is looked up again after the wait, since its node may have been destroyed
    // meanwhile.
    if (Node* node = _toast.Get())
        if (auto* label = node->Get<Platform::Text>()) label->SetText("");
}

}  // namespace ZimbryCards::App
