/*
 * Lays out the home screen once and then keeps it in step with the session. Create builds the
 * nodes, subscribes to the session's changes and fills the screen a first time; from then on
 * Update refreshes the counters at intervals, and a session change refreshes the showcase as well.
 * The parts are kept as node handles and looked up at each use, so a part that is gone is skipped.
 * Most taps end in the hooks returned by Connect, and an empty hook makes its button do nothing.
 */
#include "screens/home/home_screen.h"

#include <cmath>
#include <exception>

#include "app/game_session.h"
#include "cards/card_view.h"
#include "cards/glitch_spotlight.h"
#include "cards/placeholder_sprites.h"
#include "core/base/format.h"
#include "core/looks.h"
#include "platform/input/button.h"
#include "platform/scene/scene.h"
#include "platform/system/app_info.h"
#include "platform/system/log.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/home/pack_area.h"
#include "ui/anim.h"
#include "ui/palettes.h"
#include "ui/pixel_icons.h"
#include "ui/popup.h"
#include "ui/screen_parts.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Duration;
using Core::Format;
using Platform::FontStyle;
using Platform::NodeRef;
using Platform::TextAnchor;

namespace {

// Null covers both a node that is gone and a node without a text, so callers have one test to
// make.
Platform::Text* TextOf(const NodeRef& ref) {
    Platform::Node* node = ref.Get();
    return node ? node->Get<Platform::Text>() : nullptr;
}

// A missing label is passed over, which lets RefreshCounters run through its whole list without
// checking each part.
void SetText(const NodeRef& ref, std::string text) {
    if (Platform::Text* label = TextOf(ref)) label->SetText(std::move(text));
}

void SetActive(const NodeRef& ref, bool active) {
    if (Platform::Node* node = ref.Get()) node->SetActive(active);
}

// A label stretched over parent with those insets, its node renamed so paths can tell it apart.
Platform::Text& NamedLabel(Platform::Node& parent, const char* name, int size, Platform::Color colour,
                           TextAnchor align, FontStyle style, float left, float bottom, float right, float top) {
    // The text starts empty and is written later through the handle the caller keeps.
    Platform::Text& label = Ui::Label(parent, "", size, colour, align, style);
    label.GetNode().SetName(name);
    Ui::Stretch(label.GetNode(), left, bottom, right, top);
    return label;
}

struct ButtonSpec {
    const char* icon;
    const char* label;
    Ui::Action action;
};

// Three icon buttons side by side, a third of the row each with a gap where two touch; their
// nodes, left to right.
std::array<NodeRef, 3> Thirds(Platform::Node& row, const std::array<ButtonSpec, 3>& specs, bool vertical, float iconSize,
                              float gap) {
    std::array<NodeRef, 3> nodes;
    for (int i = 0; i < 3; ++i) {
        const ButtonSpec& spec = specs[static_cast<size_t>(i)];
        Platform::Node& node =
            Ui::IconButton(row, spec.icon, spec.label, Ui::PanelLight(), Ui::Ink(), spec.action, 34, vertical, iconSize)
                .GetNode();
        ScreenParts::Anchored(node, i / 3.0f, 0, (i + 1) / 3.0f, 1);
        // The gap is taken off both sides of an inner edge: with 8, two neighbours stand 16 apart,
        // while the outer buttons stay flush with the ends of the row.
        node.Transform().SetOffsetMin({i > 0 ? gap : 0, 0});
        node.Transform().SetOffsetMax({i < 2 ? -gap : 0, 0});
        nodes[static_cast<size_t>(i)] = node.Ref();
    }
    return nodes;
}

// The label of an icon button.
NodeRef ButtonLabel(const NodeRef& button) {
    Platform::Node* box = button.Get();
    if (!box) return {};
    // Two paths are tried, the one inside the row first. The names must match the nodes that
    // Ui::IconButton builds, or the label is not found and keeps its first text.
    Platform::Node* text = box->Find("Contenu/Rangée/Texte");
    return NodeRef(text ? text : box->Find("Contenu/Texte"));
}

}  // namespace

