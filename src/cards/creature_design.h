#pragma once
// The shape of a card's creature, drawn from the hash of its id: the same id gives the same
// creature on every device. Every frame and both hues draw the same sequence, so they share a shape.
#include <cstdint>
#include <string_view>

#include "cards/creature_grid.h"

namespace ZimbryCards::App {

enum class CreatureFrame : int { Rest = 0, Breath = 1, Blink = 2 };

enum class EarKind : int { None = 0, Pointed = 1, Round = 2, Horns = 3 };

struct CreatureDesign {
    CreatureGrid grid;
    int headRadius = 0;      // A
    int bodyHalfWidth = 0;   // B
    int bodyHalfHeight = 0;  // C
    bool hasTail = false;
    int tailDirection = 0;  // -1 left, +1 right
    int tailSegments = 0;
    int tailRadius = 0;
    int tipRadiusX = 0;
    int tipRadiusY = 0;
    EarKind ears = EarKind::None;
    int eyeSpacing = 0;
    int eyeY = 0;
    int mouthY = 0;
    bool mouthDrop = false;  // the extra mouth cell below the centre
    float hue = 0;           // in turns, shiny shift included
};

// FNV-1a over the UTF-16 code units of the text.
uint32_t CreatureHash(std::u16string_view text);
// The same over a UTF-8 text, transcoded to UTF-16 first.
uint32_t CreatureHash(std::string_view utf8);

// Draws the creature of the id for one frame; shiny moves the hue by 0.45 turn.
CreatureDesign DesignCreature(std::string_view id, bool shiny, CreatureFrame frame);

}  // namespace ZimbryCards::App
