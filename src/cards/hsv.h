#pragma once
// HSV to RGB in single precision, hue in turns.
#include "platform/gfx/color.h"

namespace ZimbryCards::App {

// Hue, saturation and value in [0, 1]; a hue of exactly 1 is the same as 0. Alpha 1.
Platform::Color HsvToRgb(float hue, float saturation, float value);

}  // namespace ZimbryCards::App
