/*
 * Converts a colour by splitting the hue circle into six sectors and blending between neighbouring
 * corner colours within one. For hue 0.5 with full saturation and value, h is 3 and f is 0, giving
 * (0, 1, 1), cyan.
 */
#include "platform/system/hsv.h"

#include <algorithm>
#include <cmath>

namespace ZimbryCards::Platform {

Color HsvToRgb(float hue, float saturation, float value) {
    const float s = std::clamp(saturation, 0.0f, 1.0f);
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (s == 0.0f) return {v, v, v, 1.0f};

    float h = hue - std::floor(hue);  // wrap into [0, 1)
    h *= 6.0f;
    int sector = static_cast<int>(std::floor(h));
    const float f = h - static_cast<float>(sector);
    // A tiny negative hue can round up to 1 when wrapped, giving sector 6, which is red again.
    sector %= 6;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

}  // namespace ZimbryCards::Platform
