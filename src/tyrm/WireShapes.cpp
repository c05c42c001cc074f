/*
 * Breaks each shape into straight lines and passes them one by one to the pen. Round shapes first
 * get two vectors square to their axis from Across, and Arc then turns from one to the other in
 * short chords. Capsules go through Tube, which finds the centres of the round ends, and cubes and
 * bounds share Box. Nothing is stored between calls, so the same arguments give the same lines.
 */
#include "tyrm/WireShapes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Tyrm_Framework {
namespace {

using Engine::Color;
using Engine::Vec3;

constexpr Vec3 worldRight{1, 0, 0};
constexpr Vec3 worldForward{0, 0, 1};
constexpr int circleSegments = 90;
constexpr int sphereSegments = 36;
constexpr int capSegments = 25;
constexpr float rightAngle = 90;
constexpr float arrowHeadDegrees = 15;

// Relies on a default Color being white. A colour with only its alpha at zero passes unchanged.
Color OrWhite(Color color) {
    return color == Color{0, 0, 0, 0} ? Color{} : color;
}

// A zero vector has no direction and normalizing it would divide by zero, so it comes back as it
// is.
Vec3 WithLength(Vec3 vector, float length) {
    return vector == Vec3() ? vector : glm::normalize(vector) * length;
}

/// Two vectors square to an axis and to each other. For an axis on the screen, `right` is on the screen too.
struct Across {
    Across(Vec3 axis, float length) {
        // An axis along z is parallel to `worldForward`, and their cross product would be zero, so
        // the world's up stands in. For the axis (0, 2, 0) and length 1, `right` is (1, 0, 0) and
        // `forward` is (0, 0, 1). A zero axis leaves both at zero.
        const bool intoScreen = axis.x == 0 && axis.y == 0;
        right = WithLength(glm::cross(axis, intoScreen ? WireShapes::worldUp : worldForward), length);
        forward = WithLength(glm::cross(right, axis), length);
    }

    std::array<Vec3, 4> Sides() const { return {right, -right, forward, -forward}; }

    Vec3 right;
    Vec3 forward;
};

} // namespace

/// The straight part of a capsule.
struct WireShapes::Tube {
    // The given points are the outermost tips, so the centres of the round ends lie one radius
    // further in. Tips at heights 0 and 4 with radius 1 give centres at 1 and 3. When the tips are
    // closer than two radii, both centres fall on the middle and the ends reach past the tips.
    Tube(Vec3 startTip, Vec3 endTip, float radius) : axis(WithLength(endTip - startTip, radius)) {
        const Vec3 middle = (startTip + endTip) / 2.0F;
        const Vec3 half = WithLength(axis, std::max(0.0F, glm::distance(startTip, endTip) / 2 - radius));
        start = middle - half;
        end = middle + half;
    }

    /// As long as the radius.
    Vec3 axis;
    Vec3 start;
    Vec3 end;
};

void WireShapes::Point(Vec3 position, Color color, float size) const {
    for (const Vec3& axis : {worldUp, worldRight, worldForward}) {
        pen(position + axis * size / 2.0F, position - axis * size / 2.0F,
            manner.whitensMarkers ? OrWhite(color) : color);
    }
}

void WireShapes::Bounds(Vec3 center, Vec3 extents, Color color) const {
    Box(glm::mat4(1), center, extents, color);
}

void WireShapes::LocalCube(const Engine::Affine& transform, Vec3 size, Color color, Vec3 center) const {
    // Lifts the flat transform into space: its two axes and origin get no depth, and z passes
    // through unscaled.
    const glm::mat4 space{
        {transform.xAxis, 0, 0}, {transform.yAxis, 0, 0}, {worldForward, 0}, {transform.origin, 0, 1}};
    // `size` is the full edge length, while Box takes half of it to each side of the centre.
    Box(space, center, size / 2.0F, color);
}

void WireShapes::LocalCube(const glm::mat4& space, Vec3 size, Color color, Vec3 center) const {
    Box(space, center, size / 2.0F, manner.whitensMarkers ? OrWhite(color) : color);
}

void WireShapes::Circle(Vec3 position, Vec3 up, Color color, float radius) const {
    // Only the direction of `up` matters, as Across sets the length to the radius.
    const Across across(up == Vec3() && manner.defaultsCircleAxis ? worldUp : up, radius);
    Arc(position, across.right, across.forward, 1, circleSegments, OrWhite(color));
}

