#pragma once
// The arithmetic a tween needs from the values it animates: float, Vec2, Vec3 and Color.
#include <concepts>

#include "engine/core/Math.h"

namespace engine::tween_values {

inline float Add(float a, float b) {
    return a + b;
}
inline float Subtract(float a, float b) {
    return a - b;
}
inline float Scale(float a, float s) {
    return a * s;
}

inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec2 Subtract(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec2 Scale(Vec2 a, float s) {
    return a * s;
}

inline Vec3 Add(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 Subtract(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 Scale(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}

inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Subtract(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Scale(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// Exact at both ends, so a finished tween leaves precisely its end value.
template <class T>
T Interpolate(const T& from, const T& to, float t) {
    return Add(Scale(from, 1 - t), Scale(to, t));
}

}  // namespace engine::tween_values

namespace engine {

template <class T>
concept TweenValue = requires(T a, T b, float s) {
    { tween_values::Add(a, b) } -> std::same_as<T>;
    { tween_values::Subtract(a, b) } -> std::same_as<T>;
    { tween_values::Scale(a, s) } -> std::same_as<T>;
};

}  // namespace engine