// The static is built on the first call and returned by reference, so what Connect methods write
// here is seen by each home screen, also one created later.
HomeScreen::Connections& HomeScreen::Connect() {
    static Connections connections;
    return connections;
}

// The list is built once, on the first call. Shiny is left out because it is a colour that goes on
// top of a finish, which the debug menu asks for separately.
const std::vector<Core::Variant>& HomeScreen::TestFinishes() {
    static const std::vector<Core::Variant> finishes = [] {
        std::vector<Core::Variant> list{Core::Variant::Normal};
        for (Core::Variant v : Core::Variants::Badges)
            if (v != Core::Variant::Shiny) list.push_back(v);
        return list;
    }();
    return finishes;
}

HomeScreen& HomeScreen::Create(Node& safeArea, Node& overlay, GameSession& session) {
    Node& root = Ui::Stretch(Ui::Node(NodeName, safeArea));
    HomeScreen& home = root.Add<HomeScreen>();
    // The session and both handles must be set before Build, which reads the catalog and the
    // startup message from the session and copies the overlay's handle into the stage's callbacks.
    home._session = &session;
    home._column = safeArea.Ref();
    home._overlay = overlay.Ref();
    home.Build(root);
    // The lambda holds a plain reference to the screen, so the subscription must end with it;
    // OnDestroy sees to that.
    home._changedSubscription = session.SubscribeChanged([&home] {
        if (!home.IsDestroyed()) home.RefreshAll();
    });
    // The subscription reports later changes only, so the first content is filled in by hand.
    home.RefreshShowcase();
    home.RefreshCounters();
    return home;
}

void HomeScreen::OnDestroy() {
    // Zero stands for no subscription. Setting it back afterwards keeps a second call from
    // unsubscribing twice.
    if (_session && _changedSubscription) _session->UnsubscribeChanged(_changedSubscription);
    _changedSubscription = 0;
}

// Game and Player ask the session on each call and keep no reference of their own. They need
// _session, which Create sets before building.
Core::ZimbryGame& HomeScreen::Game() const { return _session->Game(); }
Core::PlayerState& HomeScreen::Player() const { return _session->Player(); }

// Null before BuildStage has run and after the stage is gone, so callers test it.
PackArea* HomeScreen::Pack() const {
    Node* node = _pack.Get();
    return node ? node->Get<PackArea>() : nullptr;
}

HomeScreen* HomeScreen::Alive(const NodeRef& node) {
    Node* n = node.Get();
    return n ? n->Get<HomeScreen>() : nullptr;
}

// The callback holds the node's handle and the method, not this, so a button or an event that
// fires after the screen is gone does nothing.
HomeScreen::Continuation HomeScreen::Calls(void (HomeScreen::*method)()) const {
    return [self = NodeHandle(), method] {
        if (HomeScreen* home = Alive(self)) (home->*method)();
    };
}

// --- Layout ---

void HomeScreen::Build(Node& root) {
    BuildChips(root);
    BuildShowcase(root);

    Node& status = Ui::Band(Ui::Node("Statut", root), false, 548, 48, 40);
    _status = Ui::Label(status, "", 28, Ui::InkDim(), TextAnchor::MiddleCenter, FontStyle::Normal).GetNode().Ref();

    BuildOpenButton(root);
    BuildAdRow(root);
    BuildNavigation(root);
    // The stage draws over the bottom bands, so the collected cards stay in sight all the way to
    // the "Collection" button; the toast line still draws over the stage's top.
    BuildStage(root);
    // Must come after BuildNavigation, which fills _collectionButton, and after BuildStage, which
    // fills _pack.
    if (PackArea* pack = Pack()) pack->SetCollectTarget(_collectionButton);

    Node& toast = Ui::Band(Ui::Node("Message", root), true, 500, 80, 40);
    // Transparent until Toast starts the routine that raises it.
    toast.Add<Platform::CanvasGroup>().SetAlpha(0);
    // Toast and ToastText find this label by the node name "Texte", so renaming it would silence
    // both.
    Ui::Label(toast, "", 40, Ui::Accent(), TextAnchor::MiddleCenter, FontStyle::Bold);
    _toast = toast.Ref();

    if (Platform::IsEditorOrDebugBuild()) {
        Platform::Button& dev =
            Ui::TextButton(root, "DEV", Ui::PanelLight(), Calls(&HomeScreen::ShowDebug), 26);
        Ui::At(dev.GetNode(), {0, 0}, {84, 640}, {120, 64});
    }

    // Kept last because Toast does nothing until _toast is set just above.
    if (!_session->StartupMessage().empty()) Toast(_session->StartupMessage());
}

