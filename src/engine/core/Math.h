#pragma once

// The build defines GLM_FORCE_CTOR_INIT, so vectors start as zero.
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Everywhere but in pictures and window events, x runs right and y runs up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The size that all art and interface is designed for.
inline constexpr float designWidth = 1280;
inline constexpr float designHeight = 720;
/// Design pixels in one unit of the world.
inline constexpr float pixelsPerUnit = 100;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// From `from` at 0 to `to` at 1, and no further either way.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A colour with straight (not premultiplied) alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A map of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    /// `inner` first, then this one.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    /// None when a scale of 0 has flattened the plane.
    std::optional<Affine> Inverse() const;
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

} // namespace Engine
