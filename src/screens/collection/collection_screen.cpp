/*
 * Runs one screen in two forms: the filterable card list, which slides in, and a lone card sheet,
 * which zooms in over a dark veil. Both start in Create; the list form builds its filters and rows
 * there, while OpenCard goes straight to OpenDetail. Filters, card, side and look index are plain
 * state, and a change to them is followed by FillList or RefreshDetail, which read the session
 * again and rebuild nodes. Node references are looked up at each use, since a node may be gone by
 * then. Both exits end in Finish, which destroys the node and then tells the caller.
 */
#include "screens/collection/collection_screen.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "app/game_session.h"
#include "core/base/format.h"
#include "cards/card_view.h"
#include "platform/input/button.h"
#include "platform/layout/aspect_ratio_fitter.h"
#include "platform/layout/layout_element_component.h"
#include "platform/scene/node.h"
#include "platform/system/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/collection/card_sheet_view.h"
#include "screens/collection/lazy_grid.h"
#include "screens/collection/registry_rows.h"
#include "ui/anim.h"
#include "ui/popup.h"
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

constexpr Platform::Color ShinyTabFill = Ui::Hex(0xFF8AD8);

// Null when the node is gone or holds no text, so callers test the result and skip the update.
Platform::Text* TextOf(const NodeRef& ref) {
    Node* node = ref.Get();
    return node ? node->Get<Platform::Text>() : nullptr;
}

Platform::Image* ImageOf(const NodeRef& ref) {
    Node* node = ref.Get();
    return node ? node->Get<Platform::Image>() : nullptr;
}

void SetText(const NodeRef& ref, std::string text) {
    if (Platform::Text* t = TextOf(ref)) t->SetText(std::move(text));
}

void DestroyChildren(Node& node) {
    // Walks a copy of the child list, so the loop doesn't depend on what Destroy does to the
    // original.
    for (Node* child : std::vector<Node*>(node.Children())) child->Destroy();
}

// Runs f on the screen living on that node; nothing once the screen is gone. Popups and the
// picker live on the overlay, so their callbacks may outlast the screen.
template <class F> void WithScreen(const NodeRef& root, F f) {
    if (Node* node = root.Get())
        if (auto* screen = node->Get<CollectionScreen>()) f(*screen);
}

Platform::CanvasGroup* GroupOf(const NodeRef& root) {
    Node* node = root.Get();
    return node ? node->Get<Platform::CanvasGroup>() : nullptr;
}

Routine SlideIn(NodeRef root) {
    co_await Anim::Over(CollectionScreen::SlideInDuration, [root](float t) {
        // Looked up again at each step, because the screen can be destroyed while the animation
        // runs.
        Node* node = root.Get();
        if (!node) return;
        const float e = Anim::EaseOut(std::clamp(t, 0.0f, 1.0f));
        // At e = 0 the screen sits SlideDistance to the left, and at e = 1 it rests at x = 0.
        node->Transform().SetAnchoredPosition({-CollectionScreen::SlideDistance + CollectionScreen::SlideDistance * e, 0});
        if (auto* group = GroupOf(root)) group->SetAlpha(t);
    });
}

Routine ZoomIn(NodeRef root, NodeRef sheet) {
    co_await Anim::Over(CollectionScreen::ZoomInDuration, [root, sheet](float t) {
        if (auto* group = GroupOf(root)) group->SetAlpha(t);
        // Grows from 0.85 to 1. EaseOutBack goes past 1 before it settles, so the sheet briefly
        // swells beyond its final size.
        const float s = 0.85f + 0.15f * Anim::EaseOutBack(t);
        if (Node* node = sheet.Get()) node->SetLocalScale({s, s, s});
    });
}

}  // namespace

// --- Opening and closing ---

CollectionScreen& CollectionScreen::Open(Node& column, Node& overlay, GameSession& session) {
    return Create(column, overlay, session, false);
}

