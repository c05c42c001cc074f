#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

/// An orthographic view of the world, centred on its object. Cameras draw in the order of their depth.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera tagged "MainCamera"; empty if there is none.
    static Ref<Camera> Main();
    /// The enabled cameras that draw to the screen, the deepest first.
    static std::vector<Ref<Camera>> OnScreen();

    /// Half the height of the view in world units, unless the minimum width asks for more.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    /// The width and height that it really shows.
    Vec2 ViewSize() const;
    Rect ViewBounds() const;
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorldPoint(Vec2 point) const;

    /// Whether the culling mask holds the object's layer.
    bool Sees(const Object& object) const;
    float Depth() const { return depth; }

private:
    float orthographicSize = designHeight / pixelsPerUnit / 2;
    float minimumWidth = 0;
    float depth = 0;
};

} // namespace Engine
