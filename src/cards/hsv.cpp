/*
 * Splits the hue circle into six sectors and gives red, green and blue, in each, the full value,
 * the floor p or a ramp q or t between the two.
 */
#include "cards/hsv.h"

#include <cmath>

namespace ZimbryCards::App {

Platform::Color HsvToRgb(float hue, float saturation, float value) {
    const float h6 = hue * 6.0f;
    const float sector = std::floor(h6);
    const float f = h6 - sector;
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    int i = static_cast<int>(sector) % 6;
    // Hue -0.1 floors to sector -1, which becomes 5.
    if (i < 0) i += 6;
    switch (i) {
        case 0: return {value, t, p, 1};
        case 1: return {q, value, p, 1};
        case 2: return {p, value, t, 1};
        case 3: return {p, q, value, 1};
        case 4: return {t, p, value, 1};
        default: return {value, p, q, 1};
    }
}

}  // namespace ZimbryCards::App