CollectionScreen& CollectionScreen::Create(Node& column, Node& overlay, GameSession& session, bool cardOnly) {
    Node& root = Ui::Stretch(Ui::Node(NodeName, column));
    // The screen swallows the taps meant for the screen below it.
    Ui::Img(root, nullptr, cardOnly ? Platform::Color{0, 0, 0, 0.8f} : Ui::Background(), true);
    auto& screen = root.Add<CollectionScreen>(session, overlay, cardOnly);
    // The entrance and exit fades find this group on the root. Without it they would still move or
    // scale the screen but not change its opacity.
    root.Add<Platform::CanvasGroup>();
    // The card-only form leaves here without content or entrance: its zoom needs the sheet, which
    // OpenCard creates next.
    if (!cardOnly) {
        screen.Build();
        screen._entrance = screen.StartRoutine(SlideIn(root.Ref()));
    }
    return screen;
}

CollectionScreen* CollectionScreen::OpenCard(Node& column, Node& overlay, GameSession& session,
                                             const std::string& cardId, Variant variant, Callback onClosed) {
    // Checked before Create, so an unknown id leaves no empty screen behind. The callback still
    // runs, so a caller waiting for the close can carry on.
    if (!session.Game().Catalog().TryGet(cardId)) {
        Platform::Log::Warning("Fiche non ouverte : carte inconnue du catalogue « " + cardId + " »");
        if (onClosed) onClosed();
        return nullptr;
    }
    CollectionScreen& screen = Create(column, overlay, session, true);
    screen._onClosed = std::move(onClosed);
    screen.OpenDetail(cardId, variant);
    // Has to follow OpenDetail, which sets _detail; the zoom scales that node.
    screen._entrance = screen.StartRoutine(ZoomIn(screen._root, screen._detail));
    return &screen;
}

// Covers both forms. A screen counts from OnCreate until Finish or its destruction, so the answer
// stays true during the exit animation.
bool CollectionScreen::IsOpen() { return _openCount > 0; }

// Resets the counter alone and leaves the picker opener in place. It expects no counted screen to
// be alive, since the later Uncount would take the counter from 0 to -1.
void CollectionScreen::ResetStatics() { _openCount = 0; }

CollectionScreen::PickerOpener& CollectionScreen::ShowcasePicker() {
    // One opener shared by all screens, returned by reference so that it can be assigned from
    // outside. It starts empty, and OnPinPressed tests for that.
    static PickerOpener opener;
    return opener;
}

CollectionScreen::CollectionScreen(GameSession& session, Node& overlay, bool cardOnly)
    : _session(session), _overlay(overlay.Ref()), _cardOnly(cardOnly) {}

void CollectionScreen::OnCreate() {
    // OpenCard hands _root to ZoomIn right after Create, and the popup callbacks find the screen
    // through it, so it is set before anything else uses the screen.
    _root = GetNode().Ref();
    _counted = true;
    ++_openCount;
}

void CollectionScreen::OnDestroy() { Uncount(); }

void CollectionScreen::Uncount() {
    // Finish uncounts and then destroys the node, which leads to OnDestroy and a second call. The
    // flag makes that second call do nothing, so one screen never takes two off the counter.
    if (!_counted) return;
    _counted = false;
    --_openCount;
}

void CollectionScreen::Finish() {
    // The counter falls with the node, before the callback runs: the caller may open a pack.
    Uncount();
    // Moved to a local because the member belongs to a screen that is about to be destroyed. No
    // member is read after Destroy.
    const Callback onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    GetNode().Destroy();
    if (onClosed) onClosed();
}

void CollectionScreen::Close() {
    // With a sheet open over the list, the first call closes the sheet and the next one the list.
    // In the card-only form _detail stays set, so the call always goes to CloseDetail and its
    // zoom.
    if (_detail) {
        CloseDetail();
        return;
    }
    // A second press during the exit must not start another slide on top of the first.
    if (_closing) return;
    _closing = true;
    // A close during the entrance takes over from where the entrance got to.
    StopRoutine(_entrance);
    StartRoutine(SlideOut());
}