void HomeScreen::BuildChips(Node& root) {
    // Positions are those of the centre: at 290 and 520 wide, the chip runs from 30 to 550 off the
    // left edge. The registry chip mirrors that margin, ending 30 before the right edge.
    Node& energy = Ui::At(Ui::Box(root, "Énergie", Ui::Panel()), {0, 1}, {290, -76}, {520, 104});
    PixelIcons::Place(energy, "bolt", {0, 0.5f}, {54, 0}, 60);
    // The left inset of 96 keeps the number clear of the bolt, which is centred on 54 and 60 wide
    // and so ends at 84.
    _energyValue = NamedLabel(energy, "Valeur", 58, Ui::Ink(), TextAnchor::MiddleLeft, FontStyle::Bold, 96, 6, 150, 0)
                       .GetNode()
                       .Ref();
    _energyTimer =
        NamedLabel(energy, "Minuteur", 26, Ui::InkDim(), TextAnchor::MiddleRight, FontStyle::Normal, 0, 4, 28, 0)
            .GetNode()
            .Ref();

    Node& registry = Ui::At(Ui::Box(root, "Registre", Ui::Panel(), std::nullopt, true), {1, 1}, {-180, -76}, {300, 104});
    PixelIcons::Place(registry, "book", {0, 0.5f}, {54, 0}, 56);
    _progress = NamedLabel(registry, "Pourcentage", 50, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Bold, 80, 6, 16, 0)
                    .GetNode()
                    .Ref();
    Ui::Clickable(registry, Calls(&HomeScreen::ShowCollectionInfo));
}

void HomeScreen::BuildShowcase(Node& root) {
    Node& box = Ui::Band(Ui::Box(root, "Vitrine", Ui::Panel(), std::nullopt, true), true, 152, 330, 30);
    Ui::Clickable(box, Calls(&HomeScreen::ShowShowcase));
    Platform::Text& title =
        NamedLabel(box, "Titre", 50, Ui::Accent(), TextAnchor::UpperLeft, FontStyle::Bold, 34, 0, 34, 18);
    title.SetText("Vitrine");
    _showcaseCount =
        NamedLabel(box, "Compte", 28, Ui::InkDim(), TextAnchor::UpperRight, FontStyle::Normal, 34, 0, 34, 30)
            .GetNode()
            .Ref();

    constexpr float Gap = 14;
    float total = 0;
    for (float w : ShowcaseWidths) total += w;
    // Half the row's full width to the left of the middle, so the row is centred whatever the
    // widths are. Three cards of 200 with two gaps of 14 would make 628: the row would start at
    // -314 and the first card's centre would be at -214.
    float left = -(total + Gap * (ShowcaseCount - 1)) / 2;
    for (int i = 0; i < ShowcaseCount; ++i) {
        const float w = ShowcaseWidths[static_cast<size_t>(i)];
        CardView& card = CardView::Create(box, {w, 1.4f * w});
        Node& node = card.GetNode();
        // The height is 1.4 times the width, and the centre is raised by half of it plus 24, so
        // cards of different widths stand on the same line. A width of 200 gives a height of 280,
        // a centre at 164 and a lower edge at 24.
        Ui::At(node, {0.5f, 0}, {left + w / 2, 1.4f * w / 2 + 24}, {w, 1.4f * w});
        _showcase[static_cast<size_t>(i)] = node.Ref();
        left += w + Gap;

        // Places count from 0 and are shown from 1; the first alone gets the gold badge.
        const bool first = i == 0;
        Node& rank = Ui::At(Ui::Box(node, "Rang", first ? Ui::Gold : Ui::Panel()), {1, 1}, {-2, -2}, {44, 44});
        Ui::Label(rank, std::to_string(i + 1), 30, first ? Ui::Hex(0x3A2A1C) : Ui::Ink(), TextAnchor::MiddleCenter,
                  FontStyle::Bold);
    }
}

