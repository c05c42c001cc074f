#pragma once

#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

#include <functional>

namespace Tyrm_Framework {

/// Wire shapes for looking at the world while developing, made of straight lines. Where the lines go is decided by
/// `AdvancedDebug` or `AdvancedGizmos`. Some shapes take an all-zero colour to mean white.
class WireShapes {
public:
    using Vec3 = Engine::Vec3;
    using Color = Engine::Color;
    using Pen = std::function<void(Vec3 from, Vec3 to, Color color)>;

    static constexpr Vec3 worldUp{0, 1, 0};

    /// The small ways in which the two kinds of drawing differ.
    struct Manner {
        /// As a share of the arrow's length.
        float arrowHead = 0;
        /// Whether a point, and a cube placed by a matrix, take an all-zero colour to mean white.
        bool whitensMarkers = false;
        /// Whether a circle without an axis lies around the world's up, rather than shrinking to a point.
        bool defaultsCircleAxis = false;
    };

    WireShapes(Pen pen, Manner manner) : pen(std::move(pen)), manner(manner) {}

    void Point(Vec3 position, Color color = {}, float size = 1) const;
    void Bounds(Vec3 center, Vec3 extents, Color color = {}) const;
    void LocalCube(const Engine::Affine& transform, Vec3 size, Color color = {}, Vec3 center = {}) const;
    void LocalCube(const glm::mat4& space, Vec3 size, Color color = {}, Vec3 center = {}) const;
    void Circle(Vec3 position, Vec3 up = worldUp, Color color = {}, float radius = 1) const;
    void Cylinder(Vec3 start, Vec3 end, Color color = {}, float radius = 1) const;
    /// Draws nothing from 90 degrees on, where the cone has no base.
    void Cone(Vec3 position, Vec3 direction = worldUp, Color color = {}, float degrees = 45) const;
    void Arrow(Vec3 position, Vec3 direction, Color color = {}) const;
    void Capsule(Vec3 start, Vec3 end, Color color = {}, float radius = 1) const;

protected:
    void WireSphere(Vec3 position, Color color = {}, float radius = 1) const;
    void DebugCapsule2D(Vec3 start, Vec3 end, Color color, float radius = 1) const;

private:
    struct Tube;

    void Box(const glm::mat4& space, Vec3 center, Vec3 extents, Color color) const;
    /// From `center + from`, turning towards `center + towards`, which lies a quarter turn on.
    void Arc(Vec3 center, Vec3 from, Vec3 towards, float turns, int segments, Color color) const;
    /// One straight side of a capsule, with its curves into both tips.
    void CapsuleSide(const Tube& tube, Vec3 side, Color color) const;

    Pen pen;
    Manner manner;
};

} // namespace Tyrm_Framework