Routine CollectionScreen::SlideOut() {
    // The animation and the last step work through this local reference, not through members,
    // because the screen may be destroyed while the coroutine waits.
    const NodeRef root = _root;
    // From where the screen is: in place unless the slide-in was cut short.
    const float x0 = GetNode().Transform().AnchoredPosition().x;
    float a0 = 1;
    if (auto* group = GroupOf(root)) {
        // Buttons stop answering from here on, so a tap during the exit can't open a sheet or a
        // filter menu.
        group->SetInteractable(false);
        a0 = group->Alpha();
    }
    co_await Anim::Over(SlideOutDuration, [root, x0, a0](float t) {
        // At t = 1 this gives -SlideDistance whatever x0 was. With a distance of 100 and a
        // slide-in cut short at x0 = -40, the screen covers the remaining 60. Squaring t makes it
        // start slowly and speed up.
        if (Node* node = root.Get()) node->Transform().SetAnchoredPosition({x0 - (SlideDistance + x0) * t * t, 0});
        if (auto* group = GroupOf(root)) group->SetAlpha(a0 * (1 - t));
    });
    // Goes through the node again after the wait: if the screen was destroyed meanwhile, Finish is
    // not called.
    WithScreen(root, [](CollectionScreen& s) { s.Finish(); });
}

Routine CollectionScreen::ZoomOut() {
    // Same rule as in SlideOut: local references outlive the screen. The sheet has its own,
    // because it alone shrinks while the whole screen fades.
    const NodeRef root = _root, sheet = _detail;
    float a0 = 1;
    if (auto* group = GroupOf(root)) {
        group->SetInteractable(false);
        a0 = group->Alpha();
    }
    co_await Anim::Over(ZoomOutDuration, [root, sheet, a0](float t) {
        // Clamped so that the opacity can't drop below 0 nor the scale leave the range from 1 to
        // 0.9.
        const float c = std::clamp(t, 0.0f, 1.0f);
        if (auto* group = GroupOf(root)) group->SetAlpha(a0 * (1 - c));
        if (Node* node = sheet.Get()) node->SetLocalScale({1 - 0.1f * c, 1 - 0.1f * c, 1 - 0.1f * c});
    });
    WithScreen(root, [](CollectionScreen& s) { s.Finish(); });
}

// --- The list ---

void CollectionScreen::Build() {
    Node& root = GetNode();
    ScreenParts::TopBar(root, "Collection", [this] { Close(); });

    // The progress text is written here once per opening; changing filters or closing a sheet
    // leaves it as it is.
    Platform::Text& header = Ui::Label(root, RegistryView::Header(_session.Game().Progress(_session.Player())), 32,
                                       Ui::InkDim(), TextAnchor::MiddleCenter, FontStyle::Normal);
    header.GetNode().SetName("En-tête");
    Ui::Band(header.GetNode(), true, 140, 50, 40);
    header.SetBestFit(true);
    header.SetBestFitRange(20, 32);
    header.SetTruncate(true);
    _header = header.GetNode().Ref();

    BuildFilters();
    // _list must be set before FillList, which returns at once without it.
    _list = ScreenParts::ScrollList(root, 320, 0).Ref();
    FillList();
}

void CollectionScreen::BuildFilters() {
    Node& bar = Ui::Band(Ui::Node("Filtres", GetNode()), true, 200, 100, 30);
    struct Slot {
        const char* name;
        float minX, maxX;
    };
    // Entry i is paired with RegistryMenus::Kinds[i] and _filterButtons[i], so the three must keep
    // the same order and length. The numbers are fractions of the bar's width, each slot starting
    // where the one before it ends.
    static constexpr Slot slots[] = {
        {"Filtre famille", 0, 0.30f}, {"Filtre rareté", 0.30f, 0.52f}, {"Filtre couleur", 0.52f, 0.74f},
        {"Filtre variante", 0.74f, 1}};
    for (size_t i = 0; i < std::size(slots); ++i) {
        const RegistryFilterKind kind = RegistryMenus::Kinds[i];
        Platform::Button& button = Ui::TextButton(bar, "", Ui::Panel(), [this, kind] { ChooseFilter(kind); }, 30);
        Node& node = button.GetNode();
        node.SetName(slots[i].name);
        ScreenParts::Anchored(node, slots[i].minX, 0, slots[i].maxX, 1);
        // Six units off each side leave a gap of 12 between neighbouring buttons.
        node.Transform().SetOffsetMin({6, 0});
        node.Transform().SetOffsetMax({-6, 0});
        _filterButtons[i] = node.Find("Texte");
    }
    // The buttons were created with empty labels; this writes their first text and colour.
    RefreshFilterLabels();
}

