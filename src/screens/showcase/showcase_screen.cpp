/*
 * Shows the player's pinned cards on a shelf, or asks for a place to pin one look when a picking
 * look is given. Create adds the component, builds the fixed nodes, subscribes to the session's
 * changes and starts the fade-in, in that order. Fill then redraws the scroll list from the
 * player's showcase, and Select sets the frames and the selected-card panel on top of it. Taps
 * change the player through the game object and commit through the session, whose Changed signal
 * leads back to Fill; LateUpdate catches differences that came without that signal. Nodes are held
 * as references and looked up again at each use, since they can be gone by then.
 */
#include "screens/showcase/showcase_screen.h"

#include <cmath>
#include <exception>
#include <utility>

#include "app/safe_area.h"
#include "cards/card_view.h"
#include "core/base/format.h"
#include "core/base/text.h"
#include "platform/input/button.h"
#include "platform/layout/layout_element_component.h"
#include "platform/scene/node.h"
#include "platform/system/log.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/collection/collection_screen.h"
#include "screens/showcase/badge_board.h"
#include "screens/showcase/shelf_geometry.h"
#include "ui/anim.h"
#include "ui/palettes.h"
#include "ui/screen_parts.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::CardLook;
using Core::Variant;
using Platform::FontStyle;
using Platform::NodeRef;
using Platform::Routine;
using Platform::TextAnchor;
using Node = Platform::Node;

namespace {

// Dark digits on the gold rank badge of the first place.
constexpr Platform::Color GoldInk = Ui::Hex(0x3A2A1C);

// Walks a copy of the child list, so that destroying a child cannot disturb the list under
// iteration.
void DestroyChildren(Node& node) {
    for (Node* child : std::vector<Node*>(node.Children())) child->Destroy();
}

// Null both when the node is gone and when it carries no group, so callers need a single check.
Platform::CanvasGroup* GroupOn(const NodeRef& ref) {
    Node* node = ref.Get();
    return node ? node->Get<Platform::CanvasGroup>() : nullptr;
}

}  // namespace

// --- Opening and closing ---

ShowcaseScreen& ShowcaseScreen::Open(Node& column, Node& overlay, GameSession& session) {
    // The column is passed twice: as the parent of this screen and as the place where the registry
    // and sheets opened from it are created.
    return Create(column, column, overlay, session, std::nullopt, nullptr);
}

ShowcaseScreen& ShowcaseScreen::OpenPicker(Node& overlay, GameSession& session, const CardLook& look,
                                           Callback picked) {
    return Create(overlay, overlay, overlay, session, look, std::move(picked));
}

// Build runs once the component and its group are on the root, because it reads the node through
// the component. The subscription follows Build, so a change cannot ask for a redraw of nodes that
// do not exist yet.
ShowcaseScreen& ShowcaseScreen::Create(Node& parent, Node& column, Node& overlay, GameSession& session,
                                       std::optional<CardLook> picking, Callback picked) {
    Node& root = Ui::Stretch(Ui::Node(NodeName, parent));
    // The overlay covers the whole screen: the picker keeps its title and buttons clear of a
    // notch, as the column does for the shelf.
    if (picking) root.Add<SafeArea>();
    // The screen swallows the taps meant for the screen below it.
    Ui::Img(root, nullptr, Ui::Background(), true);
    Platform::Image& motif =
        Ui::Img(Ui::Stretch(Ui::Node("Motif", root)), Ui::PatternSprite(), Palettes::Current().Pattern, false);
    motif.SetType(Platform::ImageType::Tiled);

    auto& screen = root.Add<ShowcaseScreen>(session, column, overlay, std::move(picking), std::move(picked));
    auto& group = root.Add<Platform::CanvasGroup>();
    screen.Build();
    // The handler captures a node reference rather than the screen itself. If the root is gone
    // when the session calls, the lookup gives null and nothing is redrawn.
    screen._subscription = session.SubscribeChanged([ref = root.Ref()] {
        if (Node* node = ref.Get())
            if (auto* s = node->Get<ShowcaseScreen>()) s->Fill();
    });
    screen._fadeIn = screen.StartRoutine(Anim::Fade(group, 0, 1, FadeInDuration));
    return screen;
}

ShowcaseScreen::ShowcaseScreen(GameSession& session, Node& column, Node& overlay, std::optional<CardLook> picking,
                               Callback picked)
    : _session(session), _column(column.Ref()), _overlay(overlay.Ref()), _picking(std::move(picking)),
      _picked(std::move(picked)) {}

