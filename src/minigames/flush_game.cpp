/*
 * Runs a rhythm game on played time, with each beat at a fixed moment. A beat is judged at most
 * once, either by a tap near it or by the tick once it has gone by untouched. Taps and the ring
 * both follow the lowest open beat, and the game ends early when none is left.
 */
#include "minigames/flush_game.h"

#include <algorithm>
#include <cmath>

#include "core/base/format.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "ui/ui.h"

namespace ZimbryCards::App::MiniGames {

using Platform::FontStyle;
using Platform::TextAnchor;

int FlushGame::NextBeat() const {
    for (int i = 0; i < Beats; ++i)
        if (!_judged[static_cast<size_t>(i)]) return i;
    return -1;
}

void FlushGame::Build() {
    Node& bowl = Ui::At(Ui::Box(Area(), "Cuvette", Ui::Hex(0xDDE6F0)), {0.5f, 0.5f}, {0, 340}, {360, 240});
    Ui::Label(bowl, "CHASSE", 52, Ui::Outline(), TextAnchor::MiddleCenter, FontStyle::Bold);
    _bowl = bowl.Ref();

    Ui::Img(Place("Cible", {0, -160}, {300, 300}), Ui::RingSprite(), Ui::Hex(0x3E7FE0));
    Node& ring = Place("Anneau", {0, -160}, {300, 300});
    Ui::Img(ring, Ui::RingSprite(), Ui::Ink());
    // Shown only in the approach of a beat; the first one is still a second away.
    ring.SetActive(false);
    _ring = ring.Ref();

    _counter = AreaLabel(40, Ui::InkDim(), {0, -420}, {800, 60}).NodeHandle();
}

void FlushGame::Judge(int beat, float points) {
    _judged[static_cast<size_t>(beat)] = true;
    _points[static_cast<size_t>(beat)] = points;
}

// The step is ignored because Elapsed already includes it. Misses are settled first, so the ring
// and counter move on to the following beat in the same tick.
void FlushGame::Tick(float) {
    const float e = Elapsed();
    for (int i = 0; i < Beats; ++i) {
        if (_judged[static_cast<size_t>(i)] || !(e > BeatTime(i) + MissAfter)) continue;
        Judge(i, 0);
        Feedback("Raté", Ui::InkDim());
        Sound("rate");
    }
    Node* ring = _ring.Get();
    const int n = NextBeat();
    if (n < 0) {
        SetOver(true);
        if (ring) ring->SetActive(false);
        return;
    }
    const float d = BeatTime(n) - e;
    if (ring) {
        ring->SetActive(d <= Approach);
        // Shrinks from 3 at the start of the approach to 1 on the beat: 0.425 s ahead it is 1 + 2
        // × 0.5 = 2. After the beat the clamp holds it at 1.
        const float s = 1 + 2 * std::clamp(d / Approach, 0.0f, 1.0f);
        ring->SetLocalScale({s, s, s});
    }
    SetLabel(_counter, Core::Format("Temps {0} / {1}", n + 1, Beats));
}

void FlushGame::OnTap(Vec2) {
    const int n = NextBeat();
    if (n < 0) return;
    const float err = std::fabs(Elapsed() - BeatTime(n));
    // Inside the window even a bad tap uses up its beat: for beat 1, at 1.85 s, a tap at 1.45 s
    // scores 0, while one at 1.35 s leaves it open.
    if (err > TapWindow) return;
    Node* bowl = _bowl.Get();
    if (err <= Perfect) {
        Judge(n, 1);
        Reward(0.5f);
        Feedback("PARFAIT !", Ui::Accent());
        Sound("chasse");
        if (bowl) Pop(*bowl, 1.25f);
    } else if (err <= Good) {
        Judge(n, 0.6f);
        Reward(0.25f);
        Feedback("Bien", Ui::Ink());
        Sound("chasse");
        if (bowl) Pop(*bowl, 1.1f);
    } else {
        Judge(n, 0);
        Feedback("Raté", Ui::InkDim());
        Sound("rate");
    }
}

// Unjudged beats add nothing to the sum or the divisor: five perfect taps give 5 / 5 = 1, but two
// alone give 2 / 3.
double FlushGame::ComputeScore() {
    float sum = 0;
    int judged = 0;
    for (int i = 0; i < Beats; ++i) {
        sum += _points[static_cast<size_t>(i)];
        judged += _judged[static_cast<size_t>(i)] ? 1 : 0;
    }
    return static_cast<double>(sum) / std::max(3, judged);
}

}  // namespace ZimbryCards::App::MiniGames