void CollectionScreen::RefreshFilterLabels() {
    for (size_t i = 0; i < std::size(RegistryMenus::Kinds); ++i) {
        const FilterLabel label = RegistryMenus::Label(RegistryMenus::Kinds[i], _filters);
        if (Platform::Text* text = TextOf(_filterButtons[i])) {
            text->SetText(label.text);
            text->SetColor(label.set ? Ui::Accent() : Ui::Ink());
        }
    }
}

void CollectionScreen::ChooseFilter(RegistryFilterKind kind) {
    Node* overlay = _overlay.Get();
    if (!overlay) return;
    // The count of secrets found matters to the variant menu alone; the other kinds pass 0.
    const int secrets = kind == RegistryFilterKind::Variant ? _session.Game().Progress(_session.Player()).SecretsFound() : 0;
    std::vector<Popup::Choice> choices;
    for (FilterChoice& choice : RegistryMenus::Choices(kind, _session.Game().Catalog(), _filters, secrets)) {
        // Each choice carries the complete filter set it leads to, so picking one replaces
        // _filters as a whole instead of editing a field. The shared pointer lets copies of the
        // callback refer to the same set.
        auto result = std::make_shared<RegistryFilters>(std::move(choice.result));
        choices.emplace_back(
            choice.label,
            [root = _root, result] {
                WithScreen(root, [&](CollectionScreen& s) {
                    s._filters = *result;
                    s.ApplyFilters();
                });
            },
            choice.primary);
    }
    Popup::Show(*overlay, RegistryMenus::Title(kind), "", nullptr, std::move(choices));
}

void CollectionScreen::ApplyFilters() {
    RefreshFilterLabels();
    FillList();
}

void CollectionScreen::FillList() {
    // Without a list there is nothing to fill. The card-only form never builds one.
    Node* list = _list.Get();
    if (!list) return;
    DestroyChildren(*list);
    // Rows are passed as non-const because BuildGrid moves the cards out of them.
    for (RegistryRow& row : RegistryView::Rows(_session.Game(), _session.Player(), _filters)) AddRow(*list, row);
}

void CollectionScreen::AddRow(Node& list, RegistryRow& row) {
    switch (row.kind) {
        case RegistryRow::Kind::Section: ScreenParts::Section(list, row.text); break;
        case RegistryRow::Kind::Showcase: BuildShowcase(list); break;
        case RegistryRow::Kind::Hint: ScreenParts::Hint(list, row.text); break;
        case RegistryRow::Kind::Line:
            ScreenParts::Line(list, row.text, 34, row.accent ? Ui::Accent() : Ui::Ink(), FontStyle::Normal)
                .SetAlignment(TextAnchor::MiddleLeft);
            break;
        case RegistryRow::Kind::Grid: BuildGrid(list, row); break;
    }
}

void CollectionScreen::BuildShowcase(Node& list) {
    Node& row = Ui::Node("Vitrine", list);
    row.Add<Platform::LayoutElement>().SetPreferredHeight(ShowcaseTileSize.y + 10);
    const std::vector<ShowcasePlace> places = RegistryView::Showcase(_session.Game(), _session.Player());
    // Centres the row around the middle index. Five places give middle 2 and offsets -2 to 2; four
    // give 1.5 and offsets -1.5 to 1.5, each times the tile width plus a gap of 14.
    const float middle = (static_cast<float>(places.size()) - 1) / 2;
    for (size_t k = 0; k < places.size(); ++k) {
        const ShowcasePlace& place = places[k];
        CardView& card = CardView::Create(row, ShowcaseTileSize);
        Ui::At(card.GetNode(), {0.5f, 0.5f}, {(static_cast<float>(k) - middle) * (ShowcaseTileSize.x + 14), 0},
               ShowcaseTileSize);
        // An empty place shows its number and takes no tap. The lines after this one rely on
        // place.card being set.
        if (!place.card) {
            card.ShowEmpty(place.number);
            continue;
        }
        card.ShowFace(*place.card, place.variant, "");
        // Id and variant are copied into the callback, because places is gone once this method
        // returns.
        Ui::Clickable(card.GetNode(), [this, id = place.card->Id(), variant = place.variant] { OpenDetail(id, variant); });
    }
}

