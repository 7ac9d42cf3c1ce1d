#pragma once
// The flush game: eight beats, each announced by a ring that shrinks onto the target; the player
// taps on the beat. A perfect or good tap shortens the game, so a good run may end before its
// last beats, which then do not count.
#include <array>

#include "minigames/mini_game_base.h"

namespace ZimbryCards::App::MiniGames {

class FlushGame final : public MiniGameBase {
public:
    static constexpr int Beats = 8;
    // Time of beat 0, seconds of played time.
    static constexpr float FirstBeat = 1;
    static constexpr float Interval = 0.85f;
    // The ring shows this long before its beat.
    static constexpr float Approach = 0.85f;
    static constexpr float Perfect = 0.12f;
    static constexpr float Good = 0.25f;
    // An untapped beat is missed this long after its time.
    static constexpr float MissAfter = 0.3f;
    // Taps farther than this from the next open beat are ignored.
    static constexpr float TapWindow = 0.45f;

    std::string Title() const override { return "Chasse d'eau"; }
    std::string Instruction() const override {
        return "Touche l'écran quand l'anneau recouvre la cible, en rythme";
    }
    float Duration() const override { return 7.35f; }

    // Seconds of played time at which beat i falls.
    static float BeatTime(int i) { return FirstBeat + Interval * static_cast<float>(i); }
    // The lowest beat not yet judged, or -1.
    int NextBeat() const;
    float Points(int beat) const { return _points[static_cast<size_t>(beat)]; }
    bool Judged(int beat) const { return _judged[static_cast<size_t>(beat)]; }

protected:
    void Build() override;
    void Tick(float dt) override;
    void OnTap(Vec2 local) override;
    double ComputeScore() override;

private:
    void Judge(int beat, float points);

    std::array<float, Beats> _points{};
    std::array<bool, Beats> _judged{};
    Platform::NodeRef _ring, _bowl, _counter;
};

}  // namespace ZimbryCards::App::MiniGames
