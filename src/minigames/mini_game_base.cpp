/*
 * Runs a mini-game from setup to stored score. Init prepares the area and lets the game build its
 * nodes; the loop then advances the clock and ticks the game once per frame until time runs out or
 * the game is over. Taps arrive between steps and may call Reward, which brings the end closer.
 * Coroutines here hold node references rather than pointers and look the node up again after
 * waiting, since it may have been destroyed meanwhile.
 */
#include "minigames/mini_game_base.h"

#include <algorithm>
#include <cstdint>

#include "events/game_events.h"
#include "core/base/format.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/system/random.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/ui.h"

namespace ZimbryCards::App::MiniGames {

using Platform::NodeRef;
using Platform::Routine;

namespace {

// One pointer shared by all games, so a source set here must stay alive until it is replaced or
// set back to null.
Core::IRandomSource* randomSource = nullptr;

// Multiplies in 64 bits, so a large count or rate cannot overflow before the cap is applied.
int64_t CappedEnergy(int64_t actions, int perAction, int max) { return std::min(actions * perAction, int64_t{max}); }

}  // namespace

// Rounding comes first, so a raw score a hair under 1, such as 0.99999999, is stored as exactly 1.
double ClampScore(double raw) {
    const float f = static_cast<float>(raw);
    if (!(f > 0)) return 0;  // NaN included
    return f >= 1 ? 1.0 : static_cast<double>(f);
}

void MiniGameBase::UseRandomSource(Core::IRandomSource* source) { randomSource = source; }

float MiniGameBase::RandomRange(float min, float max) {
    if (!randomSource) return Platform::Random::Range(min, max);
    // An empty or reversed range gives min without drawing from the source; it also keeps the
    // bounds passed to std::clamp in order.
    if (!(max > min)) return min;
    return std::clamp(min + (max - min) * static_cast<float>(randomSource->NextDouble()), min, max);
}

int MiniGameBase::RandomRange(int min, int max) {
    if (!randomSource) return Platform::Random::Range(min, max);
    if (max <= min) return min;
    return min + randomSource->NextInt(max - min);
}

void MiniGameBase::Sound(const std::string& name) { GameEvents::RaiseMiniGameSound(name); }

// The bonus shortens what is left without moving the clock: with a duration of 10, 6 s played and
// 3.6 s earned, 0.4 s remain, and events timed on Elapsed keep their moments.
float MiniGameBase::Remaining() const { return std::max(0.0f, Duration() - _elapsed - _timeBonus); }

int MiniGameBase::ActionEnergy() const {
    return static_cast<int>(CappedEnergy(_goodActions, _energyPerAction, _actionEnergyMax));
}

MiniGameBase::Node& MiniGameBase::Area() const {
    Node* area = _area.Get();
    return area ? *area : GetNode();
}

void MiniGameBase::Init(Node& area) {
    // Set before anything else, because the label and the game's nodes are created through Area().
    _area = area.Ref();
    // Game nodes are not hit targets, so a press anywhere in the area lands here.
    Ui::Img(area, nullptr, Color::Clear(), true);
    // Created before Build, so that a game can already call Feedback while building.
    Platform::Text& feedback = AreaLabel(72, Ui::Accent(), {0, 520}, {1000, 120}, true);
    _feedback = feedback.NodeHandle();
    Build();
    feedback.GetNode().SetAsLastSibling();
}

Routine MiniGameBase::Play() { return Loop(NodeHandle()); }

MiniGameBase* MiniGameBase::On(const NodeRef& area) {
    Node* node = area.Get();
    return node ? node->Get<MiniGameBase>() : nullptr;
}

// Static and tied to the node, not to the object, so it never resumes on a destroyed game. A 0.2 s
// frame advances the clock by only 0.05 s.
Routine MiniGameBase::Loop(NodeRef area) {
    MiniGameBase* game = On(area);
    if (!game) co_return;
    game->_running = true;
    while (!game->_over && game->Remaining() > 0) {
        // The game's clock is the sum of capped steps, not wall time.
        const float dt = std::min(static_cast<float>(game->GetScene().Clock().delta), MaxStep);
        game->_elapsed += dt;
        game->Tick(dt);
        co_await Platform::NextFrame();
        // If the area has gone during the wait, the loop stops here and no score is computed.
        game = On(area);
        if (!game) co_return;
    }
    game->Finish();
}

void MiniGameBase::Finish() {
    _running = false;
    _score = ClampScore(ComputeScore());
}

void MiniGameBase::Abort() {
    _score = 0;
    _over = true;
}

void MiniGameBase::OnPointerDown(Platform::PointerEventData& data) {
    // A finished game takes no more taps, even before the loop notices at its next step.
    if (!_running || _over) return;
    const auto local = Area().Transform().ScreenPointToLocalPoint(data.position);
    if (local) OnTap(*local);
}

void MiniGameBase::Reward(float seconds) {
    if (!_running) return;
    _timeBonus += seconds;
    Sound("reussite");
    const int64_t before = _goodActions;
    _goodActions += 1;
    // The energy shown is the growth of the capped total, not the plain rate: at 2 per action with
    // a cap of 5 the totals run 2, 4, 5, so the third action shows +1 and the fourth shows no
    // energy.
    const int64_t energy = CappedEnergy(before + 1, _energyPerAction, _actionEnergyMax) -
                           CappedEnergy(before, _energyPerAction, _actionEnergyMax);
    const std::string text = energy <= 0 ? Core::Format("-{0:0.#} s", seconds)
                                         : Core::Format("-{0:0.#} s  +{1} énergie", seconds, energy);
    const Color accent = Ui::Accent();
    Platform::Text& label =
        Ui::Label(Area(), text, 44, accent, Platform::TextAnchor::MiddleCenter, Platform::FontStyle::Bold);
    Ui::At(label.GetNode(), {1, 1}, {-220, -40}, {420, 70});
    StartRoutine(Floater(label.NodeHandle(), accent));
}

// Starts at the position Reward gave the label and rises 80 units while fading slowly at first: at
// t = 0.5 it is at y = 0 with alpha 0.75. The label is destroyed at the end, so floaters do not
// pile up in the area.
Routine MiniGameBase::Floater(NodeRef label, Color colour) {
    // Named before the await: GCC 12 destroys a temporary there twice.
    const auto rise = [label, colour](float t) {
        Node* node = label.Get();
        if (!node) return;
        node->Transform().SetAnchoredPosition({-220, 80 * t - 40});
        if (auto* text = node->Get<Platform::Text>()) text->SetColor({colour.r, colour.g, colour.b, 1 - t * t});
    };
    co_await Anim::Over(0.7f, rise);
    if (Node* node = label.Get()) node->Destroy();
}

void MiniGameBase::Feedback(const std::string& text, Color colour) {
    Node* node = _feedback.Get();
    if (!node) return;
    auto* label = node->Get<Platform::Text>();
    label->SetText(text);
    label->SetColor(colour);
    // Without this stop, the earlier word's routine would blank the new one too soon: a word shown
    // 0.6 s after another would vanish about 0.1 s later.
    if (_feedbackRoutine) StopRoutine(_feedbackRoutine);
    _feedbackRoutine = StartRoutine(FeedbackRoutine(_feedback));
}

Routine MiniGameBase::FeedbackRoutine(NodeRef label) {
    Node* node = label.Get();
    if (!node) co_return;
    co_await Anim::Scale(*node, {1.4f, 1.4f, 1.4f}, Platform::Vec3::One(), 0.2f, Anim::EaseOutBack);
    co_await Platform::WaitRealtime(0.5);
    if (Node* n = label.Get())
        if (auto* text = n->Get<Platform::Text>()) text->SetText("");
}

// The animation ends at scale 1 whatever the node's scale was before, so it suits only nodes that
// normally rest at 1.
void MiniGameBase::Pop(Node& node, float amount) {
    StartRoutine(Anim::Scale(node, {amount, amount, amount}, Platform::Vec3::One(), 0.25f, Anim::EaseOutBack));
}

MiniGameBase::Node& MiniGameBase::Place(std::string name, Vec2 position, Vec2 size) {
    return Ui::At(Ui::Node(std::move(name), Area()), {0.5f, 0.5f}, position, size);
}

Platform::Text& MiniGameBase::AreaLabel(int fontSize, Color colour, Vec2 position, Vec2 size, bool bold) {
    Platform::Text& label = Ui::Label(Area(), "", fontSize, colour, Platform::TextAnchor::MiddleCenter,
                                      bold ? Platform::FontStyle::Bold : Platform::FontStyle::Normal);
    Ui::At(label.GetNode(), {0.5f, 0.5f}, position, size);
    return label;
}

// Does nothing when the node or its text is gone, so games can keep a reference and update it each
// tick without checking.
void MiniGameBase::SetLabel(const NodeRef& label, std::string text) {
    if (Node* node = label.Get())
        if (auto* t = node->Get<Platform::Text>()) t->SetText(std::move(text));
}

}  // namespace ZimbryCards::App::MiniGames