void HomeScreen::BuildStage(Node& root) {
    Node& centre = Ui::Stretch(Ui::Node("Centre", root), 30, 600, 30, 500);
    // The stage asks through this callback each time instead of being told, so the quick reveal
    // ends for it as soon as the game says so. Once the screen is gone the answer is false.
    PackArea& pack = PackArea::Create(centre, [self = NodeHandle()] {
        HomeScreen* home = Alive(self);
        return home && home->Game().IsQuickRevealActive(home->Player());
    });
    _pack = pack.NodeHandle();
    const auto& cards = Game().Catalog().All();
    // The last card of the catalog serves as mascot. The test is needed because back() on an empty
    // list is undefined.
    if (!cards.empty()) pack.SetMascot(PlaceholderSprites::For(cards.back(), false, false));

    // A tap on the pack runs the same method as the "OUVRIR" button, so both follow the same
    // rules.
    pack.PackTapped.Subscribe(Calls(&HomeScreen::OnOpen));
    pack.Finished.Subscribe([self = NodeHandle()](const Core::PackResult& result) {
        if (HomeScreen* home = Alive(self)) home->AfterPack(result);
    });
    // The automatic collection, paused by the spotlight or by the sheet, resumes when they close.
    const Continuation resume = [stage = pack.NodeHandle()] {
        Node* node = stage.Get();
        if (PackArea* area = node ? node->Get<PackArea>() : nullptr) area->ResumeAutoCollect();
    };
    pack.GlitchRevealed.Subscribe([overlay = _overlay, resume](const Core::PulledCard& pull) {
        if (Node* layer = overlay.Get()) GlitchSpotlight::Show(*layer, pull.Card(), pull.Variant(), resume);
    });
    // Without the card sheet a revealed card's tap is left to the stage, which ignores it.
    if (Connect().openCard) {
        pack.CardTapped.Subscribe([self = NodeHandle(), resume](const Core::PulledCard& pull) {
            HomeScreen* home = Alive(self);
            Node* column = home ? home->_column.Get() : nullptr;
            Node* overlay = home ? home->Overlay() : nullptr;
            // When the sheet cannot open, nobody would call resume later, so it is called at once;
            // otherwise the collection would stay paused.
            if (!column || !overlay || !Connect().openCard) return resume();
            Connect().openCard(*column, *overlay, home->Session(), pull.Card().Id(), pull.Variant(), resume);
        });
    }
}

void HomeScreen::BuildOpenButton(Node& root) {
    // Ui::Box hands the background image back through this pointer. Its handle is kept because
    // RefreshCounters recolours it with the state of the button.
    Platform::Image* fill = nullptr;
    Node& button = Ui::Band(Ui::Box(root, "Ouvrir", Ui::Accent(), fill, std::nullopt, true), false, 380, 160, 36);
    _openFill = fill->NodeHandle();
    Ui::Clickable(button, Calls(&HomeScreen::OnOpen));
    // Read once for the two texts; the refresh changes the colour of the fill, not this one.
    const Platform::Color ink = Palettes::Current().AccentInk;
    Node& row = Ui::Row(button, 22);
    Platform::Text& label = Ui::RowText(row, "OUVRIR", 78, ink);
    label.GetNode().SetName("Libellé");
    _openLabel = label.GetNode().Ref();
    _openIcon = Ui::RowIcon(row, "bolt", 72).NodeHandle();
    // The text is a first filling: RefreshCounters replaces it with the configured cost, or with
    // the seconds left of a frenzy.
    Platform::Text& cost = Ui::RowText(row, "10", 78, ink);
    cost.GetNode().SetName("Coût");
    _openCost = cost.GetNode().Ref();

    Node& badge = Ui::At(Ui::Box(button, "Paquets bonus", Ui::Danger), {1, 1}, {-40, -10}, {130, 84});
    _bonusBadge = badge.Ref();
    _bonusLabel = Ui::Label(badge, "", 44, Platform::Color::White(), TextAnchor::MiddleCenter, FontStyle::Bold)
                      .GetNode()
                      .Ref();
}

