#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"

#include <optional>

namespace Engine {

/// An orthographic view of the world, centred on its object. Cameras draw in the order of their depth.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera"; empty if there is none.
    static Ref<Camera> Main();
    /// The enabled cameras that draw to the screen, in the order they draw.
    static std::vector<Ref<Camera>> OnScreen();

    /// Half the height of the view in world units, unless the minimum width asks for more.
    void SetOrthographicSize(float size) { orthographicSize = size; }
    /// The width and height that it really shows.
    Vec2 ViewSize() const;
    Rect ViewBounds() const { return Rect::Around(Owner().Position(), ViewSize()); }
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorldPoint(Vec2 point) const;

    /// The culling mask: it draws every layer but the hidden ones, and those take no taps.
    bool Sees(const Object& object) const { return hiddenLayers.empty() || SeesLayer(object.Layer()); }
    bool SeesLayer(std::string_view layer) const { return !hiddenLayers.Contains(layer); }
    void SetSeesLayer(const std::string& layer, bool sees);
    const List<std::string>& HiddenLayers() const { return hiddenLayers; }

    float Depth() const { return depth; }
    /// What it paints under everything; a transparent one lets earlier cameras show.
    Color Background() const { return background; }

    /// With a target of so many pixels it leaves the screen alone; Rendering::CaptureCamera gives its picture.
    void SetTarget(std::optional<Pixels> size) { target = size; }
    bool HasTarget() const { return target.has_value(); }

    // Camera moves carry these along; a flat view does not depend on them.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float distance) { nearClipPlane = distance; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float distance) { farClipPlane = distance; }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    float orthographicSize = designHeight / pixelsPerUnit / 2;
    /// On a narrow screen the view grows until it is this wide.
    float minimumWidth = designWidth / pixelsPerUnit;
    List<std::string> hiddenLayers;
    float depth = 0;
    Color background{0, 0, 0, 1};
    std::optional<Pixels> target;
    float fieldOfView = 60;
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000;
};

} // namespace Engine
