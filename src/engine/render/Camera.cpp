/*
 * Turns world points into pixels of the screen or of a camera's own target and back, and keeps
 * track of the active cameras. A camera joins the shared list when activated and leaves it when
 * deactivated; `OnScreen` filters and sorts a copy of that list. `PixelSize` gives the aspect,
 * `ViewSize` builds on it, and `WorldToScreen` on both.
 */
#include "engine/render/Camera.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

constexpr std::string_view mainTag = "MainCamera";
constexpr float smallestViewHeight = 0.01F;

struct Cameras {
    List<Ref<Camera>> active;
    Ref<Camera> main;
};

RunLocal<Cameras> cameras;

bool IsMain(const Ref<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled() && camera->Owner().Tag() == mainTag;
}

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("minimumWidth", &Camera::minimumWidth)
        .Field("hiddenLayers", &Camera::hiddenLayers)
        .Field("depth", &Camera::depth)
        .Field("background", &Camera::background)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane);
}

Ref<Camera> Camera::Main() {
    // The remembered camera is tested on each call, since it may have been disabled or given
    // another tag. When none is found, the next call searches again.
    if (!IsMain(cameras->main)) {
        // A search, because those who are created before the camera ask for it too.
        const auto all = Scenes::FindAll<Camera>();
        const auto found = std::ranges::find_if(all, IsMain);
        cameras->main = found == all.end() ? nullptr : *found;
    }
    return cameras->main;
}

std::vector<Ref<Camera>> Camera::OnScreen() {
    std::vector<Ref<Camera>> shown = cameras->active;
    std::erase_if(shown, [](const Ref<Camera>& camera) { return !camera || camera->HasTarget(); });
    // A stable sort keeps cameras of equal depth in the order they were activated.
    std::ranges::stable_sort(shown, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return shown;
}

Vec2 Camera::ViewSize() const {
    // With a half height of 5, a minimum width of 12 and an aspect of 0.5, the height is max(10,
    // 24) = 24 and the width 12. The smallest height keeps `WorldToScreen` from dividing by zero.
    const float height = std::max({2 * orthographicSize, minimumWidth / Aspect(), smallestViewHeight});
    return {height * Aspect(), height};
}

Vec2 Camera::PixelSize() const {
    // At least one pixel a side, so that a target's aspect never divides by zero.
    return target ? Vec2(glm::max(*target, 1)) : Screen::Size();
}

Affine Camera::WorldToScreen() const {
    // The height alone sets the scale for both axes, as `ViewSize` already has the aspect of the
    // pixels: 1080 pixels over 10 units give 108 a unit.
    const Vec2 scale(PixelSize().y / ViewSize().y);
    return Affine::From(PixelSize() / 2.0F, -Owner().LocalRotation(), scale) * Affine{.origin = -Owner().Position()};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
    return WorldToScreen().Inverse().value() * point;
}

void Camera::SetSeesLayer(const std::string& layer, bool sees) {
    // Removing it first keeps a layer that is hidden twice from being listed twice.
    std::erase(hiddenLayers, layer);
    if (!sees) {
        hiddenLayers.push_back(layer);
    }
}

void Camera::OnActivated() {
    cameras->active.emplace_back(this);
}

void Camera::OnDeactivated() {
    cameras->active.Remove(Ref(this));
}

} // namespace Engine