// The flag goes with the counter: it records that this screen owes one decrement, which Uncount
// pays.
void ShowcaseScreen::OnCreate() {
    _root = GetNode().Ref();
    _counted = true;
    ++_openCount;
}

// Covers a screen destroyed without Close, for instance along with its parent. After a normal
// close both calls find their work done and return at once.
void ShowcaseScreen::OnDestroy() {
    Unsubscribe();
    Uncount();
}

void ShowcaseScreen::Uncount() {
    if (!_counted) return;
    _counted = false;
    --_openCount;
}

// Resetting the optional makes a second call harmless. The picker needs that: it unsubscribes on
// the pin, and CloseRoutine and OnDestroy call this again.
void ShowcaseScreen::Unsubscribe() {
    if (!_subscription) return;
    _session.UnsubscribeChanged(*_subscription);
    _subscription.reset();
}

Platform::CanvasGroup* ShowcaseScreen::Group() const { return GroupOn(_root); }

Platform::CanvasGroup* ShowcaseScreen::Chrome() const { return GroupOn(_chrome); }

// The flag makes a second call do nothing, so a double tap on the back button cannot start two
// closing routines. It is set before the routine starts, and LateUpdate and the picker's taps read
// it from then on.
void ShowcaseScreen::Close() {
    if (_closing) return;
    _closing = true;
    // The fade-out starts from full: an unfinished fade-in would fight it.
    StopRoutine(_fadeIn);
    StartRoutine(CloseRoutine());
}

// The screen still counts as open during the fade and leaves the counter just before its node is
// destroyed. Destroying the node comes last, as nothing may touch the screen after it. Without a
// group the fade is skipped and the rest still runs.
Routine ShowcaseScreen::CloseRoutine() {
    if (Platform::CanvasGroup* group = Group()) {
        group->SetInteractable(false);
        co_await Anim::Fade(*group, 1, 0, CloseDuration);
    }
    Unsubscribe();
    Uncount();
    GetNode().Destroy();
}

// --- Building ---

void ShowcaseScreen::Build() {
    Node& root = GetNode();
    const bool picker = Picking();
    // The picker reserves 190 units at the bottom instead of 0, because its cancel button sits
    // there.
    _list = ScreenParts::ScrollList(root, 150, picker ? 190 : 0).Ref();

    // The title and the top buttons share this node's group, so one fade handles them together.
    // The list, the cancel button and the selected-card panel hang from the root and are not
    // affected by it.
    Node& chrome = Ui::Stretch(Ui::Node(ChromeName, root));
    chrome.Add<Platform::CanvasGroup>();
    _chrome = chrome.Ref();
    Platform::Text& title = Ui::Label(chrome, picker ? "Choisis sa place" : "Ma vitrine", 60, Ui::Accent(),
                                      TextAnchor::MiddleCenter, FontStyle::Bold);
    title.GetNode().SetName("Titre");
    Ui::Band(title.GetNode(), true, 22, 100, 280);

    if (picker) {
        Platform::Button& cancel = Ui::TextButton(root, "Annuler", Ui::PanelLight(), [this] { Close(); }, 40);
        Ui::Band(cancel.GetNode(), false, 50, 110, 200);
    } else {
        Button(chrome, "< Retour", {0, 1}, {150, -72}, 240, [this] { Close(); });
        Button(chrome, "Masquer", {1, 1}, {-115, -72}, 190, [this] { SetChromeVisible(false); });
    }

    // A transparent image that still receives taps covers the screen while the chrome is hidden.
    // It starts inactive, and SetChromeVisible keeps its state opposite to the chrome's.
    Node& wake = Ui::Stretch(Ui::Node(WakeName, root));
    Ui::Img(wake, nullptr, Platform::Color::Clear(), true);
    Ui::Clickable(wake, [this] { SetChromeVisible(true); });
    wake.SetActive(false);
    _wakeCatcher = wake.Ref();

    // Fill comes last: it writes into the list, and its closing Select works on the panel and hint
    // that BuildActions stores.
    BuildActions(root);
    Fill();
}

Platform::Button& ShowcaseScreen::Button(Node& parent, const std::string& label, Vec2 anchor, Vec2 position,
                                         float width, std::function<void()> action) {
    Platform::Button& button = Ui::TextButton(parent, label, Ui::PanelLight(), std::move(action), 34);
    Ui::At(button.GetNode(), anchor, position, {width, 96});
    return button;
}