void HomeScreen::BuildAdRow(Node& root) {
    Node& ads = Ui::Band(Ui::Node("Pubs", root), false, 222, 130, 36);
    const auto buttons = Thirds(ads,
                                {{{"bolt", "Boosts", Calls(&HomeScreen::ShowBoosts)},
                                  {"swipe", "Express", Calls(&HomeScreen::OnQuickReveal)},
                                  {"flame", "Frénésie", Calls(&HomeScreen::OnFrenzy)}}},
                                false, 48, 8);
    // These two labels double as timers, so their handles are kept; "Boosts" never changes and
    // needs none.
    _quickLabel = ButtonLabel(buttons[1]);
    _frenzyLabel = ButtonLabel(buttons[2]);
}

void HomeScreen::BuildNavigation(Node& root) {
    Node& bar = Ui::Band(Ui::Node("Barre du bas", root), false, 30, 172, 36);
    const auto buttons = Thirds(bar,
                                {{{"book", "Collection", Calls(&HomeScreen::ShowCollectionInfo)},
                                  {"flask", "Alchimie", Calls(&HomeScreen::ShowAlchemy)},
                                  {"gear", "Réglages", Calls(&HomeScreen::ShowSettings)}}},
                                true, 72, 10);
    // The stage sends its collected cards to this button, so the handle must be filled before
    // Build sets the target.
    _collectionButton = buttons[0];
}

// --- Refresh ---

void HomeScreen::Update() {
    const double now = Platform::Time::SinceLaunch();
    if (now < _nextRefresh) return;
    // Counted from now rather than from the missed deadline, so a long pause is followed by one
    // refresh and not by a burst.
    _nextRefresh = now + RefreshInterval;
    // The game is brought up to date first, so that the counters show the state as of now and not
    // that of the last interval.
    Game().Refresh(Player());
    RefreshCounters();
}

// Runs on a session change. The timed update leaves the showcase alone, since its cards do not run
// down with the clock as the counters do.
void HomeScreen::RefreshAll() {
    RefreshShowcase();
    RefreshCounters();
}

void HomeScreen::RefreshShowcase() {
    const Core::PlayerState& player = Player();
    const Core::CardCatalog& catalog = Game().Catalog();
    for (int i = 0; i < ShowcaseCount; ++i) {
        Node* node = _showcase[static_cast<size_t>(i)].Get();
        CardView* card = node ? node->Get<CardView>() : nullptr;
        if (!card) continue;
        // The showcase is looked up by place, so a place without an entry ends as an empty card
        // with "+".
        const auto slot = player.Showcase().find(i);
        // A look of a card this catalog does not know shows as an empty place.
        const Core::CardDefinition* def = slot == player.Showcase().end() ? nullptr : catalog.TryGet(slot->second.CardId());
        if (def) card->ShowFace(*def, slot->second.Variant(), "");
        else card->ShowEmpty("+");
    }
}

