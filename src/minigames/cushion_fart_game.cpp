/*
 * Moves a cursor back and forth along a bar and judges each tap by its distance from the zone's
 * centre. Positions, widths and speed are kept as fractions of the bar and become canvas units
 * only when drawn. A tap changes the state at once, while the redraw waits for the next tick.
 */
#include "minigames/cushion_fart_game.h"

#include <algorithm>
#include <cmath>

#include "core/base/format.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/ui.h"

namespace ZimbryCards::App::MiniGames {

using Platform::FontStyle;
using Platform::TextAnchor;

void CushionFartGame::Place(Node& rect, float c, float w, float h) {
    // The anchor is the bar's left edge, so the margin is added to the position: c = 0.5 gives 0.5
    // × 860 + 8 = 438, the middle of the 876-unit bar.
    Platform::RectTransform& r = rect.Transform();
    r.SetAnchors({0, 0.5f}, {0, 0.5f});
    r.SetPivot({0.5f, 0.5f});
    r.SetAnchoredPosition({c * BarWidth + 8, 0});
    r.SetSizeDelta({std::max(12.0f, w * BarWidth), h});
}

void CushionFartGame::Build() {
    Node& area = Area();
    Node& cushion = Ui::At(Ui::Box(area, "Coussin", Ui::Hex(0xE07AA0)), {0.5f, 0.5f}, {0, 220}, {460, 280});
    Ui::Label(cushion, "COUSSIN", 56, Ui::Outline(), TextAnchor::MiddleCenter, FontStyle::Bold);
    _cushion = cushion.Ref();

    Node& bar = Ui::At(Ui::Box(area, "Barre", Ui::Panel()), {0.5f, 0.5f}, {0, -200}, {876, 100});
    Node& zone = Ui::Node("Zone parfaite", bar);
    Ui::Img(zone, nullptr, Ui::Hex(0x4FA35A));
    Node& cursor = Ui::Node("Curseur", bar);
    Ui::Img(cursor, nullptr, Ui::Ink());
    _zone = zone.Ref();
    _cursor = cursor.Ref();

    _counter = AreaLabel(40, Ui::InkDim(), {0, -340}, {800, 60}).NodeHandle();

    NewZone();
    UpdateVisuals();
}

// Reads the current width, so after a hit it must run once the zone has narrowed: at 0.28 the
// centre falls between 0.29 and 0.71.
void CushionFartGame::NewZone() {
    const float half = _zoneWidth / 2;
    _zoneCenter = RandomRange(half + 0.15f, 0.85f - half);
}

void CushionFartGame::UpdateVisuals() {
    if (Node* zone = _zone.Get()) Place(*zone, _zoneCenter, _zoneWidth, 80);
    if (Node* cursor = _cursor.Get()) Place(*cursor, _cursorT, 0.02f, 120);
    SetLabel(_counter, Core::Format("Essais : {0} / {1}   ·   Prouts : {2}", _tries, Attempts, _hits));
}

void CushionFartGame::Tick(float dt) {
    _cursorT += _direction * _speed * dt;
    // Overshoot is dropped at either edge, so a long step cannot carry the cursor off the bar.
    if (_cursorT > 1) {
        _cursorT = 1;
        _direction = -1;
    } else if (_cursorT < 0) {
        _cursorT = 0;
        _direction = 1;
    }
    UpdateVisuals();
}

void CushionFartGame::OnTap(Vec2) {
    _tries += 1;
    if (std::fabs(_cursorT - _zoneCenter) <= _zoneWidth / 2) {
        _hits += 1;
        Sound("prout");
        Reward(1.2f);
        Feedback(_hits > 3 ? "PROUUUUT !" : "PROUT !", Ui::Accent());
        if (Node* cushion = _cushion.Get())
            StartRoutine(Anim::Scale(*cushion, {1.3f, 0.6f, 1}, Platform::Vec3::One(), 0.35f, Anim::EaseOutBack));
        // The floor takes effect at the fifth hit: about 0.089 × 0.75 = 0.066 becomes 0.08.
        _zoneWidth = std::max(0.08f, 0.75f * _zoneWidth);
        _speed = 1.15f * _speed;
    } else {
        Feedback("pfff…", Ui::InkDim());
        Sound("rate");
    }
    NewZone();
    // The zone, cursor and counter are drawn again only by the next tick, and there is none.
    if (_tries >= Attempts) SetOver(true);
}

// At least three tries are counted, so one hit in one try gives 1/3, not full marks.
double CushionFartGame::ComputeScore() { return static_cast<double>(_hits) / std::max(3, _tries); }

}  // namespace ZimbryCards::App::MiniGames