// Builds the panel once and leaves it hidden. Select shows it and writes the hint, so a redraw of
// the list does not rebuild it.
void ShowcaseScreen::BuildActions(Node& root) {
    Node& panel = Ui::Box(root, ActionsName, Ui::Panel(), std::nullopt, true);
    Ui::Band(panel, false, 24, 250, 24);

    Platform::Text& hint = Ui::Label(panel, "", 30, Ui::InkDim(), TextAnchor::MiddleCenter, FontStyle::Normal);
    hint.GetNode().SetName("Indication");
    Ui::Band(hint.GetNode(), true, 20, 80, 30);
    _actionsHint = hint.GetNode().Ref();

    Node& buttons = Ui::Band(Ui::Node("Boutons", panel), false, 30, 110, 30);
    struct Action {
        const char* label;
        Platform::Color fill;
        std::optional<Platform::Color> ink;
        std::function<void()> run;
    };
    // The order here is the order on screen, from left to right. The widths below follow from the
    // number of entries, so another action only needs a row in this table.
    const Action actions[] = {
        {"Voir la fiche", Ui::Accent(), Palettes::Current().AccentInk, [this] { OpenSelectedCard(); }},
        {"Retirer", Ui::PanelLight(), std::nullopt, [this] { RemoveSelected(); }},
        {"Annuler", Ui::PanelLight(), std::nullopt, [this] { Select(std::nullopt); }},
    };
    constexpr int count = static_cast<int>(std::size(actions));
    for (int i = 0; i < count; ++i) {
        const Action& a = actions[i];
        Node& node = Ui::TextButton(buttons, a.label, a.fill, a.run, 34, a.ink).GetNode();
        // Each button takes an equal share of the width. With three actions the middle one spans
        // 1/3 to 2/3; the cast to float comes before the division, which would otherwise give 0
        // for each left edge.
        ScreenParts::Anchored(node, static_cast<float>(i) / count, 0, static_cast<float>(i + 1) / count, 1);
        // Inner edges are pulled in by 10, leaving 20 units between neighbours, while the outer
        // edges stay flush with the row.
        node.Transform().SetOffsetMin({i == 0 ? 0.0f : 10.0f, 0});
        node.Transform().SetOffsetMax({i == count - 1 ? 0.0f : -10.0f, 0});
    }
    panel.SetActive(false);
    _actions = panel.Ref();
}

// Rebuilds from nothing each time, so it may be called whenever the data may have changed. The
// stored cards and frames refer to the destroyed children and are dropped with them before
// BuildSlot records the new ones.
void ShowcaseScreen::Fill() {
    Node* list = _list.Get();
    if (!list) return;
    DestroyChildren(*list);
    _cards.clear();
    _highlights.clear();
    // This copy is what LateUpdate compares against. Without it the difference would persist and
    // the list would be rebuilt on each frame.
    _drawn = _session.Player().Showcase();

    BuildShelf(*list);
    if (_picking) {
        ScreenParts::Hint(*list, "« " + LookName(*_picking) + " » : touche une place. Une place occupée est remplacée.");
        return;
    }
    ScreenParts::Hint(*list, "Touche une carte, puis une autre place pour les échanger.");
    BadgeBoard::BuildBadges(*list, _session.Game(), _session.Player());
    // The new frames are inactive, so the selection has to be applied again. It is dropped when
    // the place no longer holds a card that can be shown, for example after a removal made
    // elsewhere.
    Select(_selected && PinnedLook(*_selected) ? _selected : std::nullopt);
}

void ShowcaseScreen::BuildShelf(Node& list) {
    using G = ShelfGeometry;
    const Palette& palette = Palettes::Current();
    Node& shelf = Ui::Node(ShelfName, list);
    shelf.Add<Platform::LayoutElement>().SetPreferredHeight(G::Height());

    // The wall reaches the list's edges, beyond the content's side padding.
    Ui::Img(Ui::Stretch(Ui::Node("Mur", shelf), -40, 0, -40, 0), nullptr, palette.Wall, false);
    // The glow is centred on place 0, the first place.
    Node& halo = Ui::At(Ui::Node("Halo", shelf), {0.5f, 1}, G::Centre(0), G::HaloSize());
    Ui::Img(halo, Ui::CircleSprite(), {Ui::Gold.r, Ui::Gold.g, Ui::Gold.b, 0.28f}, false);

    // A row gives its first place and a count: first 1 with count 2 would yield places 1 and 2.
    // Places count from 0 throughout the code, and 1 is added only for display.
    for (size_t j = 0; j < G::Rows.size(); ++j) {
        const int row = static_cast<int>(j);
        Ui::Band(Ui::Box(shelf, "Planche", palette.Shelf), true, G::PlankTop(row), G::PlankHeight, 0);
        for (int k = 0; k < G::Rows[j].count; ++k) {
            const int place = G::Rows[j].first + k;
            BuildSlot(shelf, place, G::Centre(place), G::CardSize(place));
        }
    }
    Ui::At(Ui::Box(shelf, "Socle", Ui::Accent()), {0.5f, 1}, G::PedestalCentre(), G::PedestalSize());
}