void HomeScreen::RefreshCounters() {
    GameSession& session = Session();
    Core::ZimbryGame& game = Game();
    Core::PlayerState& player = Player();
    const Core::GameConfig& config = game.Config();
    const bool unlimited = session.UnlimitedEnergy();

    const int energy = player.Energy().Current();
    const int ceiling = game.EnergyMax(player);
    SetText(_energyValue, unlimited ? "∞" : Format("{0}/{1}", energy, ceiling));
    // The last gain plus one interval, less the present time: a gain at 12:00:00, an interval of
    // 60 s and a clock at 12:00:45 leave 15 s, shown as "+1 · 0:15".
    Duration toNext = player.Energy().LastRegenUtc() + game.RegenInterval(player) - game.Now(player);
    // The result is negative when a gain is due but not yet applied; the label then stays at 0:00.
    if (toNext.ticks < 0) toNext = Duration{};
    // Energy may stand at or above the ceiling, for instance when the ceiling drops back; both
    // read "plein".
    SetText(_energyTimer, energy < ceiling ? Format("+1 · {0:m\\:ss}", toNext) : std::string("plein"));

    const bool frenzy = game.IsFrenzyActive(player);
    const bool canOpen = session.CanOpenPack();
    // False only when a bonus pack is there and energy cannot pay. With a cost of 10, an energy of
    // 4 and 2 bonus packs, the button reads "OUVRIR · BONUS" without a cost; at 12 energy it reads
    // "OUVRIR" with the cost.
    const bool plain = player.BonusPacks() <= 0 || energy >= config.PackCost || unlimited;
    // The order matters: a frenzy comes first, because its packs are free even when the energy is
    // used up.
    const char* label = frenzy ? "FRÉNÉSIE" : !canOpen ? "PLUS D'ÉNERGIE" : plain ? "OUVRIR" : "OUVRIR · BONUS";
    SetText(_openLabel, label);
    // During a frenzy the place of the cost shows the seconds left, so it stays visible while the
    // bolt beside it is hidden.
    const bool showCost = frenzy || (canOpen && plain && !unlimited);
    SetActive(_openIcon, showCost && !frenzy);
    SetActive(_openCost, showCost);
    // Rounded up, so 12.3 s shows as 13 and the count reaches 0 only when the time is over.
    SetText(_openCost, frenzy ? Format("{0:0}", std::ceil(game.FrenzyRemaining(player).TotalSeconds()))
                              : Format("{0}", config.PackCost));
    if (Node* fill = _openFill.Get())
        if (auto* image = fill->Get<Platform::Image>())
            image->SetColor(frenzy ? Ui::Danger : canOpen ? Ui::Accent() : Ui::PanelLight());

    // True on the one refresh that first sees the frenzy over, so the toast comes once, and not at
    // all when no pack was counted.
    if (!frenzy && _wasFrenzy && _frenzyPacks > 0) {
        // The same ending goes on both words: 1 gives "1 paquet gratuit" and 3 gives "3 paquets
        // gratuits".
        const char* plural = _frenzyPacks >= 2 ? "s" : "";
        Toast(Format("Frénésie terminée · {0} paquet{1} gratuit{2}", _frenzyPacks, plural, plural));
    }
    // Cleared after the toast has used it, so the next frenzy counts from zero; _wasFrenzy is
    // stored last for the comparison at the next refresh.
    if (!frenzy) _frenzyPacks = 0;
    _wasFrenzy = frenzy;

    const Duration cooldown = game.FrenzyCooldownRemaining(player);
    // The time left of the frenzy goes before the cooldown, and the plain name returns when
    // neither runs.
    SetText(_frenzyLabel, frenzy                ? Format("{0:m\\:ss}", game.FrenzyRemaining(player))
                          : cooldown.ticks > 0 ? Countdown(cooldown)
                                               : std::string("Frénésie"));

    SetActive(_bonusBadge, player.BonusPacks() > 0);
    SetText(_bonusLabel, Format("+{0}", player.BonusPacks()));

    const Duration quick = game.QuickRevealRemaining(player);
    SetText(_quickLabel, quick.ticks > 0 ? Format("{0:mm\\:ss}", quick) : std::string("Express"));

    // The line is emptied again as soon as the clock is no longer behind.
    SetText(_status, game.IsClockBehind(player) ? "Heure du téléphone en retard : le jeu attend qu'elle rattrape" : "");
    // The format takes a fraction, so 0.42 is shown as 42 percent.
    SetText(_progress, Format("{0:P0}", game.Progress(player).Cards()));

    int pinned = 0;
    // The comparison adds 0 or 1, and entries outside the places on this screen are not counted,
    // so the total stays within ShowcaseCount.
    for (const auto& [slot, look] : player.Showcase()) pinned += slot >= 0 && slot < ShowcaseCount;
    SetText(_showcaseCount, Format("{0} / {1}", pinned, ShowcaseCount));
}