void CollectionScreen::BuildGrid(Node& list, RegistryRow& row) {
    Node& node = Ui::Node(row.text, list);
    // The tile builder shares ownership of the cards, since the row they came from doesn't live
    // beyond FillList.
    auto cards = std::make_shared<const std::vector<const Core::CardDefinition*>>(std::move(row.cards));
    // A copy, so tiles of this grid built later still use the filters its rows were chosen with.
    const RegistryFilters filters = _filters;
    node.Add<LazyGrid>().Setup(static_cast<int>(cards->size()), TileSize, {20, 20}, Columns,
                               [this, cards, filters](Node& grid, int i) -> Node& {
                                   return BuildTile(grid, *(*cards)[static_cast<size_t>(i)], filters);
                               });
}

Node& CollectionScreen::BuildTile(Node& grid, const Core::CardDefinition& card, const RegistryFilters& filters) {
    CardView& view = CardView::Create(grid, TileSize);
    const RegistryTile tile = RegistryView::Tile(_session.Game(), _session.Player(), filters, card);
    // A card not owned gets no click handler, so its sheet can't be opened from the grid.
    if (!tile.owned) {
        view.ShowLocked(tile.title, tile.subtitle, &card);
        return view.GetNode();
    }
    view.ShowFace(card, tile.shown, tile.tag);
    // The sheet opens on the tile's preselect value, which is separate from the variant drawn on
    // the tile.
    Ui::Clickable(view.GetNode(), [this, id = card.Id(), preselect = tile.preselect] { OpenDetail(id, preselect); });
    return view.GetNode();
}

// --- The sheet ---

std::vector<CardLook> CollectionScreen::SideLooks(bool shiny) const {
    // Depends on _detailCard, so that must be set first. Nothing is cached: each call asks the
    // rules again and sees the latest copies.
    return _session.Game().Looks(_session.Player(), _detailCard, shiny);
}

