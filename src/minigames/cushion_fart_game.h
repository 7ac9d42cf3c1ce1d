#pragma once
// The cushion game: a cursor sweeps a bar and the player taps while it is inside the green zone,
// which narrows after every hit while the cursor speeds up; six taps end the game.
#include "minigames/mini_game_base.h"

namespace ZimbryCards::App::MiniGames {

class CushionFartGame final : public MiniGameBase {
public:
    // Taps per game.
    static constexpr int Attempts = 6;
    // Usable width of the bar, between its 8-unit inner margins.
    static constexpr float BarWidth = 860;

    std::string Title() const override { return "Coussin péteur"; }
    std::string Instruction() const override { return "Touche l'écran quand le curseur est dans la zone verte"; }

    // Cursor position and zone, as bar fractions; speed in bar fractions per second.
    float CursorT() const { return _cursorT; }
    float ZoneCenter() const { return _zoneCenter; }
    float ZoneWidth() const { return _zoneWidth; }
    float Speed() const { return _speed; }
    int Tries() const { return _tries; }
    int Hits() const { return _hits; }

    // Places a rect of the bar centred at bar fraction c, w bar fractions wide (at least 12 units).
    static void Place(Node& rect, float c, float w, float h);

protected:
    void Build() override;
    void Tick(float dt) override;
    void OnTap(Vec2 local) override;
    double ComputeScore() override;

private:
    // A zone centre that keeps the whole zone between 0.15 and 0.85 of the bar.
    void NewZone();
    void UpdateVisuals();

    Platform::NodeRef _cushion, _zone, _cursor, _counter;
    float _cursorT = 0;
    float _direction = 1;
    float _speed = 0.9f;
    float _zoneCenter = 0.5f;
    float _zoneWidth = 0.28f;
    int _tries = 0;
    int _hits = 0;
};

}  // namespace ZimbryCards::App::MiniGames
