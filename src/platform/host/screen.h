#pragma once
// The screen as the game sees it: size in pixels and the safe area (pixels, lower-left origin).

#include "platform/gfx/geometry.h"

namespace ZimbryCards::Platform {

struct ScreenInfo {
    int width = 0;
    int height = 0;
    Rect safeArea;  // x, y, width, height in pixels from the lower-left corner
};

}  // namespace ZimbryCards::Platform
