#pragma once
// Plane geometry shared by layout, drawing and hit testing: canvas units, y up.

#include <algorithm>
#include <cmath>

namespace ZimbryCards::Platform {

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    constexpr Vec2& operator+=(Vec2 b) { x += b.x; y += b.y; return *this; }
};

// Axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise rotation in degrees.
    static Affine Rotate(float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // Near-singular maps (a scale of zero) have no inverse.
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
    // Inverse; identity-free garbage when not Invertible(), so check first.
    constexpr Affine Inverse() const {
        const float det = Determinant();
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // (this * o)(p) = this(o(p)).
    friend constexpr Affine operator*(const Affine& m, const Affine& o) {
        return {m.a * o.a + m.c * o.b, m.b * o.a + m.d * o.b, m.a * o.c + m.c * o.d,
                m.b * o.c + m.d * o.d, m.a * o.tx + m.c * o.ty + m.tx, m.b * o.tx + m.d * o.ty + m.ty};
    }
};

}  // namespace ZimbryCards::Platform
