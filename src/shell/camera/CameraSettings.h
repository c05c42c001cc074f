#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "tyrm/EasingCurves.h"

namespace Engine {
class Camera;
}

namespace Kestrune::Cameras::Drag {

enum class DragAxis { Horizontal, Vertical, All };

/// An area of the world.
struct Bounds {
    static void Describe(Engine::Type<Bounds>& type);
    static Bounds Of(const Engine::Rect& area) { return {area.Center(), area.Size() / 2.0F}; }
    Engine::Rect Area() const { return {center - extents, center + extents}; }

    Engine::Vec2 center;
    /// Half the width and height.
    Engine::Vec2 extents;
};

/// Where the camera starts in one restaurant, what it sees there and how far it may be dragged. The view is flat, so it
/// covers the same area at every depth and one box bounds it.
struct CameraSettings {
    enum class Side { Top, Left, Right, Bottom };

    static void Describe(Engine::Type<CameraSettings>& type);
    static Engine::Vec2 GetClampedPosition(const Bounds& bounds, Engine::Vec2 point);

    bool HasSetBounds() const { return frontMoveBounds.extents.x != 0 && frontMoveBounds.extents.y != 0; }
    /// Takes over the camera's place, mask and lens.
    void SetDefaultSettings(const Engine::Camera& camera);
    /// Gives the camera the mask and the lens.
    void ApplyTo(Engine::Camera& camera) const;
    /// Where the camera's centre keeps the whole view inside the bounds; their centre, where they are the smaller.
    Bounds GetBoundsForCamera(const Engine::Camera& camera) const;
    /// For authoring: moves that side of the bounds to the edge of the camera's view.
    void SetSideOfBounds(const Engine::Camera& camera, Side side);

    Engine::Vec3 position;
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// Which of the layers Default, Restaurant, Characters and Props are drawn. Other layers are left alone.
    Engine::List<std::string> cullingMask;
    float fov = 0;
    float nearClipPlane = 0;
    float farClipPlane = 0;
    /// Of the smooth return from a focus.
    float focusTime = 0;
    Tyrm_Framework::EasingCurves::List focusTimeEaseModifier = Tyrm_Framework::EasingCurves::List::Linear;
    DragAxis draggableAxis = DragAxis::Horizontal;
    Bounds frontMoveBounds;
};

} // namespace Kestrune::Cameras::Drag

namespace Zandoro {
using Kestrune::Cameras::Drag::CameraSettings;
}
