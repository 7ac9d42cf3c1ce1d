// The pack stage once every card is face up: the finish, the automatic and manual collection,
// the flight of the cards to the collect target, taps on face-up cards, and the swipe that
// reveals every card at once.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "events/game_events.h"
#include "app/zimbry_app.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "screens/home/pack_area.h"
#include "ui/anim.h"

namespace ZimbryCards::App {

using Platform::Node;
using Platform::NodeRef;
using Platform::Routine;

namespace {

constexpr float ArcHeight = 160;
constexpr float BumpDuration = 0.3f;

Routine Fly(NodeRef card, PackArea::Vec2 target, float duration) {
    Node* node = card.Get();
    if (!node) co_return;
    const PackArea::Vec2 start = node->Transform().AnchoredPosition();
    Routine flight = Anim::Over(duration, [card, start, target](float p) {
        Node* n = card.Get();
        if (!n) return;
        const PackArea::FlightPose pose = PackArea::FlightAt(start, target, p);
        n->Transform().SetAnchoredPosition(pose.position);
        n->SetLocalScale({pose.scale, pose.scale, pose.scale});
        n->SetLocalRotation(pose.rotation);
    });
    co_await std::move(flight);
    if (Node* n = card.Get()) n->SetActive(false);
}

}  // namespace

PackArea::FlightPose PackArea::FlightAt(Vec2 start, Vec2 target, float p) {
    const float arc = ArcHeight * std::sin(std::numbers::pi_v<float> * p);
    const Vec2 position = start + (target - start) * (p * p) + Vec2{0, arc};
    const float scale = 1 - 0.88f * std::min(p * p, 1.0f);
    const float rotation = -25 * std::clamp(p, 0.0f, 1.0f);
    return {position, scale, rotation};
}

// --- Finish and collection ---

void PackArea::Finish() {
    _finishedSent = true;
    GameEvents::RaisePackFinished(*_current);
    SetHint(ShowingHint);
    if (!_collectPaused) StartAutoCollect();
}

bool PackArea::IsAutoCollectPending() const { return _autoCollect.IsRunning(); }

void PackArea::StartAutoCollect() { _autoCollect = StartRoutine(AutoCollect()); }

void PackArea::StopAutoCollect() {
    if (_autoCollect) StopRoutine(_autoCollect);
    _autoCollect = {};
}

void PackArea::CollectNow() {
    if (!IsShowingCards()) return;
    StopAutoCollect();
    StartRoutine(Collect());
}

void PackArea::ResumeAutoCollect() {
    _collectPaused = false;
    if (IsShowingCards() && !IsAutoCollectPending()) StartAutoCollect();
}

Routine PackArea::AutoCollect() {
    co_await Platform::WaitRealtime(AutoCollectDelay);
    _autoCollect = {};
    co_await Collect();
}

Routine PackArea::Collect() {
    // Only a pack on show is collected, and only once.
    if (!_current || _collecting) co_return;
    _collecting = true;
    SetHint("");
    for (const NodeRef& ref : _extras)
        if (Node* n = ref.Get()) n->Destroy();
    _extras.clear();

    const Core::PackResult pack = *_current;
    Vec2 target = DefaultTarget;
    if (Node* goal = _collectTarget.Get())
        if (Node* content = _content.Get())
            if (const auto local = content->Transform().LocalPointOf(*goal)) target = *local;

    const std::vector<NodeRef> cards = _cards;
    const double start = GetScene().Clock().time;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]) StartRoutine(Fly(cards[i], target, FlightDuration), cards[i]);
        co_await WaitUntil(start + FlightStagger * static_cast<double>(i + 1));
    }
    // The last flight lands within this time.
    co_await WaitUntil(start + FlightStagger * static_cast<double>(cards.size()) + FlightDuration);

    GameEvents::RaiseCardsCollected(pack);
    // The bump runs on the application, not on the stage: a pack played right after must not
    // cut it short and leave the button at the wrong size.
    if (Node* goal = _collectTarget.Get())
        ZimbryApp::Run(Anim::Scale(*goal, {1.2f, 1.2f, 1.2f}, {1, 1, 1}, BumpDuration, Anim::EaseOutBack), goal->Ref());
    _collecting = false;
    ShowIdle();
    Finished.Raise(pack);
}

// --- Taps on face-up cards ---

void PackArea::OpenRevealed(int index) {
    if (_collecting || !_current || !CardTapped.HasListeners()) return;
    if (index < 0 || index >= static_cast<int>(_current->Cards().size())) return;
    StopAutoCollect();
    const Core::PulledCard pull = _current->Cards()[static_cast<size_t>(index)];
    CardTapped.Raise(pull);
}

// --- Swipe to reveal all ---

void PackArea::OnBeginDrag(Platform::PointerEventData&) {
    _dragX = 0;
    _swipeUsed = false;
}

void PackArea::OnDrag(Platform::PointerEventData& data) {
    if (_swipeUsed || _busy || !IsRevealing() || !_quickRevealActive()) return;
    _dragX += data.delta.x;
    if (std::abs(_dragX) < SwipeDistance) return;
    _swipeUsed = true;
    RevealAll();
}

void PackArea::OnEndDrag(Platform::PointerEventData&) { _dragX = 0; }

void PackArea::RevealAll() {
    if (_busy || !IsRevealing()) return;
    StartRoutine(RevealAllRoutine(_generation));
}

Routine PackArea::RevealAllRoutine(uint64_t generation) {
    double next = GetScene().Clock().time;
    for (int i = 0; generation == _generation && i < static_cast<int>(_revealed.size()); ++i) {
        if (IsRevealed(i)) continue;
        Reveal(i);
        if (!IsRevealing()) co_return;
        next += RevealAllStagger;
        co_await WaitUntil(next);
    }
}

}  // namespace ZimbryCards::App
