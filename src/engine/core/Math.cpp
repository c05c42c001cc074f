/*
 * Converts colours to and from hexadecimal text, and builds, inverts and applies maps of the
 * plane. An Affine holds the images of the two axes and the origin, so its methods work on those
 * columns directly.
 */
#include "engine/core/Math.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Gives both forms one layout: "#ff8000" becomes 0xff8000ff, opaque.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    // Rounds to the nearest step: 0.5 gives 127.5, written as "80".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
    return byte(a) == 255 ? opaque : fmt::format("{}{:02x}", opaque, byte(a));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also refuses subnormal, infinite and NaN determinants, not just 0.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set first.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up each axis's reach: a 4 by 2 rectangle turned by 90 degrees gives 2 by
    // 4.
    return Rect::Around(*this * rect.Center(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

} // namespace Engine
