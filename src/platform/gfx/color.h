#pragma once
// RGBA colour with float channels in [0, 1], as the interface code writes them.

#include <algorithm>
#include <cstdint>

namespace ZimbryCards::Platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Copy with alpha multiplied by f.
    constexpr Color Faded(float f) const { return {r, g, b, a * f}; }
    // Per-channel product (tinting).
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

// a moved toward b by t on every channel, alpha included (t = 0 gives a, 1 gives b).
constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// One channel to a byte, rounded and clamped.
constexpr uint8_t ToByte(float v) {
    const float c = std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f;
    return static_cast<uint8_t>(c);
}

// Packed 8-bit colour, the form textures and vertices use.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace ZimbryCards::Platform