std::string HomeScreen::Countdown(Duration span) {
    const double hours = span.TotalHours();
    // The hours are written apart because the format of the span holds minutes and seconds alone.
    // They do not wrap at a day: 26 hours and 5 minutes give "26:05:00", and 59 and a half minutes
    // give "59:30".
    if (hours >= 1) return Format("{0}:{1:mm\\:ss}", static_cast<int64_t>(std::trunc(hours)), span);
    return Format("{0:mm\\:ss}", span);
}

// --- Toast ---

void HomeScreen::Toast(const std::string& message) {
    Node* toast = _toast.Get();
    if (!toast) return;
    SetText(NodeRef(toast->Find("Texte")), message);
    // The routine of the message before must stop first, or its fade would hide the new one early.
    if (_toastRoutine) StopRoutine(_toastRoutine);
    _toastRoutine = StartRoutine(ToastRoutine());
}

Platform::Routine HomeScreen::ToastRoutine() {
    // The handle is looked up again after the wait, because the node may be gone by then.
    const NodeRef toast = _toast;
    if (Node* node = toast.Get()) node->Get<Platform::CanvasGroup>()->SetAlpha(1);
    co_await Platform::WaitRealtime(ToastHold);
    if (Node* node = toast.Get()) co_await Anim::Fade(*node->Get<Platform::CanvasGroup>(), 1, 0, ToastFade);
}

// The text stays in the label after the fade, so it tells what was last said; ToastAlpha tells
// whether it can still be seen.
std::string HomeScreen::ToastText() const {
    Node* toast = _toast.Get();
    Platform::Text* text = toast ? TextOf(NodeRef(toast->Find("Texte"))) : nullptr;
    return text ? text->GetText() : "";
}

float HomeScreen::ToastAlpha() const {
    Node* toast = _toast.Get();
    return toast ? toast->Get<Platform::CanvasGroup>()->Alpha() : 0;
}

// --- Navigation ---

bool HomeScreen::CanNavigate() const {
    const Connections& c = Connect();
    return !Popup::IsOpen() && !(c.miniGameActive && c.miniGameActive());
}

// The one way to the collection, the alchemy and the showcase, so they share the same refusals; a
// null node or an empty hook ends it quietly.
void HomeScreen::OpenScreen(const Connections::ScreenOpener& open) {
    Node* column = _column.Get();
    Node* overlay = Overlay();
    if (!CanNavigate() || !column || !overlay || !open) return;
    open(*column, *overlay, Session());
}

void HomeScreen::ShowCollectionInfo() { OpenScreen(Connect().openCollection); }
void HomeScreen::ShowAlchemy() { OpenScreen(Connect().openAlchemy); }
void HomeScreen::ShowShowcase() { OpenScreen(Connect().openShowcase); }

// Repeats the checks of OpenScreen because the settings hook takes the overlay alone and does not
// fit ScreenOpener.
void HomeScreen::ShowSettings() {
    Node* overlay = Overlay();
    if (!CanNavigate() || !overlay || !Connect().openSettings) return;
    Connect().openSettings(*overlay);
}

void HomeScreen::ShowDebug() {
    // The build is tested here as well as where the button is made, so another caller cannot open
    // the menu in a release build.
    if (Platform::IsEditorOrDebugBuild() && Connect().showDebug) Connect().showDebug(*this);
}

// No CanNavigate here: BoostsPopup::Show refuses by itself while a popup is open or a mini-game
// runs, and FrenzyPopup::OnFrenzy does the same.
void HomeScreen::ShowBoosts() {
    if (Connect().showBoosts) Connect().showBoosts(*this);
}

void HomeScreen::OnQuickReveal() {
    if (Connect().onQuickReveal) Connect().onQuickReveal(*this);
}

void HomeScreen::OnFrenzy() {
    if (Connect().onFrenzy) Connect().onFrenzy(*this);
}

void HomeScreen::OnRewardedAd() {
    if (Connect().onRewardedAd) Connect().onRewardedAd(*this);
}

// A failed save is logged and not passed on, so the caller goes on with the state in memory.
void HomeScreen::CommitLogged() {
    try {
        Session().Commit();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Sauvegarde impossible : ") + e.what());
    }
}

}  // namespace ZimbryCards::App
