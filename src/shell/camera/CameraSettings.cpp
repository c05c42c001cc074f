/*
 * Copies a camera's state into a settings record, applies part of it to a camera and computes the
 * limits of a drag. ApplyTo leaves position and rotation to its caller. Bounds are stored as
 * centre and half-size, and become corners for clamping or for moving one side.
 */
#include "shell/camera/CameraSettings.h"

#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Kestrune::Cameras::Drag {

using namespace Engine;

namespace {

constexpr std::array maskedLayers{"Default", "Restaurant", "Characters", "Props"};

} // namespace

void Bounds::Describe(Type<Bounds>& type) {
    type.Field("center", &Bounds::center).Field("extents", &Bounds::extents);
}

void CameraSettings::Describe(Type<CameraSettings>& type) {
    type.Field("position", &CameraSettings::position)
        .Field("rotation", &CameraSettings::rotation)
        .Field("cullingMask", &CameraSettings::cullingMask)
        .Field("fov", &CameraSettings::fov)
        .Field("nearClipPlane", &CameraSettings::nearClipPlane)
        .Field("farClipPlane", &CameraSettings::farClipPlane)
        .Field("focusTime", &CameraSettings::focusTime)
        .Field("focusTimeEaseModifier", &CameraSettings::focusTimeEaseModifier)
        .Field("draggableAxis", &CameraSettings::draggableAxis)
        .Field("frontMoveBounds", &CameraSettings::frontMoveBounds);
}

Vec2 CameraSettings::GetClampedPosition(const Bounds& bounds, Vec2 point) {
    // Needs extents of zero or more, so that min does not pass max; GetBoundsForCamera sees to
    // that.
    return glm::clamp(point, bounds.Area().min, bounds.Area().max);
}

void CameraSettings::SetDefaultSettings(const Camera& camera) {
    position = {camera.Owner().Position(), camera.Owner().Depth()};
    rotation = camera.Owner().LocalRotation();
    // The copy below appends, so a second call would otherwise list layers twice.
    cullingMask.clear();
    std::ranges::copy_if(maskedLayers, std::back_inserter(cullingMask),
                         [&](const char* layer) { return camera.SeesLayer(layer); });
    fov = camera.FieldOfView();
    nearClipPlane = camera.NearClipPlane();
    farClipPlane = camera.FarClipPlane();
}

void CameraSettings::ApplyTo(Camera& camera) const {
    for (const char* layer : maskedLayers) {
        // A layer missing from the mask is switched off, not skipped.
        camera.SetSeesLayer(layer, cullingMask.Contains(layer));
    }
    camera.SetFieldOfView(fov);
    camera.SetNearClipPlane(nearClipPlane);
    camera.SetFarClipPlane(farClipPlane);
}

Bounds CameraSettings::GetBoundsForCamera(const Camera& camera) const {
    // Extents of 10 by 4 with a view of 12 by 10 give 10 - 6 = 4 across and 4 - 5 = -1, raised to
    // 0, so the camera moves sideways only.
    return {frontMoveBounds.center, glm::max(frontMoveBounds.extents - camera.ViewSize() / 2.0F, Vec2(0))};
}

void CameraSettings::SetSideOfBounds(const Camera& camera, Side side) {
    const Rect view = camera.ViewBounds();
    // A zero extent on either axis counts as unset, and the edit then starts from the whole view.
    Rect area = HasSetBounds() ? frontMoveBounds.Area() : view;
    switch (side) {
    case Side::Top:
        area.max.y = view.max.y;
        break;
    case Side::Left:
        area.min.x = view.min.x;
        break;
    case Side::Right:
        area.max.x = view.max.x;
        break;
    case Side::Bottom:
        area.min.y = view.min.y;
        break;
    }
    // Moving one side shifts the centre too: 0 to 10 widened to 0 to 14 takes it from 5 to 7.
    frontMoveBounds = Bounds::Of(area);
}

} // namespace Kestrune::Cameras::Drag
