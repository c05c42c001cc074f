/*
 * Builds a front-to-back list of tappable surfaces and answers which objects lie under a screen
 * point. The constructor walks the cameras and then the overlays, sorting each view's colliders
 * and canvases back to front, and reverses the whole list at the end. Each surface keeps its
 * screen bounds as a cheap first test and the way back into the object's own coordinates for the
 * exact one.
 */
#include "engine/input/HitMap.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

/// A canvas or a collider.
struct Target {
    SortKey key;
    const Canvas* canvas = nullptr;
    const Collider* collider = nullptr;
};

std::vector<Target> TargetsBackToFront(const Camera* camera) {
    std::vector<Target> targets;
    Collider::All().ForEach([&](const Collider& collider) {
        if (camera && camera->Sees(collider.Owner())) {
            targets.push_back({.key = SortKey::Of(collider.Owner()), .collider = &collider});
        }
    });
    Canvas::All().ForEach([&](const Canvas& canvas) {
        if (canvas.IsDrawn() && (camera ? canvas.IsSeenBy(*camera) : canvas.IsOverlay())) {
            targets.push_back({.key = SortKey::Of(canvas), .canvas = &canvas});
        }
    });
    // Equal keys keep the order of collection, so a canvas ends up in front of a collider with the
    // same key.
    std::ranges::stable_sort(targets, std::less{}, &Target::key);
    return targets;
}

} // namespace

HitMap::HitMap() {
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        AddView(camera.Get());
    }
    AddView(nullptr);
    std::ranges::reverse(surfaces);
}

Object* HitMap::TopAt(Vec2 point) const {
    const auto top = std::ranges::find_if(surfaces, [&](const Surface& surface) { return surface.Covers(point); });
    return top == surfaces.end() ? nullptr : top->object;
}

List<Ref<Object>> HitMap::AllAt(Vec2 point) const {
    List<Ref<Object>> hits;
    for (const Surface& surface : surfaces) {
        // An object can have several surfaces, say under two cameras; it is listed once, at its
        // frontmost.
        if (surface.Covers(point) && !hits.Contains(surface.object)) {
            hits.push_back(surface.object);
        }
    }
    return hits;
}

void HitMap::AddView(const Camera* camera) {
    const Affine view = camera ? camera->WorldToScreen() : Affine{};
    for (const Target& target : TargetsBackToFront(camera)) {
        if (const Collider* collider = target.collider) {
            Add(collider->Owner(), view, collider->WorldBounds(),
                [collider](Vec2 point) { return collider->Covers(point); });
        } else {
            AddCanvas(*target.canvas, view);
        }
    }
}

void HitMap::AddCanvas(const Canvas& canvas, const Affine& view) {
    canvas.VisitGraphics([&](const Graphic& graphic, const Inherited& inherited) {
        if (graphic.TakesTaps() && inherited.takesTaps) {
            Add(graphic.Owner(), view, inherited.Clipped(graphic.Owner().ToWorld().Bounds(graphic.Extent())),
                [&graphic](Vec2 point) { return graphic.Covers(point); });
        }
    });
}

void HitMap::Add(Object& object, const Affine& view, const Rect& bounds, std::function<bool(Vec2)> coversLocal) {
    const Rect onScreen = view.Bounds(bounds).Intersection(Screen::Bounds());
    // Without an inverse, as for an object scaled to zero, no screen point can be taken back to
    // it, so it gets no surface.
    const auto fromScreen = (view * object.ToWorld()).Inverse();
    if (fromScreen && !bounds.IsEmpty() && !onScreen.IsEmpty()) {
        surfaces.push_back({&object, onScreen, *fromScreen, std::move(coversLocal)});
    }
}

} // namespace Engine
