// Vectors, rectangles, colours and plane transforms. Y points up; angles are degrees, anticlockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace wf {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Not clamped, so that an ease may overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}
/// Where a value lies between two others, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}
inline Vec2 DirectionAt(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    /// The point at these fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Color::Hex(0xF66E75)
    static constexpr Color Hex(uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
    }
    /// "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An affine map of the plane: where it takes the two axes and the origin. `a * b` applies b first.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Transform Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : DirectionAt(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }
    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(Point(rect.Center()), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
    }
    /// Of a transform that flattens the plane: the one that takes everything to the origin.
    Transform Inverse() const;
    Transform operator*(const Transform& o) const { return {Vector(o.x), Vector(o.y), Point(o.origin)}; }
    bool operator==(const Transform&) const = default;
};

} // namespace wf
