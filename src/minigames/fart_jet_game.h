#pragma once
// The fart-jet game: gravity pulls the player's square down, each tap sets an upward speed, and
// pairs of columns scroll in from the right with a gap to pass through. Every column passed
// without a touch is a good action.
#include <vector>

#include "minigames/mini_game_base.h"

namespace ZimbryCards::App::MiniGames {

class FartJetGame final : public MiniGameBase {
public:
    static constexpr float Gravity = -2300;      // units/s²
    static constexpr float Puff = 880;           // upward speed a tap sets, units/s
    static constexpr float Speed = 430;          // leftward speed of the columns, units/s
    static constexpr float SpawnEvery = 1.5f;    // seconds between columns
    static constexpr float PlayerX = -300;
    static constexpr float PlayerSize = 90;
    static constexpr float ColumnWidth = 140;
    static constexpr float Gap = 430;            // height of the gap between a column's halves
    static constexpr float Top = 640;            // top of the play field
    static constexpr float Bottom = -640;        // bottom of the play field

    struct Column {
        Platform::NodeRef Upper, Lower;
        float X = 0;          // the column's centre
        float GapCenter = 0;  // the gap's centre
        bool Hit = false;     // the player touched it
        bool Judged = false;  // it has gone past the player
    };

    std::string Title() const override { return "Prout propulsé"; }
    std::string Instruction() const override {
        return "Touche l'écran pour péter vers le haut et passe dans les trous";
    }

    float PlayerY() const { return _y; }
    float PlayerSpeed() const { return _vy; }
    // Every column spawned, in spawn order.
    const std::vector<Column>& Columns() const { return _columns; }
    int Clean() const { return _clean; }
    int JudgedCount() const { return _judged; }

    // Places both halves of a column, shown only while it is on the field.
    static void Layout(const Column& column);

protected:
    void Build() override;
    void Tick(float dt) override;
    void OnTap(Vec2 local) override;
    double ComputeScore() override;

private:
    void Spawn();
    static Platform::Routine PuffCloud(Platform::NodeRef cloud);

    std::vector<Column> _columns;
    Platform::NodeRef _player, _counter;
    float _y = 0;
    float _vy = 0;
    float _nextSpawn = 0.6f;
    float _flash = 0;
    int _clean = 0;
    int _judged = 0;
};

}  // namespace ZimbryCards::App::MiniGames
