// The pack stage: building, the idle pack, the opening and the reveals with their effects.
// Collection and the swipe are in pack_collection.cpp.
#include "screens/home/pack_area.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "events/game_events.h"
#include "cards/card_view.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/palettes.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Variant;
using Platform::FontStyle;
using Platform::NextFrame;
using Platform::Node;
using Platform::NodeRef;
using Platform::Routine;
using Platform::TextAnchor;
using Platform::Vec2;
using Platform::Vec3;
using Platform::WaitRealtime;

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 PackPosition{0, 40};
constexpr Vec2 PackSize{360, 480};
constexpr float HaloScale = 1.14f;
constexpr int BurstSquares = 16;
constexpr float BurstTime = 0.6f;

// A strip in the outline colour holding an h-high band of the pack's band colour.
void PackBand(Node& inner, bool top, float offset, float h) {
    Node& band = Ui::Band(Ui::Node("Bande", inner), top, offset, h + 16);
    Ui::Img(band, nullptr, Ui::Outline());
    Node& colour = Ui::Stretch(Ui::Node("Couleur", band), 0, 8, 0, 8);
    Ui::Img(colour, nullptr, Palettes::Current().PackBand);
}

// Null both when the node is gone and when it carries no image, so callers need one check.
Platform::Image* ImageOf(const NodeRef& ref) {
    Node* node = ref.Get();
    return node ? node->Get<Platform::Image>() : nullptr;
}

void DestroyAll(std::vector<NodeRef>& nodes) {
    for (const NodeRef& ref : nodes)
        if (Node* n = ref.Get()) n->Destroy();
    nodes.clear();
}

// The halo's pulse, while its image exists.
Routine Pulse(NodeRef halo, double start) {
    // The node is looked up again each frame because the card's clean-up can destroy it between
    // two frames. The sine keeps alpha between 0.05 and 0.65 and scale between 0.97 and 1.03, with
    // one pulse about every 1.05 s; the alpha of the colour passed to Halo is overwritten.
    while (Node* node = halo.Get()) {
        auto* image = node->Get<Platform::Image>();
        if (!image) co_return;
        const float t = static_cast<float>(node->GetScene().Clock().time - start);
        const float wave = std::sin(6 * t);
        Platform::Color c = image->GetColor();
        c.a = 0.35f + 0.3f * wave;
        image->SetColor(c);
        const float s = 1 + 0.03f * wave;
        node->SetLocalScale({s, s, 1});
        co_await NextFrame();
    }
}

struct Square {
    NodeRef node;
    Vec2 offset;
};

// Takes the squares by value: the coroutine outlives the Burst call that started it, so a
// reference to that call's vector would dangle.
Routine FlyApart(std::vector<Square> squares, Vec2 centre) {
    // Built before the co_await: GCC 12 destroys a lambda's non-trivial captures twice when the
    // lambda is a temporary of the awaited expression.
    Routine flight = Anim::Over(BurstTime, [squares, centre](float p) {
        // Only the movement is eased; the fade below uses the plain progress, so a square is
        // nearly in place while still half visible.
        const float e = Anim::EaseOut(p);
        for (const Square& s : squares) {
            Node* n = s.node.Get();
            if (!n) continue;
            n->Transform().SetAnchoredPosition(centre + s.offset * e);
            if (auto* image = n->Get<Platform::Image>()) {
                Platform::Color c = image->GetColor();
                c.a = 1 - p;
                image->SetColor(c);
            }
        }
    });
    co_await std::move(flight);
    for (const Square& s : squares)
        if (Node* n = s.node.Get()) n->Destroy();
}

}  // namespace

// --- Construction ---

PackArea& PackArea::Create(Node& parent, QuickRevealPredicate quickRevealActive) {
    Node& root = Ui::Stretch(Ui::Node(NodeName, parent));
    // Transparent but hit: drags anywhere on the stage reach it, over the cards too.
    Ui::Img(root, nullptr, Color::Clear(), true);
    auto& stage = root.Add<PackArea>();
    // The root reference and the predicate must be set before Build, which dereferences the root
    // at once.
    stage._root = root.Ref();
    // An empty predicate becomes one that answers false, so Opening can call it without a check.
    stage._quickRevealActive = quickRevealActive ? std::move(quickRevealActive) : QuickRevealPredicate([] { return false; });
    stage.Build();
    return stage;
}