// The frame is a separate box, 30 units larger than the card in both directions, so that an edge
// of it shows around the card. It is created before the slot and stays inactive until Select turns
// it on.
void ShowcaseScreen::BuildSlot(Node& shelf, int place, Vec2 centre, Vec2 size) {
    Node& highlight = Ui::At(Ui::Box(shelf, "Sélection", Ui::Accent()), {0.5f, 1}, centre, size + Vec2{30, 30});
    highlight.SetActive(false);
    _highlights[place] = highlight.Ref();

    Node& slot = Ui::At(Ui::Node(Core::Format("Place {0}", place + 1), shelf), {0.5f, 1}, centre, size);
    CardView& view = CardView::Create(slot, size);
    Ui::Stretch(view.GetNode());
    // The catalog lookup is dereferenced without a check because PinnedLook returns a look only
    // when that same lookup succeeds. Loosening PinnedLook would make this line unsound.
    if (const std::optional<CardLook> look = PinnedLook(place))
        view.ShowFace(*_session.Game().Catalog().TryGet(look->CardId()), look->Variant(), "");
    else
        view.ShowEmpty("+");
    Ui::Clickable(view.GetNode(), [this, place] { OnSlotTapped(place); });
    // LateUpdate moves the view inside its slot, so the rank badge, a child of the slot, stays
    // still while the card bobs.
    _cards.push_back({view.GetNode().Ref(), place});

    const bool first = place == 0;
    Node& rank = Ui::At(Ui::Box(slot, "Rang", first ? Ui::Gold : Ui::Panel()), {1, 1}, {-6, -6}, {76, 76});
    // Bold labels are set in the title font.
    Ui::Label(rank, std::to_string(place + 1), 48, first ? GoldInk : Ui::Ink(), TextAnchor::MiddleCenter,
              FontStyle::Bold);
}

// --- Taps ---

std::optional<CardLook> ShowcaseScreen::PinnedLook(int place) const {
    const auto& showcase = _session.Player().Showcase();
    const auto it = showcase.find(place);
    if (it == showcase.end() || !_session.Game().Catalog().TryGet(it->second.CardId())) return std::nullopt;
    return it->second;
}

// Nothing is drawn here on success, since the Changed handler does it. Callers clear the selection
// first, so either redraw finds none.
void ShowcaseScreen::CommitOrRedraw() {
    try {
        _session.Commit();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Vitrine non enregistrée : ") + e.what());
        Fill();
    }
}

// The order of the cases matters. The picker is handled first and returns; then come the selected
// place itself, a second place, an empty place and finally a plain selection. An empty place
// therefore opens the registry only when nothing is selected, and otherwise receives the card.
void ShowcaseScreen::OnSlotTapped(int place) {
    Core::ZimbryGame& game = _session.Game();
    Core::PlayerState& player = _session.Player();
    if (_picking) {
        // Taps can still arrive during the fade-out; one look is to be pinned once.
        if (_closing) return;
        // A refused place (beyond the configured places) pins nothing: the picker stays.
        if (!game.PinToShowcase(player, place, _picking->CardId(), _picking->Variant())) {
            Platform::Log::Warning(Core::Format("Place {0} refusée pour « {1} »", place + 1, LookName(*_picking)));
            return;
        }
        // Done before the commit, so that the change it raises does not rebuild a list that is
        // about to fade out.
        Unsubscribe();
        // A save that fails keeps the pin in memory; the picker closes all the same and the
        // sheet shows the player as it is.
        try {
            _session.Commit();
        } catch (const std::exception& e) {
            Platform::Log::Error(std::string("Vitrine non enregistrée : ") + e.what());
        }
        Close();
        if (_picked) {
            // The call runs on a local copy, which stays alive even if the screen and its member
            // go away during the callback.
            const Callback picked = _picked;
            picked();
        }
        return;
    }
    // An empty selection compares unequal to any place, so no separate check is needed.
    if (_selected == place) {
        Select(std::nullopt);
        return;
    }
    if (_selected) {
        // With place 0 selected and place 3 tapped, this swaps 0 and 3. A refusal leaves the
        // selection as it was, so another place can be tried.
        if (!game.SwapShowcaseSlots(player, *_selected, place)) {
            Platform::Log::Warning(Core::Format("Échange refusé entre les places {0} et {1}", *_selected + 1, place + 1));
            return;
        }
        _selected.reset();
        CommitOrRedraw();
        return;
    }
    if (!PinnedLook(place)) {
        Node* column = _column.Get();
        Node* overlay = _overlay.Get();
        if (column && overlay) CollectionScreen::Open(*column, *overlay, _session);
        return;
    }
    Select(place);
}