void WireShapes::Cylinder(Vec3 start, Vec3 end, Color color, float radius) const {
    const Vec3 axis = end - start;
    for (const Vec3& center : {start, end, (start + end) / 2.0F}) {
        Circle(center, axis, color, radius);
    }
    const Across across(axis, radius);
    for (const Vec3& side : across.Sides()) {
        pen(start + side, end + side, color);
    }
    for (const Vec3& center : {start, end}) {
        pen(center - across.right, center + across.right, color);
        pen(center - across.forward, center + across.forward, color);
    }
}

void WireShapes::Cone(Vec3 position, Vec3 direction, Color color, float degrees) const {
    if (degrees >= rightAngle) {
        return;
    }
    // `position` is the apex and `degrees` the angle between the axis and the side. A direction of
    // length 2 at 45 degrees gives a base radius of 2. Halfway along, the radius is half as large,
    // hence the second circle.
    const float radius = glm::length(direction) * std::tan(glm::radians(degrees));
    for (const Vec3& side : Across(direction, radius).Sides()) {
        pen(position, position + direction + side, color);
    }
    Circle(position + direction, direction, color, radius);
    Circle(position + direction / 2.0F, direction, color, radius / 2);
}

void WireShapes::Arrow(Vec3 position, Vec3 direction, Color color) const {
    pen(position, position + direction, color);
    // The head is a cone with its apex at the arrow's tip, opening backwards. With a share of
    // 0.25, an arrow of length 4 gets a head of length 1.
    Cone(position + direction, direction * -manner.arrowHead, color, arrowHeadDegrees);
}

void WireShapes::Capsule(Vec3 start, Vec3 end, Color color, float radius) const {
    const Tube tube(start, end, radius);
    Circle(tube.start, tube.axis, color, radius);
    Circle(tube.end, -tube.axis, color, radius);
    // Opposite sides meet at the tips, so the four sides form two closed outlines square to each
    // other.
    for (const Vec3& side : Across(tube.axis, radius).Sides()) {
        CapsuleSide(tube, side, color);
    }
}

void WireShapes::WireSphere(Vec3 position, Color color, float radius) const {
    Arc(position, worldForward * radius, worldUp * radius, 1, sphereSegments, color);
    Arc(position, worldRight * radius, worldForward * radius, 1, sphereSegments, color);
    Arc(position, worldRight * radius, worldUp * radius, 1, sphereSegments, color);
}

void WireShapes::DebugCapsule2D(Vec3 start, Vec3 end, Color color, float radius) const {
    const Tube tube(start, end, radius);
    const Across across(tube.axis, radius);
    // For an axis on the screen, `right` lies there too, so these two sides form the flat outline.
    CapsuleSide(tube, across.right, color);
    CapsuleSide(tube, -across.right, color);
}

void WireShapes::Box(const glm::mat4& space, Vec3 center, Vec3 extents, Color color) const {
    constexpr std::array<Vec3, 4> lowerFace = {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}};
    const Vec3 upward = worldUp * 2.0F;
    const auto corner = [&](Vec3 signs) { return Vec3(space * glm::vec4(center + extents * signs, 1)); };
    // Each corner of the lower face yields its edge to the next corner, the same edge on the upper
    // face and the upright between them: four rounds of three make the twelve edges. Adding 2 to
    // the y sign turns -1 into 1.
    for (size_t index = 0; index < lowerFace.size(); ++index) {
        const Vec3& here = lowerFace[index];
        const Vec3& next = lowerFace[(index + 1) % lowerFace.size()];
        pen(corner(here), corner(next), color);
        pen(corner(here + upward), corner(next + upward), color);
        pen(corner(here), corner(here + upward), color);
    }
}

void WireShapes::Arc(Vec3 center, Vec3 from, Vec3 towards, float turns, int segments, Color color) const {
    // The curve is round only if `from` and `towards` are square to each other and equally long.
    // With a quarter turn in 25 segments, step 25 is at 90 degrees and lands on `center +
    // towards`.
    const auto pointAt = [&](int step) {
        const float angle =
            2 * std::numbers::pi_v<float> * turns * static_cast<float>(step) / static_cast<float>(segments);
        return center + from * std::cos(angle) + towards * std::sin(angle);
    };
    for (int step = 0; step < segments; ++step) {
        pen(pointAt(step), pointAt(step + 1), color);
    }
}

void WireShapes::CapsuleSide(const Tube& tube, Vec3 side, Color color) const {
    constexpr float quarter = 0.25F;
    pen(tube.start + side, tube.end + side, color);
    // The curves bend away from the middle, each towards its own tip. The tube's axis is as long
    // as the radius, which keeps them round.
    Arc(tube.start, side, -tube.axis, quarter, capSegments, color);
    Arc(tube.end, side, tube.axis, quarter, capSegments, color);
}

} // namespace Tyrm_Framework