void PackArea::Build() {
    Node& root = *_root.Get();
    Node& content = Ui::At(Ui::Node("Contenu", root), Centre, {0, 0}, ContentSize);
    _content = content.Ref();
    BuildPack();
    Node& hint = Ui::Band(Ui::Node("Indice", root), false, 0, HintHeight);
    Platform::Text& label = Ui::Label(hint, "", 34, Ui::InkDim(), TextAnchor::LowerCenter, FontStyle::Normal);
    _hint = label.GetNode().Ref();
    // Last, because it writes the hint and moves the pack built above.
    ShowIdle();
}

void PackArea::BuildPack() {
    const Palette& palette = Palettes::Current();
    Platform::Image* fill = nullptr;
    Node& pack = Ui::Box(*_content.Get(), "Paquet", palette.Pack, fill, std::nullopt, true);
    Ui::At(pack, Centre, PackPosition, PackSize);
    // The tap only raises an event; the stage never opens a pack by itself, it waits for Play.
    Ui::Clickable(pack, [this] { PackTapped.Raise(); });
    _pack = pack.Ref();
    // Kept apart from the pack's node because SheetIntro tints this image and ShowIdle restores
    // its colour.
    _packFill = fill->GetNode().Ref();

    Node& inner = fill->GetNode();
    // Clips the children to the pack's shape: the shine strip is 900 high and slides sideways, far
    // beyond the 360 by 480 pack.
    inner.Add<Platform::Mask>();
    PackBand(inner, true, 34, 44);
    PackBand(inner, false, 0, 34);

    Node& medallion = Ui::Box(inner, "Médaillon", palette.PackLight);
    Ui::At(medallion, {0.5f, 1}, {0, -208}, {230, 220});
    Node& mascot = Ui::Stretch(Ui::Node("Mascotte", medallion), 26, 22, 26, 22);
    Platform::Image& picture = Ui::Img(mascot, nullptr, Color::White());
    picture.SetPreserveAspect(true);
    // An image without a sprite draws as a plain rectangle, like the bands, so it stays off until
    // SetMascot supplies a picture.
    picture.SetEnabled(false);
    _mascot = mascot.Ref();

    Node& title = Ui::Band(Ui::Node("Titre", inner), false, 56, 110, 10);
    Platform::Text& text = Ui::Label(title, "ZIMBRY", 92, palette.PackInk, TextAnchor::MiddleCenter, FontStyle::Bold);
    text.SetWrap(false);  // one word on one line, even where the font runs wider than the band
    auto& shadow = text.GetNode().Add<Platform::Shadow>();
    shadow.SetEffectColor(Ui::Outline());
    shadow.SetEffectDistance({6, -6});

    Node& shine = Ui::At(Ui::Node("Reflet", inner), Centre, {0, 0}, {64, 900});
    shine.SetLocalRotation(-24);
    Ui::Img(shine, nullptr, {1, 1, 1, 0.22f});
    _shine = shine.Ref();
}

void PackArea::SetMascot(Platform::SpritePtr picture) {
    Platform::Image* image = ImageOf(_mascot);
    if (!image) return;
    // Must come before the move below, which leaves the pointer empty and would switch the image
    // off.
    image->SetEnabled(picture != nullptr);
    image->SetSprite(std::move(picture));
}

// --- Queries ---

bool PackArea::IsRevealing() const {
    // The flags are set when a flip starts, not when it ends: with four of five cards tapped this
    // is true, and the fifth tap makes it false while that card is still turning. Before the deal
    // the list is empty, so it is false then too.
    return _current && std::find(_revealed.begin(), _revealed.end(), false) != _revealed.end();
}

