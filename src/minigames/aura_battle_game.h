#pragma once
// The aura battle: poses pop up at random places and vanish after 1.6 s; completing one (two taps
// for a "×2" pose) fills the player's aura gauge while the opponent's rises steadily.
#include <array>
#include <string>

#include "minigames/mini_game_base.h"

namespace ZimbryCards::Platform {
class Image;
}

namespace ZimbryCards::App::MiniGames {

class AuraBattleGame final : public MiniGameBase {
public:
    static constexpr float OpponentRate = 13;  // aura per second
    static constexpr float PoseLifetime = 1.6f;
    static constexpr float PoseSize = 240;
    static constexpr float MaxAura = 160;
    // A tap counts within this distance of the pose's centre, a little beyond the square.
    static constexpr float HitRadius = 144;
    static const std::array<std::string, 5> Poses;

    std::string Title() const override { return "Battle d'aura"; }
    std::string Instruction() const override {
        return "Touche les poses avant qu'elles disparaissent ; « ×2 » = deux fois";
    }

    float PlayerAura() const { return _playerAura; }
    float OpponentAura() const { return _opponentAura; }
    float PoseAge() const { return _poseAge; }
    int TapsLeft() const { return _tapsLeft; }
    int PoseValue() const { return _poseValue; }
    const std::string& PoseName() const { return _poseName; }
    // The pose's centre in area coordinates.
    Vec2 PoseCenter() const;

protected:
    void Build() override;
    void Tick(float dt) override;
    void OnTap(Vec2 local) override;
    double ComputeScore() override;

private:
    // A gauge named after its label, centred at x; returns its fill.
    Platform::NodeRef Gauge(const std::string& label, float x, Color colour);
    void NewPose();
    void UpdatePoseLabel(const std::string& name);

    Platform::NodeRef _pose, _poseLabel, _playerGauge, _opponentGauge;
    float _playerAura = 0;
    float _opponentAura = 0;
    float _poseAge = 0;
    int _tapsLeft = 1;
    int _poseValue = 10;
    std::string _poseName;
};

}  // namespace ZimbryCards::App::MiniGames
