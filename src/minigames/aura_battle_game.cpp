/*
 * Runs a race between two aura gauges: the opponent's rises steadily with time, the player's rises
 * by tapping poses. One pose node is reused throughout; NewPose moves it and draws its value
 * again, after a completed pose or when it expires. Tick advances the clock and refreshes both
 * gauges, OnTap adds the player's gains, and ComputeScore compares the two totals.
 */
#include "minigames/aura_battle_game.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/ui.h"

namespace ZimbryCards::App::MiniGames {

using Platform::FontStyle;
using Platform::TextAnchor;

const std::array<std::string, 5> AuraBattleGame::Poses = {"Regard qui tue", "Bras croisés", "Lunettes de soleil",
                                                          "Col relevé", "Regard au loin"};

namespace {

// Only the display is clamped: aura above MaxAura shows a full gauge while the total behind it
// keeps counting.
void Fill(const Platform::NodeRef& ref, float aura) {
    if (Platform::Node* node = ref.Get())
        if (auto* image = node->Get<Platform::Image>())
            image->SetFillAmount(std::clamp(aura / AuraBattleGame::MaxAura, 0.0f, 1.0f));
}

}  // namespace

Platform::NodeRef AuraBattleGame::Gauge(const std::string& label, float x, Color colour) {
    Node& gauge = Place(label, {x, -40}, {90, 900});
    Ui::Img(gauge, Ui::BoxSprite(), Ui::Panel());
    Node& level = Ui::Stretch(Ui::Node("Niveau", gauge), 8, 8, 8, 8);
    Platform::Image& fill = Ui::Img(level, Ui::BoxSprite(), colour);
    fill.SetType(Platform::ImageType::Filled);
    fill.SetFillMethod(Platform::FillMethod::Vertical);
    fill.SetFillOrigin(Platform::FillOrigin::Bottom);
    fill.SetFillAmount(0);
    SetLabel(AreaLabel(32, colour, {x, -540}, {260, 50}).NodeHandle(), label);
    // The inner level is returned, not the frame, because Fill needs the node whose image is
    // filled.
    return level.Ref();
}

void AuraBattleGame::Build() {
    _playerGauge = Gauge("Ton aura", -420, Ui::Accent());
    _opponentGauge = Gauge("Adversaire", 420, Ui::Danger);
    Node& pose = Ui::At(Ui::Box(Area(), "Pose", Ui::Hex(0xA05AD8)), {0.5f, 0.5f}, {0, 0}, {PoseSize, PoseSize});
    _poseLabel = Ui::Label(pose, "", 34, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Bold).NodeHandle();
    _pose = pose.Ref();
    // Comes last: it places the pose and writes its label, so both have to exist.
    NewPose();
}

MiniGameBase::Vec2 AuraBattleGame::PoseCenter() const {
    const Node* pose = _pose.Get();
    return pose ? pose->Transform().AnchoredPosition() : Vec2{};
}

void AuraBattleGame::NewPose() {
    _poseAge = 0;
    // Drawn in this order: kind, x, y, name.
    const bool twice = RandomRange(0.0f, 1.0f) < 0.35f;
    _tapsLeft = twice ? 2 : 1;
    // A double pose pays 22 for two taps, a little more than two single ones at 10 each.
    _poseValue = twice ? 22 : 10;
    const float x = RandomRange(-220.0f, 220.0f);
    const float y = RandomRange(-350.0f, 380.0f);
    const std::string& name = Poses[static_cast<size_t>(RandomRange(0, static_cast<int>(Poses.size())))];
    Node* pose = _pose.Get();
    if (pose) Ui::At(*pose, {0.5f, 0.5f}, {x, y}, {PoseSize, PoseSize});
    UpdatePoseLabel(name);
    // Only the scale is animated; OnTap measures from the position, so a tap counts even while the
    // pose is growing.
    if (pose) StartRoutine(Anim::Scale(*pose, {0, 0, 0}, Platform::Vec3::One(), 0.18f, Anim::EaseOutBack));
}

void AuraBattleGame::UpdatePoseLabel(const std::string& name) {
    _poseName = name;
    SetLabel(_poseLabel, _tapsLeft == 2 ? name + "\n×2" : name);
}

void AuraBattleGame::Tick(float dt) {
    _opponentAura += OpponentRate * dt;
    _poseAge += dt;
    // A pose left untapped vanishes without a penalty.
    if (_poseAge > PoseLifetime) NewPose();
    Fill(_playerGauge, _playerAura);
    Fill(_opponentGauge, _opponentAura);
}

void AuraBattleGame::OnTap(Vec2 local) {
    const Vec2 d = local - PoseCenter();
    if (std::sqrt(d.x * d.x + d.y * d.y) > HitRadius) return;
    _tapsLeft -= 1;
    // The first tap of a double pose earns nothing yet and does not restart its age, so the second
    // must land within the same lifetime.
    if (_tapsLeft > 0) {
        if (Node* pose = _pose.Get()) Pop(*pose, 1.15f);
        UpdatePoseLabel(_poseName);
        return;
    }
    _playerAura += static_cast<float>(_poseValue);
    const bool big = _poseValue > 10;
    Reward(big ? 1.0f : 0.6f);
    Feedback(big ? "AURA ++" : "Aura +", Ui::Accent());
    Sound("aura");
    NewPose();
}

// Equal totals give 0.5 and a lead of 75 gives 1. For example 62 against 32 is a lead of 30, so 30
// / 150 + 0.5 = 0.7. The result is not clamped here.
double AuraBattleGame::ComputeScore() {
    const float lead = _playerAura - _opponentAura;
    return static_cast<double>(lead) / 150 + 0.5;
}

}  // namespace ZimbryCards::App::MiniGames