CardView* PackArea::Card(int index) const {
    if (index < 0 || index >= CardCount()) return nullptr;
    Node* node = _cards[static_cast<size_t>(index)].Get();
    return node ? node->Get<CardView>() : nullptr;
}

bool PackArea::IsRevealed(int index) const {
    return index >= 0 && index < static_cast<int>(_revealed.size()) && _revealed[static_cast<size_t>(index)];
}

std::string PackArea::Hint() const {
    Node* node = _hint.Get();
    auto* text = node ? node->Get<Platform::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

void PackArea::SetHint(const std::string& text) const {
    Node* node = _hint.Get();
    if (auto* label = node ? node->Get<Platform::Text>() : nullptr) label->SetText(text);
}

// --- Placement rules ---

PackArea::Vec2 PackArea::SlotPosition(int index, int count) {
    // Up to three cards share one row; from four on the upper row takes the larger half. Five
    // cards give 3 + 2: columns at -1, 0 and 1 pitch above, -0.5 and 0.5 below, where a pitch is
    // the card width plus 24. The rows also lie 24 apart, with the middle of that gap at y = 20. A
    // single row keeps the upper row's height.
    const int top = count < 4 ? count : (count + 1) / 2;
    const bool inTop = index < top;
    const int column = inTop ? index : index - top;
    const int row = inTop ? top : count - top;
    const float x = (static_cast<float>(column) - static_cast<float>(row - 1) / 2) * (CardSize.x + 24);
    const float y = inTop ? CardSize.y / 2 + 12 + 20 : -(CardSize.y / 2 + 12) + 20;
    return {x, y};
}

float PackArea::FitScale(Vec2 stageSize) {
    // The hint line's height is set aside first, and the content is never enlarged. The lower
    // bound also covers a stage not yet laid out, whose size would give a zero or negative scale.
    const float fit = std::min({1.0f, stageSize.x / ContentSize.x, (stageSize.y - HintHeight) / ContentSize.y});
    return std::max(MinScale, fit);
}

// Swings between 30 and 50, once every 3.14 s or so.
float PackArea::BobY(float t) { return PackPosition.y + 10 * std::sin(2 * t); }

float PackArea::ShineX(float t) {
    // Each 2.8 s cycle sweeps for 1.2 s and then rests at 320 for 1.6 s. At t = 0.3, a is 0.25 and
    // the result -160; t = 3.1 gives the same in the next cycle.
    const float a = std::clamp(std::fmod(t, 2.8f) / 1.2f, 0.0f, 1.0f);
    // Whole 8-unit steps; nearbyint rounds halves to the even neighbour.
    return 8 * std::nearbyint((640 * a - 320) / 8);
}

Variant PackArea::FeaturedVariant(Variant sheet) {
    // Shiny never names the sheet, and Glitched does so only when nothing else is left: Glitched
    // with another finish gives that finish, Glitched with Shiny gives Glitched.
    const Variant withoutShiny = sheet & ~Variant::Shiny;
    if (withoutShiny == Variant::Glitched) return Variant::Glitched;
    return withoutShiny & ~Variant::Glitched;
}

PackArea::RevealLook PackArea::LookOf(const Core::PulledCard& pull) {
    const bool isNew = pull.IsNewCard() || pull.IsNewVariant();
    const bool big = isNew || pull.Card().Rarity() >= Core::Rarity::Epic || pull.Variant() != Variant::Normal;
    // A new card takes precedence over a new finish when both hold; a repeat pull gets null.
    const char* banner = pull.IsNewCard() ? NewCardBanner : pull.IsNewVariant() ? NewVariantBanner : nullptr;
    return {big, isNew, pull.IsNewCard(), banner};
}

// --- Fitting ---

void PackArea::LateUpdate() {
    Node* root = _root.Get();
    Node* content = _content.Get();
    if (!root || !content) return;
    const float s = FitScale(root->Transform().Size());
    // Checked every frame so the content follows a resized stage, but written only when the scale
    // differs.
    if (content->LocalScale().x != s || content->LocalScale().y != s) content->SetLocalScale({s, s, 1});
}

// --- Idle ---

void PackArea::ClearCards() {
    // Burst squares may have destroyed themselves already; DestroyAll skips such dead references.
    // Emptying the flags as well makes IsRevealing and IsRevealed false at once.
    DestroyAll(_extras);
    DestroyAll(_transient);
    DestroyAll(_cards);
    _revealed.clear();
}

void PackArea::ShowIdle() {
    // A clean stage: whatever ran for the previous pack (a pending collection, reveals, pulses,
    // bursts, a second bob) stops here, so nothing can act on cards that are gone.
    StopAllRoutines();
    // Reveals carry the generation they started in and stop when it no longer matches.
    ++_generation;
    _autoCollect = {};
    ClearCards();
    _current.reset();
    _busy = false;
    _collecting = false;
    _finishedSent = false;
    _collectPaused = false;
    _flipsDone = 0;
    if (Node* pack = _pack.Get()) {
        // Undoes the end of Opening, which leaves the pack squashed and inactive.
        pack->SetActive(true);
        pack->SetLocalScale(Vec3::One());
    }
    if (Platform::Image* fill = ImageOf(_packFill)) fill->SetColor(Palettes::Current().Pack);
    SetHint(IdleHint);
    // Started after the pack is active and the current result cleared, since the bob ends as soon
    // as either fails.
    StartRoutine(IdleBob());
}

Routine PackArea::IdleBob() {
    const double start = GetScene().Clock().time;
    for (;;) {
        Node* pack = _pack.Get();
        if (!pack || _current || !pack->ActiveSelf()) co_return;
        const float t = static_cast<float>(GetScene().Clock().time - start);
        pack->Transform().SetAnchoredPosition({0, BobY(t)});
        if (Node* shine = _shine.Get()) shine->Transform().SetAnchoredPosition({ShineX(t), 0});
        co_await NextFrame();
    }
}

// --- Opening ---

void PackArea::Play(const Core::PackResult& pack) {
    // Stops the idle bob and any leftovers of the previous pack before the new opening starts, so
    // two routines never move the pack together.
    StopAllRoutines();
    ++_generation;
    _autoCollect = {};
    _finishedSent = false;
    _collecting = false;
    // Blocks Reveal until Opening has dealt the last card.
    _busy = true;
    _collectPaused = false;
    // A copy, so the caller's result may go away while the opening plays; set before the routine
    // starts, which reads it.
    _current = pack;
    StartRoutine(Opening());
}

Routine PackArea::Opening() {
    ClearCards();
    Node* pack = _pack.Get();
    Node* content = _content.Get();
    if (!pack || !content || !_current) co_return;
    pack->SetActive(true);
    pack->SetLocalScale(Vec3::One());
    pack->Transform().SetAnchoredPosition(PackPosition);
    SetHint("");
    GameEvents::RaisePackOpened(*_current);

    if (const auto sheet = _current->Sheet()) co_await SheetIntro(*sheet);
    // The nodes can be destroyed during any wait, so the references are tested again after each
    // one.
    if (!_pack) co_return;
    co_await Anim::Shake(*_pack.Get(), ShakeDuration, 16);
    if (!_pack) co_return;
    co_await Anim::Scale(*_pack.Get(), Vec3::One(), {1.25f, 0.2f, 1}, BurstDuration, Anim::EaseOut);
    if (!_pack || !_content) co_return;
    _pack.Get()->SetActive(false);

    const int n = static_cast<int>(_current->Cards().size());
    // One face-down flag per card, sized before the first card exists; from here IsRevealing is
    // true, though taps still do nothing while busy.
    _revealed.assign(static_cast<size_t>(n), false);
    _flipsDone = 0;
    _finishedSent = false;
    const double dealStart = GetScene().Clock().time;
    for (int i = 0; i < n; ++i) {
        if (!_content) co_return;
        const Core::PulledCard& pull = _current->Cards()[static_cast<size_t>(i)];
        CardView& view = CardView::Create(*_content.Get(), CardSize);
        Node& card = Ui::At(view.GetNode(), Centre, SlotPosition(i, n), CardSize);
        view.ShowBack(pull.Card().Rarity(), pull.Variant() != Variant::Normal);
        // Chooses at the moment of the tap: the first tap turns the card, a later one opens it.
        Ui::Clickable(card, [this, i] {
            if (IsRevealed(i))
                OpenRevealed(i);
            else
                Reveal(i);
        });
        _cards.push_back(card.Ref());
        StartRoutine(Anim::Scale(card, {0, 0, 0}, Vec3::One(), CardPopDuration, Anim::EaseOutBack), card.Ref());
        // Each deadline counts from the start of the deal, not from the previous card, so frame
        // delays don't add up: the third card's wait ends at the start plus three staggers.
        co_await WaitUntil(dealStart + CardStagger * (i + 1));
    }
    _busy = false;
    SetHint(_quickRevealActive() ? SwipeHint : TapHint);
    // A pack without cards has nothing to turn: it finishes at once rather than waiting forever.
    if (n == 0) Finish();
}

Routine PackArea::SheetIntro(Variant sheet) {
    const Variant featured = FeaturedVariant(sheet);
    const Color colour = Ui::VariantColor(featured);
    GameEvents::RaiseSheetPackOpened(sheet);

    Node& label = Ui::At(Ui::Node("Planche", *_content.Get()), Centre, {0, 400}, {900, 180});
    Ui::Label(label, "PAQUET DE PLANCHE\nToutes " + Ui::VariantPlural(featured) + " !", 56, colour,
              TextAnchor::MiddleCenter, FontStyle::Bold);
    // Listed so that ClearCards removes the label if the intro is stopped midway.
    _transient.push_back(label.Ref());
    StartRoutine(Anim::Scale(label, {0, 0, 0}, Vec3::One(), 0.35f, Anim::EaseOutBack), label.Ref());

    const Color from = Palettes::Current().Pack;
    const NodeRef fill = _packFill;
    Routine tint = Anim::Over(0.3f, [fill, from, colour](float p) {
        if (Platform::Image* image = ImageOf(fill)) image->SetColor(Lerp(from, colour, std::clamp(p, 0.0f, 1.0f)));
    });
    co_await std::move(tint);
    for (int k = 0; k < 3; ++k) {
        Node* pack = _pack.Get();
        if (!pack) break;
        Burst(pack->Transform().AnchoredPosition(), colour);
        // Three bursts with growing shakes: 26, 36, then 46.
        co_await Anim::Shake(*pack, 0.35f, 26.0f + 10.0f * static_cast<float>(k));
    }
    if (Node* n = label.Ref().Get()) n->Destroy();
}

Platform::WaitRealtime PackArea::WaitUntil(double time) const {
    // A time already past gives a zero wait, so a late deal catches up.
    return WaitRealtime(std::max(0.0, time - GetScene().Clock().time));
}

// --- Reveal ---

void PackArea::Reveal(int index) {
    if (_busy || !_current || index < 0 || index >= static_cast<int>(_revealed.size()) || IsRevealed(index)) return;
    // Set before the flip starts: a second tap during the turn goes to OpenRevealed instead of
    // starting another flip and counting the card twice.
    _revealed[static_cast<size_t>(index)] = true;
    StartRoutine(RevealRoutine(index, _generation));
}

Routine PackArea::RevealRoutine(int index, uint64_t generation) {
    CardView* view = Card(index);
    if (!view || !_current) co_return;
    // A copy, because the flip callback reads it later, when the current pack may have been
    // cleared or replaced.
    const Core::PulledCard pull = _current->Cards()[static_cast<size_t>(index)];
    const RevealLook look = LookOf(pull);
    const Color highlight = look.accent ? Ui::Accent() : Ui::Gold;
    const NodeRef card = view->GetNode().Ref();

    Routine flip = view->Flip(
        [this, card, pull, look, highlight] {
            Node* node = card.Get();
            CardView* face = node ? node->Get<CardView>() : nullptr;
            if (!face) return;
            face->ShowFace(pull.Card(), pull.Variant(), "");
            GameEvents::RaiseCardRevealed(pull);
            // Repeat pulls stop here; their banner is null, which Banner's string parameter could
            // not take.
            if (!look.effects) return;
            Halo(*node, highlight);
            Burst(node->Transform().AnchoredPosition(), highlight);
            Banner(*node, look.banner, highlight);
        },
        look.bigMoment);
    co_await std::move(flip);

    // The stage may have moved on during the flip; an old flip must not count towards the new
    // pack.
    if (generation != _generation || !_current) co_return;
    // With no listener a glitched card counts like any other, so the collection is not paused with
    // nobody to resume it. The pause is set before the event, so a handler already finds it in
    // place.
    if (Core::Variants::Has(pull.Variant(), Variant::Glitched) && GlitchRevealed.HasListeners()) {
        _collectPaused = true;
        StopAutoCollect();
        GlitchRevealed.Raise(pull);
        // Handlers run inside Raise and may have changed the pack, hence the second test.
        if (generation != _generation || !_current) co_return;
    }
    // Counts finished flips, so several cards turned together can end in any order; with five
    // cards only the fifth to end reaches Finish.
    ++_flipsDone;
    if (!_finishedSent && _flipsDone >= static_cast<int>(_current->Cards().size())) Finish();
}

// --- Effects ---

void PackArea::Halo(Node& card, Color colour) {
    Node* content = _content.Get();
    if (!content) return;
    Node& halo = Ui::At(Ui::Node("Halo", *content), Centre, card.Transform().AnchoredPosition(), CardSize * HaloScale);
    // The halo is the card's sibling, not its child, since a child would draw over the card.
    // Taking the card's index pushes the card one place forward.
    halo.SetSiblingIndex(card.SiblingIndex());  // just behind the card
    Ui::Img(halo, Ui::BoxSprite(), colour);
    _extras.push_back(halo.Ref());
    StartRoutine(Pulse(halo.Ref(), GetScene().Clock().time), halo.Ref());
}

void PackArea::Burst(Vec2 centre, Color colour) {
    Node* content = _content.Get();
    if (!content) return;
    std::vector<Square> squares;
    squares.reserve(BurstSquares);
    // Drops squares of earlier bursts that are already gone, otherwise the list would grow with
    // every burst of the pack.
    std::erase_if(_transient, [](const NodeRef& r) { return !r; });
    for (int i = 0; i < BurstSquares; ++i) {
        const float side = Platform::Random::Range(16.0f, 30.0f);
        const float r = static_cast<float>(Platform::Random::NextDouble());
        const float distance = Platform::Random::Range(220.0f, 380.0f);
        // Each square has a 22.5 degree sector and strays at most 13.5 degrees into it, so
        // neighbours stay at least 9 degrees apart: square 4 flies between 90 and 103.5.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.6f * r) / BurstSquares;
        Node& square = Ui::At(Ui::Node("Éclat", *content), Centre, centre, {side, side});
        // Squares 0, 3, 6, 9, 12 and 15 are white, the other ten coloured.
        Ui::Img(square, nullptr, i % 3 == 0 ? Color::White() : colour);
        _transient.push_back(square.Ref());
        squares.push_back({square.Ref(), Vec2{std::cos(angle), std::sin(angle)} * distance});
    }
    StartRoutine(FlyApart(std::move(squares), centre));
}

void PackArea::Banner(Node& card, const std::string& text, Color colour) {
    // A child of the card, so it moves and disappears with it and needs no entry in the clean-up
    // lists.
    Node& banner = Ui::Box(card, "Bandeau", colour);
    Ui::At(banner, {0.5f, 1}, {0, 6}, {CardSize.x * 1.08f, 64});
    Ui::Label(banner, text, 30, Ui::Outline(), TextAnchor::MiddleCenter, FontStyle::Bold);
    StartRoutine(Anim::Scale(banner, {0, 0, 0}, Vec3::One(), 0.3f, Anim::EaseOutBack), banner.Ref());
}

}  // namespace ZimbryCards::App
