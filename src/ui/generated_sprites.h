#pragma once
// The toolkit's procedural sprites: square textures of white or transparent pixels (the image's
// tint gives the colour), point-filtered, pivot at the centre. Pixel (x, y) counts from the lower left.
#include "platform/gfx/sprite.h"

namespace ZimbryCards::App::GeneratedSprites {

// A cut-corner square: transparent where min(x, size-1-x) + min(y, size-1-y) < corner. 12.5 pixels
// per unit, a border of corner + 1 pixels so sliced images keep the corners at their size.
Platform::SpritePtr MakeBox(int size, int corner);
// A disc (thickness 0) or a ring of that thickness, measured from each pixel's centre; 100 pixels per unit.
Platform::SpritePtr MakeCircle(int size, int thickness);
// A repeating 4 x 4 tile: kind 1 one dot, kind 2 grid lines, any other a 2 x 2 checkerboard.
Platform::SpritePtr MakePattern(int kind);

}  // namespace ZimbryCards::App::GeneratedSprites
