/*
 * Turns lists of vertices and triangles into a mesh of one colour and draws it. Draw reads only
 * the built copy, so changed lists show after the next ChangeSprite.
 */
#include "shell/components/OverrideSpriteGeometry.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void OverrideSpriteGeometry::Describe(Type<OverrideSpriteGeometry>& type) {
    type.Base<Sorted>()
        .Field("vertices", &OverrideSpriteGeometry::vertices)
        .Field("triangles", &OverrideSpriteGeometry::triangles)
        .Field("color", &OverrideSpriteGeometry::color)
        .Method("ChangeSprite", &OverrideSpriteGeometry::ChangeSprite);
}

void OverrideSpriteGeometry::ChangeSprite() {
    const auto isVertex = [this](int index) { return vertices.HasIndex(index); };
    // With 4 vertices, 0 1 2 passes, 0 1 4 fails on its index and 0 1 2 3 on its count. An empty
    // list passes.
    if (triangles.Count() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
        Log::Error("The triangles of {} do not fit its vertices", Whereabouts());
        return;
    }
    meshIndices = triangles;
    meshPoints.clear();
    for (const Vec2& vertex : vertices) {
        meshPoints.push_back({vertex, color});
    }
}

void OverrideSpriteGeometry::Draw(const Painter& painter) {
    painter.At(Owner().ToWorld()).FillMesh(meshPoints, meshIndices);
}

} // namespace Zandoro
