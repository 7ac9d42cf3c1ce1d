/*
 * Turns a card id into a creature's shape: the id's hash seeds a random sequence, and each draw
 * sets a proportion or picks a feature painted onto the grid. DesignCreature draws the body
 * proportions first, and the tail and ear helpers read them from the design they share. Parts are
 * painted back to front, so later ones cover earlier ones. Adding, removing or moving a draw
 * shifts what the following draws receive, and existing ids would get other creatures.
 */
#include "cards/creature_design.h"

#include <algorithm>
#include <cmath>

#include "cards/subtractive_random.h"
#include "core/base/text.h"

namespace ZimbryCards::App {

uint32_t CreatureHash(std::u16string_view text) {
    uint32_t h = 0x811C9DC5u;
    for (char16_t c : text) h = (h ^ static_cast<uint32_t>(c)) * 0x01000193u;
    return h;
}

uint32_t CreatureHash(std::string_view utf8) {
    return CreatureHash(Core::Utf8ToUtf16(utf8));
}

namespace {

// The column the parts are mirrored about: 26 - A and 22 + A, for instance, are Center - (A - 2)
// and Center + (A - 2).
constexpr int Center = 24;

// Each draw is one statement: the order of draws is what makes a creature.
class Drawer {
public:
    explicit Drawer(int32_t seed) : _random(seed) {}
    // An integer from min to max inclusive.
    int R(int min, int max) { return _random.Next(min, max + 1); }
    double NextDouble() { return _random.NextDouble(); }

private:
    SubtractiveRandom _random;
};

// Uses one draw without a tail and six with one. The lift moves only the tip, not the segments.
void DrawTail(Drawer& draw, CreatureDesign& d, int lift) {
    if (!(draw.NextDouble() < 0.6)) return;
    d.hasTail = true;
    d.tailDirection = draw.NextDouble() < 0.5 ? -1 : 1;
    d.tailSegments = draw.R(8, 13);
    d.tailRadius = draw.R(2, 3);
    const int A = d.headRadius, B = d.bodyHalfWidth, C = d.bodyHalfHeight;
    const int n = d.tailSegments, dir = d.tailDirection;
    // Sideways steps are even while the rise is quadratic, so the tail curls up. With n = 10 the
    // middle segment sits 4 columns out and 2 rows up, the last one 8 out and 11 up, just under
    // the tip.
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float along = t * static_cast<float>(n - 2);
        const float tt = t * t;
        const float ttn = tt * static_cast<float>(n);
        const float rise = ttn * 1.1f;
        const int x = Center + dir * (B - 2 + static_cast<int>(along));
        const int y = A + C + 13 - static_cast<int>(rise);
        d.grid.Ellipse(x, y, d.tailRadius, d.tailRadius, Cell::Body);
    }
    d.tipRadiusX = draw.R(2, 4);
    d.tipRadiusY = draw.R(3, 4);
    const float tipRise = static_cast<float>(n) * 1.1f;
    d.grid.Ellipse(Center + dir * (B + n - 4), A + C + 12 - static_cast<int>(tipRise) + lift, d.tipRadiusX,
                   d.tipRadiusY, Cell::Accent);
}

// Runs before the head is painted, so the head hides the ear bases. Horns and pointed ears take
// two more draws, one height per side, so the two sides can differ.
void DrawEars(Drawer& draw, CreatureDesign& d, int headY) {
    const int A = d.headRadius;
    d.ears = static_cast<EarKind>(draw.R(0, 3));
    switch (d.ears) {
        case EarKind::Horns: {
            const int left = draw.R(3, 4);
            d.grid.Triangle(Center - A / 2, headY - A + 1, left, 0, Cell::Accent);
            const int right = draw.R(3, 4);
            d.grid.Triangle(Center + A / 2, headY - A + 1, right, 0, Cell::Accent);
            break;
        }
        case EarKind::Round:
            d.grid.Ellipse(26 - A, headY - A + 2, 3, 3, Cell::Body);
            d.grid.Ellipse(22 + A, headY - A + 2, 3, 3, Cell::Body);
            break;
        case EarKind::Pointed: {
            const int left = draw.R(3, 5);
            d.grid.Triangle(26 - A, headY - A + 3, left, -1, Cell::Body);
            const int right = draw.R(3, 5);
            d.grid.Triangle(22 + A, headY - A + 3, right, 1, Cell::Body);
            break;
        }
        case EarKind::None:
            break;
    }
}

void DrawEye(CreatureGrid& grid, int outer, int inner, int eyeY, bool blink) {
    if (blink) {
        grid.Set(outer, eyeY + 1, Cell::Pupil);
        grid.Set(inner, eyeY + 1, Cell::Pupil);
        return;
    }
    for (int y = eyeY - 1; y <= eyeY + 1; ++y) {
        grid.Set(outer, y, Cell::EyeWhite);
        grid.Set(inner, y, Cell::EyeWhite);
    }
    // Overwrites part of the white block, so it has to follow the loop.
    grid.Set(inner, eyeY, Cell::Pupil);
    grid.Set(inner, eyeY + 1, Cell::Pupil);
}

}  // namespace

