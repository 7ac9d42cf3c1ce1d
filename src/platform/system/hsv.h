#pragma once
// HSV to RGB in single precision; hue, saturation and value in [0, 1], alpha 1.
#include "platform/gfx/color.h"

namespace ZimbryCards::Platform {

// Hue wraps (1 is red again); saturation and value are clamped to [0, 1].
Color HsvToRgb(float hue, float saturation, float value);

}  // namespace ZimbryCards::Platform
