/*
 * Draws a wide sheet with a rounded hole as one mesh and leaves that hole open to taps. Core is
 * the hole shrunk by Radius on each side; Draw sets its arcs around Core's corners and Covers
 * measures the distance to Core, so both follow the same outline.
 */
#include "engine/ui/Dimmer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Object.h"

#include <array>

namespace Engine {
namespace {

constexpr float reach = 4 * designWidth;
constexpr int stepsPerCorner = 16;
/// Anticlockwise, from the top right.
constexpr std::array<Vec2, 4> corners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
/// The points on each spoke: the edge of the hole, the end of the rim, and far away.
constexpr int spokePoints = 3;

/// The triangles between each spoke and the next, all the way round.
std::vector<int> JoinSpokes(int pointCount) {
    std::vector<int> indices;
    for (int inner = 0; inner < pointCount; ++inner) {
        // The outermost point of a spoke starts no quad. The remainder closes the ring: of 204
        // points, the last spoke starts at 201 and is joined to point 0.
        if (inner % spokePoints != spokePoints - 1) {
            const int next = (inner + spokePoints) % pointCount;
            indices.insert(indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
        }
    }
    return indices;
}

} // namespace

void Dimmer::Describe(Type<Dimmer>& type) {
    type.Base<Graphic>().Field("cornerRadius", &Dimmer::cornerRadius).Field("softness", &Dimmer::softness);
}

Rect Dimmer::Extent() const {
    return Rect::Around(Owner().LocalRect().Center(), Vec2(2 * reach));
}

bool Dimmer::Covers(Vec2 point) const {
    const Rect core = Core();
    // Clamping gives the nearest point of the core. With a hole from 0 to 100 and a radius of 32,
    // (5, 5) is about 38 away and covered, while (5, 50) is 27 away and free.
    return glm::distance(point, glm::min(glm::max(point, core.min), core.max)) > Radius();
}

void Dimmer::Draw(const Painter& painter) {
    const Rect core = Core();
    const float radius = Radius();
    std::vector<MeshPoint> points;
    float cornerDegrees = 0;
    for (const Vec2& corner : corners) {
        const Vec2 center = core.At(corner);
        // Both ends of the arc are included, so that joining the last spoke of one corner to the
        // first of the next forms the straight edge.
        for (int step = 0; step <= stepsPerCorner; ++step) {
            const float angle = glm::radians(cornerDegrees + 90.0F * static_cast<float>(step) / stepsPerCorner);
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            points.push_back({center + outwards * radius, Color().WithAlpha(0)});
            points.push_back({center + outwards * (radius + softness), Color()});
            points.push_back({center + outwards * reach, Color()});
        }
        cornerDegrees += 90;
    }
    painter.FillMesh(points, JoinSpokes(static_cast<int>(points.size())));
}

float Dimmer::Radius() const {
    const Vec2 half = Owner().Size() / 2.0F;
    // The cap keeps the core from turning inside out: a hole of 100 by 40 gets a radius of 20 at
    // most.
    return std::min({cornerRadius, half.x, half.y});
}

Rect Dimmer::Core() const {
    const Rect& hole = Owner().LocalRect();
    return {hole.min + Radius(), hole.max - Radius()};
}

} // namespace Engine