// The one spot that keeps the frames, the panel and the stored selection in step. With no place,
// the comparison fails for each frame and the panel is hidden.
void ShowcaseScreen::Select(std::optional<int> place) {
    _selected = place;
    for (const auto& [p, ref] : _highlights)
        if (Node* node = ref.Get()) node->SetActive(place == p);
    if (Node* actions = _actions.Get()) actions->SetActive(place.has_value());
    if (!place) return;
    if (const std::optional<CardLook> look = PinnedLook(*place))
        if (Node* hint = _actionsHint.Get())
            hint->Get<Platform::Text>()->SetText(Core::Format("N°{0} · {1} — touche une autre place pour l'échanger",
                                                              *place + 1, LookName(*look)));
}

void ShowcaseScreen::OpenSelectedCard() {
    if (!_selected) return;
    const std::optional<CardLook> look = PinnedLook(*_selected);
    if (!look) return;
    // The look was copied above because this call clears the selection it was read from.
    Select(std::nullopt);
    Node* column = _column.Get();
    Node* overlay = _overlay.Get();
    if (!column || !overlay) return;
    CollectionScreen::OpenCard(*column, *overlay, _session, look->CardId(), look->Variant(), [] {});
}

void ShowcaseScreen::RemoveSelected() {
    if (!_selected) return;
    // The place is copied before the reset, as the game call still needs it.
    const int place = *_selected;
    _selected.reset();
    _session.Game().ClearShowcaseSlot(_session.Player(), place);
    CommitOrRedraw();
}

// Falls back to the card's id when the catalog does not know the card, so messages still name
// something.
std::string ShowcaseScreen::LookName(const CardLook& look) const {
    const Core::CardDefinition* card = _session.Game().Catalog().TryGet(look.CardId());
    std::string name = card ? card->Name() : look.CardId();
    if (look.Variant() != Variant::Normal) name += " (" + Core::ToLowerInvariant(Ui::Describe(look.Variant())) + ")";
    return name;
}

// --- Chrome and motion ---

void ShowcaseScreen::SetChromeVisible(bool visible) {
    // Only the chrome's own fade: the screen's fade-in goes on.
    StopRoutine(_chromeFade);
    Platform::CanvasGroup* chrome = Chrome();
    if (!chrome) return;
    _chromeVisible = visible;
    // Starts from the current alpha, so a reversal halfway does not jump: a hide stopped at 0.5
    // fades back from 0.5 to 1.
    _chromeFade = StartRoutine(Anim::Fade(*chrome, chrome->Alpha(), visible ? 1.0f : 0.0f, ChromeFadeDuration));
    // Input switches at once, without waiting for the fade, so buttons that are fading out no
    // longer take taps.
    chrome->SetBlocksRaycasts(visible);
    chrome->SetInteractable(visible);
    if (Node* wake = _wakeCatcher.Get()) wake->SetActive(!visible);
    // The selected-card panel lies outside the chrome group, so it is put away by clearing the
    // selection.
    if (!visible) Select(std::nullopt);
}

void ShowcaseScreen::LateUpdate() {
    // A change of the shelf that raised no Changed (its save failed) is drawn all the same.
    if (!_closing && _drawn != _session.Player().Showcase()) Fill();

    _time += static_cast<float>(Platform::Time::FrameDelta());
    for (const PlacedCard& card : _cards) {
        Node* node = card.view.Get();
        if (!node) continue;
        // The height swings between -6 and 6 units, one cycle taking about 4.8 seconds (2π / 1.3).
        // Neighbouring places are 1.1 radians apart, so the cards do not move in unison.
        const float y = BobHeight * std::sin(BobSpeed * _time + BobPhase * static_cast<float>(card.place));
        // Both offsets get the same value, which shifts the stretched view without changing its
        // size.
        node->Transform().SetOffsetMin({0, y});
        node->Transform().SetOffsetMax({0, y});
    }
}

// The text outlives a deselection, because Select hides the panel without clearing it.
std::string ShowcaseScreen::ActionsHint() const {
    const Node* hint = _actionsHint.Get();
    return hint ? hint->Get<Platform::Text>()->GetText() : "";
}

}  // namespace ZimbryCards::App