CreatureDesign DesignCreature(std::string_view id, bool shiny, CreatureFrame frame) {
    Drawer draw(static_cast<int32_t>(CreatureHash(id)));
    CreatureDesign d;
    // Breath moves the head, ears, face, arms and tail tip up one row and leaves the body in
    // place. It changes positions only, never the number of draws.
    const bool breath = frame == CreatureFrame::Breath;
    const int headY = breath ? 14 : 15;
    const int lift = breath ? -1 : 0;

    d.headRadius = draw.R(7, 10);
    d.bodyHalfWidth = draw.R(6, 9);
    d.bodyHalfHeight = draw.R(6, 9);
    const int A = d.headRadius, B = d.bodyHalfWidth, C = d.bodyHalfHeight;

    DrawTail(draw, d, lift);
    d.grid.Ellipse(27 - B, A + 2 * C + 9, 3, 2, Cell::Body);
    d.grid.Ellipse(21 + B, A + 2 * C + 9, 3, 2, Cell::Body);
    d.grid.Ellipse(Center, A + C + 10, B, C, Cell::Body);
    d.grid.Ellipse(Center, A + C + 11, B - 3, C - 3, Cell::Belly, Cell::Body);
    const int armY = A + C + 10 + lift - C / 3;
    d.grid.Ellipse(23 - B, armY, 2, 3, Cell::Body);
    d.grid.Ellipse(25 + B, armY, 2, 3, Cell::Body);
    DrawEars(draw, d, headY);
    d.grid.Ellipse(Center, headY, A, A - 1, Cell::Body);

    const int spacingDraw = draw.R(0, 1);
    // A from 7 to 10 gives a spacing of 2 to 5. With 3, the left eye takes columns 20 and 21 and
    // the right eye 27 and 28.
    d.eyeSpacing = std::max(A / 2 + spacingDraw - 1, 2);
    const int eyeDraw = draw.R(-1, 1);
    d.eyeY = headY + eyeDraw;
    const int s = d.eyeSpacing;
    const bool blink = frame == CreatureFrame::Blink;
    DrawEye(d.grid, 23 - s, 24 - s, d.eyeY, blink);
    DrawEye(d.grid, 25 + s, 24 + s, d.eyeY, blink);

    const int mouthDraw = draw.R(3, 4);
    d.mouthY = d.eyeY + mouthDraw;
    for (int x = 23; x <= 25; ++x) d.grid.Set(x, d.mouthY, Cell::Mouth);
    d.mouthDrop = draw.NextDouble() < 0.5;
    if (d.mouthDrop) d.grid.Set(Center, d.mouthY + 1, Cell::Mouth);

    float hue = static_cast<float>(draw.NextDouble());
    // Applied after the last draw, so the shape is untouched. A hue of 0.7 becomes 1.15 and wraps
    // to 0.15.
    if (shiny) hue = std::fmod(hue + 0.45f, 1.0f);
    d.hue = hue;
    return d;
}

}  // namespace ZimbryCards::App