void CollectionScreen::OpenDetail(const std::string& cardId, std::optional<Variant> variant) {
    // Tested before the old sheet is destroyed, so an unknown id leaves the current one open and
    // unchanged.
    if (!_session.Game().Catalog().TryGet(cardId)) {
        Platform::Log::Warning("Fiche non ouverte : carte inconnue du catalogue « " + cardId + " »");
        return;
    }
    if (Node* old = _detail.Get()) old->Destroy();
    _detailCard = cardId;
    // The side is chosen before the index, because an index means something only within the looks
    // of one side. A variant with the Shiny flag opens the shiny side; without a variant the sheet
    // opens on the normal side at index 0.
    _shinyTab = variant && Core::Variants::Has(*variant, Variant::Shiny);
    _lookIndex = CardSheetView::PreselectedIndex(SideLooks(_shinyTab), variant);

    Node& detail = Ui::Stretch(Ui::Node(SheetName, GetNode()));
    // In the card-only form the root already darkens what lies behind, and a second veil here
    // would add to it.
    Ui::Img(detail, nullptr, _cardOnly ? Platform::Color::Clear() : Platform::Color{0, 0, 0, 0.85f}, true);
    detail.Add<Popup::BackgroundTap>().Tapped = [this] { CloseDetail(); };
    _detail = detail.Ref();

    Node& panel = ScreenParts::DialogPanel(detail, 32, 80);
    _sheet = panel.Ref();

    Platform::Text& title = Ui::Label(panel, "n° " + cardId, 52, Ui::Accent(), TextAnchor::MiddleCenter, FontStyle::Bold);
    title.GetNode().SetName("Titre");
    Ui::Band(title.GetNode(), true, 20, 80, 40);
    Ui::CloseCross(panel, [this] { CloseDetail(); }, 84, 24);

    Node& area = ScreenParts::Anchored(Ui::Node("Zone de la carte", panel), 0.06f, 0.47f, 0.94f, 0.925f);
    Node& big = Ui::Stretch(Ui::Node("Grande carte", area));
    Ui::Img(big, nullptr, Platform::Color::Clear(), true);
    auto& fitter = big.Add<Platform::AspectRatioFitter>();
    fitter.SetMode(Platform::AspectMode::FitInParent);
    // Keeps the card at 5:7 whatever room the area leaves: in 1000 by 700 it becomes 500 by 700.
    fitter.SetAspectRatio(5.0f / 7.0f);
    _detailBig = big.Ref();

    Node& infos = ScreenParts::Anchored(Ui::Node("Infos", panel), 0.05f, 0.33f, 0.95f, 0.46f);
    Ui::Img(infos, nullptr, Platform::Color::Clear(), true);
    Platform::Text& info = Ui::Label(infos, "", 40, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Normal);
    info.SetRichText(true);
    info.SetLineSpacing(1.15f);
    // A long description would spill over the card and the tabs: the lines shrink to their box.
    info.SetBestFit(true);
    info.SetBestFitRange(24, 40);
    _detailInfo = info.GetNode().Ref();

    Platform::Text& looks = Ui::Label(panel, "Apparences", 36, Ui::Accent(), TextAnchor::MiddleLeft, FontStyle::Bold);
    looks.GetNode().SetName("Apparences");
    ScreenParts::Anchored(looks.GetNode(), 0.04f, 0.295f, 0.28f, 0.335f);

    ColorTab(panel, "Couleurs normales", 0.29f, 0.65f, false);
    ColorTab(panel, "Shiny", 0.67f, 0.96f, true);

    Node& strip = ScreenParts::HorizontalStrip(panel, 0, 0);
    // The strip is the inner node that receives the looks; its frame, two levels up, is the one to
    // position.
    ScreenParts::Anchored(*strip.Parent()->Parent(), 0.02f, 0.12f, 0.98f, 0.295f);
    _lookStrip = strip.Ref();

    Platform::Button& pin = Ui::TextButton(panel, "", Ui::Accent(), [this] { OnPinPressed(); }, 48, Ui::Outline());
    pin.GetNode().SetName("Bouton vitrine");
    ScreenParts::Anchored(pin.GetNode(), 0.12f, 0.045f, 0.88f, 0.11f);
    _pinLabel = pin.GetNode().Find("Texte");

    Platform::Text& status = Ui::Label(panel, "", 30, Ui::InkDim(), TextAnchor::MiddleCenter, FontStyle::Normal);
    status.GetNode().SetName("Statut");
    ScreenParts::Anchored(status.GetNode(), 0, 0, 1, 0.045f);
    _detailStatus = status.GetNode().Ref();

    // Comes after all the references are stored, because the refresh writes through them and
    // silently skips the ones that are missing.
    RefreshDetail();
    // Scales the holder and not the card view inside it, so a refresh that replaces the view
    // doesn't interrupt the animation.
    StartRoutine(Anim::Scale(big, {0.85f, 0.85f, 0.85f}, {1, 1, 1}, 0.25f, Anim::EaseOutBack));
}

void CollectionScreen::ColorTab(Node& panel, const std::string& label, float minX, float maxX, bool shiny) {
    Platform::Button& button = Ui::TextButton(panel, label, Ui::PanelLight(), [this, shiny] { SwitchColor(shiny); }, 26);
    ScreenParts::Anchored(button.GetNode(), minX, 0.295f, maxX, 0.335f);
    // The button's first child is taken as its coloured fill. If that child had no image,
    // RefreshColorTabs would leave the colour alone.
    const NodeRef fill = button.GetNode().Child(0);
    const NodeRef text = button.GetNode().Find("Texte");
    if (shiny) {
        _tabs.shinyFill = fill;
        _tabs.shinyText = text;
    } else {
        _tabs.normalFill = fill;
        _tabs.normalText = text;
    }
}

