#pragma once

#include "engine/core/List.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace Zandoro {

/// A plain shape of any outline, in place of a sprite.
class OverrideSpriteGeometry final : public Engine::Renderer {
public:
    static void Describe(Engine::Type<OverrideSpriteGeometry>& type);

    /// Builds the shape from the vertices and triangles. Triangles that do not fit them are logged and change nothing.
    void ChangeSprite();
    void Draw(const Engine::Painter& painter) override;

    /// In its object's units.
    Engine::List<Engine::Vec2> vertices;
    /// Three indices to each.
    Engine::List<int> triangles;

private:
    void OnStarted() override { ChangeSprite(); }

    Engine::Color color;
    std::vector<Engine::MeshPoint> meshPoints;
    std::vector<int> meshIndices;
};

} // namespace Zandoro
