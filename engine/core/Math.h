/*
 * Float vectors, a colour and a rectangle that compare exactly, member by member, together with
 * interpolation, clamping and saturating 32-bit arithmetic. Vec2 widens to Vec3 implicitly with z
 * at 0, while the way back is the explicit xy(). The saturating functions work in 64 bits and
 * share one clamp.
 */
#pragma once
// Small value types shared by the whole engine.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float px, float py, float pz = 0) : x(px), y(py), z(pz) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr bool operator==(const Vec3&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border shared by two adjoining
        // rectangles is in both.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// t is not limited to [0, 1]: Lerp(10, 20, 1.5) gives 25.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// 32-bit sums and differences that stop at the type's limits instead of overflowing.
constexpr std::int32_t SaturateToInt32(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}
// Widening a first makes the sum 64-bit: 2147483647 + 1 becomes 2147483648 and is cut back to
// 2147483647.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(std::int64_t{a} + b);
}
constexpr std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(std::int64_t{a} - b);
}

}  // namespace engine