void CollectionScreen::RefreshColorTabs(int normalFound, int shinyFound) {
    SetText(_tabs.normalText, CardSheetView::TabLabel(false, normalFound));
    SetText(_tabs.shinyText, CardSheetView::TabLabel(true, shinyFound));
    // The active tab gets a strong fill with outline-coloured text, the other one a light panel
    // with ink text. Both are set each time, so the tab just left loses its highlight.
    if (Platform::Image* fill = ImageOf(_tabs.normalFill)) fill->SetColor(_shinyTab ? Ui::PanelLight() : Ui::Accent());
    if (Platform::Image* fill = ImageOf(_tabs.shinyFill)) fill->SetColor(_shinyTab ? ShinyTabFill : Ui::PanelLight());
    if (Platform::Text* t = TextOf(_tabs.normalText)) t->SetColor(_shinyTab ? Ui::Ink() : Ui::Outline());
    if (Platform::Text* t = TextOf(_tabs.shinyText)) t->SetColor(_shinyTab ? Ui::Outline() : Ui::Ink());
}

void CollectionScreen::RefreshDetail() {
    if (!_detail) return;
    const Core::CardDefinition* card = _session.Game().Catalog().TryGet(_detailCard);
    if (!card) return;
    // Both sides are fetched although one is shown, because each tab displays its own count of
    // found looks.
    const std::vector<CardLook> normal = SideLooks(false), shiny = SideLooks(true);
    const std::vector<CardLook>& looks = _shinyTab ? shiny : normal;
    // Keeps the index within the current list: index 4 with three looks becomes 2. This relies on
    // a side having at least one look, since an empty list would make the upper bound -1.
    _lookIndex = std::clamp(_lookIndex, 0, static_cast<int>(looks.size()) - 1);
    const CardLook& look = looks[static_cast<size_t>(_lookIndex)];

    RefreshColorTabs(CardSheetView::FoundCount(normal), CardSheetView::FoundCount(shiny));

    if (Node* big = _detailBig.Get()) {
        // The holder stays and its content is replaced, which keeps the aspect ratio and any
        // running scale animation.
        DestroyChildren(*big);
        CardView& view = CardView::Create(*big, BigCardSize);
        Ui::Stretch(view.GetNode());
        if (look.Unlocked())
            view.ShowFace(*card, look.Variant(), "");
        else
            view.ShowLocked("?", CardSheetView::NotFoundSubtitle(look.Variant()), card);
    }

    const Core::PlayerState& player = _session.Player();
    // The total covers all combinations on both sides, while the look brings its own copies.
    SetText(_detailInfo,
            CardSheetView::Info(*card, CardSheetView::TotalCopies(player.Collection(), _detailCard), look));

    if (Node* strip = _lookStrip.Get()) {
        DestroyChildren(*strip);
        for (size_t i = 0; i < looks.size(); ++i) {
            const CardLook& l = looks[i];
            Node& frame = Ui::Node("Cadre", *strip);
            auto& element = frame.Add<Platform::LayoutElement>();
            // The 16 extra units are the 8 left free on each side of the card below, where the
            // frame's colour shows as a border.
            element.SetPreferredWidth(LookSize.x + 16);
            element.SetPreferredHeight(LookSize.y + 16);
            const bool selected = static_cast<int>(i) == _lookIndex;
            // Unselected frames are transparent but keep their size, so the strip doesn't shift
            // when the selection moves.
            Ui::Img(frame, Ui::BoxSprite(), selected ? Ui::Ink() : Platform::Color::Clear(), false);
            CardView& view = CardView::Create(frame, LookSize);
            Ui::Stretch(view.GetNode(), 8, 8, 8, 8);
            if (l.Unlocked())
                view.ShowFace(*card, l.Variant(), Core::Format("×{0}", l.Copies()));
            else
                view.ShowLocked("?", Ui::Describe(l.Variant()), card);
            // Looks not found yet can be selected too, and show their locked card in large. The
            // index belongs to the side listed here, and the strip is rebuilt whenever the side
            // changes.
            Ui::Clickable(view.GetNode(), [this, index = static_cast<int>(i)] { SelectLook(index); });
        }
    }

    // Searched again at each refresh, so the button and status follow a pin or removal made since
    // the last one.
    const std::optional<int> slot = CardSheetView::PinnedSlot(player.Showcase(), look);
    SetText(_pinLabel, CardSheetView::PinLabel(look, slot));
    SetText(_detailStatus, CardSheetView::Status(slot));
}

void CollectionScreen::SelectLook(int index) {
    _lookIndex = index;
    RefreshDetail();
}

