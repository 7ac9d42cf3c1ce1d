#pragma once
// Three-component vector for local scales (only x and y act on the plane).

namespace ZimbryCards::Platform {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 One() { return {1, 1, 1}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

}  // namespace ZimbryCards::Platform