void CollectionScreen::SwitchColor(bool shiny) {
    // Tapping the active tab keeps the selected look instead of jumping back to the first found
    // one.
    if (shiny == _shinyTab) return;
    _shinyTab = shiny;
    // The old index means nothing on the other side, so the selection moves to its first found
    // look, or to the first one if none is found.
    _lookIndex = CardSheetView::FirstFoundIndex(SideLooks(shiny));
    RefreshDetail();
}

std::optional<CardLook> CollectionScreen::SelectedLook() const {
    if (!_detail || !_session.Game().Catalog().TryGet(_detailCard)) return std::nullopt;
    const std::vector<CardLook> looks = SideLooks(_shinyTab);
    // Clamps as RefreshDetail does, so the pin button acts on the look that is displayed.
    return looks[static_cast<size_t>(std::clamp(_lookIndex, 0, static_cast<int>(looks.size()) - 1))];
}

void CollectionScreen::OnPinPressed() {
    const std::optional<CardLook> look = SelectedLook();
    // The button can still be pressed for a look not found yet, when its label says so; the press
    // is ignored here.
    if (!look || !look->Unlocked()) return;
    const std::optional<int> slot = CardSheetView::PinnedSlot(_session.Player().Showcase(), *look);
    // One button does two jobs: an unpinned look goes to the picker to choose a place, a pinned
    // one leaves its place at once.
    if (!slot) {
        const PickerOpener& picker = ShowcasePicker();
        Node* overlay = _overlay.Get();
        if (!picker || !overlay) {
            Platform::Log::Warning("Choix de la place en vitrine indisponible");
            return;
        }
        // The copy count is passed as 0 because a showcase place is matched by card id and
        // variant. The callback refreshes the sheet if the screen still exists.
        picker(*overlay, _session, CardLook(look->CardId(), look->Variant(), 0),
               [root = _root] { WithScreen(root, [](CollectionScreen& s) { s.RefreshDetail(); }); });
        return;
    }
    _session.Game().ClearShowcaseSlot(_session.Player(), *slot);
    // A save that fails keeps the player in memory, and the next commit tries again.
    try {
        _session.Commit();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Vitrine non enregistrée : ") + e.what());
    }
    // Runs whether or not the save succeeded, so the sheet shows the player as held in memory.
    RefreshDetail();
}

void CollectionScreen::CloseDetail() {
    if (!_detail) return;
    // Here the sheet is the whole screen, so closing it closes everything. _detail is left set,
    // because ZoomOut still animates that node.
    if (_cardOnly) {
        if (_closing) return;
        _closing = true;
        StopRoutine(_entrance);
        StartRoutine(ZoomOut());
        return;
    }
    _detail->Destroy();
    // Cleared so that the next Close goes on to the list instead of the sheet.
    _detail = {};
    // The showcase may have changed while the sheet was open, so the rows are rebuilt from the
    // session.
    FillList();
}

// --- Read back ---

std::string CollectionScreen::DetailInfo() const {
    // Reads the text from the live label, so the answer is what is on display, and empty when no
    // sheet is open.
    const Platform::Text* t = TextOf(_detailInfo);
    return t ? t->GetText() : "";
}

std::string CollectionScreen::DetailStatus() const {
    const Platform::Text* t = TextOf(_detailStatus);
    return t ? t->GetText() : "";
}

std::string CollectionScreen::PinLabel() const {
    const Platform::Text* t = TextOf(_pinLabel);
    return t ? t->GetText() : "";
}

std::string CollectionScreen::Header() const {
    const Platform::Text* t = TextOf(_header);
    return t ? t->GetText() : "";
}

std::string CollectionScreen::FilterButtonLabel(RegistryFilterKind kind) const {
    // Finds the button through the same index pairing that BuildFilters set up; an unbuilt button
    // gives an empty string.
    for (size_t i = 0; i < std::size(RegistryMenus::Kinds); ++i)
        if (RegistryMenus::Kinds[i] == kind)
            if (const Platform::Text* t = TextOf(_filterButtons[i])) return t->GetText();
    return "";
}

}  // namespace ZimbryCards::App
