/*
 * Fits canvas objects to their view, converts points between canvas, screen and world, and walks
 * the object tree to draw graphics. Conversions go through screen pixels, with SpaceToScreen
 * supplying the matrix after refitting the outermost canvas. A nested canvas takes mode and camera
 * from the outermost one. Draw and VisitGraphics share one recursive walk that hands tint, clip
 * and distortion down the tree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

Affine ViewOf(const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreen() : Affine{};
}

// A view that cannot be inverted, such as one scaled to zero, counts as the identity, so the point
// comes back unchanged.
Vec2 Unproject(const Affine& view, Vec2 point) {
    return view.Inverse().value_or(Affine{}) * point;
}

void ApplyModifiers(const Object& object, Inherited& inherited) {
    for (const auto& component : object.Components()) {
        if (const auto* modifier = dynamic_cast<CanvasModifier*>(component.get()); modifier && component->IsEnabled()) {
            modifier->Modify(inherited);
        }
    }
}

Inherited HandedDownBy(const Object* object) {
    if (!object) {
        return {};
    }
    // Ancestors go first, since distortions are multiplied from the outside in.
    Inherited inherited = HandedDownBy(object->ParentPointer());
    ApplyModifiers(*object, inherited);
    return inherited;
}

Vec2 WorldScale(const Object* object) {
    return object ? WorldScale(object->ParentPointer()) * object->LocalScale() : Vec2(1);
}

} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>()
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

Roster<Canvas>& Canvas::All() {
    static RunLocal<Roster<Canvas>> canvases;
    return *canvases;
}

Canvas* Canvas::Around(const Object& object) {
    return object.FindInParents<Canvas>(Include::Inactive).Get();
}

Canvas* Canvas::Outer() const {
    const Object* parent = Owner().ParentPointer();
    return parent ? Around(*parent) : nullptr;
}

const Canvas& Canvas::Outermost() const {
    const Canvas* outer = Outer();
    return outer ? outer->Outermost() : *this;
}

void Canvas::OnActivated() {
    All().Add(*this);
    Fit();
}

void Canvas::OnDeactivated() {
    All().Remove(*this);
}

Ref<Camera> Canvas::ViewCamera() const {
    const Ref<Camera>& given = Outermost().camera;
    return given ? given : Camera::Main();
}

void Canvas::SetCamera(const Ref<Camera>& value) {
    camera = value;
    Fit();
}

void Canvas::Fit() const {
    if (mode == Mode::World || Outer()) {
        return;
    }
    Object& object = Owner();
    const Vec2 size = Screen::Size() / Screen::Density();
    const Ref<Camera> viewer = mode == Mode::Camera ? ViewCamera() : nullptr;
    const Rect view = viewer ? viewer->ViewBounds() : Screen::Bounds();
    object.SetSize(size);
    // A parent scaled to zero would make the division below fail, so the old scale is kept then.
    if (const Vec2 outerScale = WorldScale(object.ParentPointer()); outerScale.x != 0 && outerScale.y != 0) {
        // A view of 12.8 by 7.2 over a size of 1280 by 720 needs a scale of 0.01. Under a parent
        // scaled by 2 the local scale becomes 0.005, so that the product is still 0.01.
        object.SetLocalScale(view.Size() / size / outerScale);
    }
    object.SetPosition(view.At(object.Anchors().pivot));
}

Affine Canvas::SpaceToScreen(const Object& object) {
    const Canvas* canvas = Around(object);
    if (!canvas) {
        return ViewOf(Camera::Main());
    }
    // The camera may have moved since the last layout.
    canvas->Outermost().Fit();
    return canvas->IsOverlay() ? Affine{} : ViewOf(canvas->ViewCamera());
}

Vec2 Canvas::FromScreen(Vec2 point) const {
    return Unproject(SpaceToScreen(Owner()), point);
}

Vec2 Canvas::FromWorld(Vec2 point) const {
    return FromScreen(ViewOf(Camera::Main()) * point);
}

Vec2 Canvas::PositionOver(const Object& object) const {
    const Affine view = SpaceToScreen(object);
    return FromScreen(view * object.Position());
}

Vec2 Canvas::ToWorld(Vec2 position) const {
    return Unproject(ViewOf(Camera::Main()), SpaceToScreen(Owner()) * position);
}

bool Canvas::IsOverlay() const {
    const Mode actual = Outermost().mode;
    return actual == Mode::Screen || (actual == Mode::Camera && !ViewCamera());
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    // In the world any camera that sees the object will do; otherwise it must be the canvas's own
    // camera.
    return !IsOverlay() && viewer.Sees(Owner()) && (Outermost().mode == Mode::World || ViewCamera() == &viewer);
}

bool Canvas::IsDrawn() const {
    for (const Canvas* outer = Outer(); outer; outer = outer->Outer()) {
        // Without the override, the walk of the outer canvas already includes these graphics, and
        // drawing them here too would show them twice. A disabled canvas further out hides this
        // one as well.
        if (!overrideSorting || !outer->IsEnabled()) {
            return false;
        }
    }
    return true;
}

void Canvas::VisitGraphics(const GraphicVisit& visit) const {
    Inherited inherited = HandedDownBy(Owner().ParentPointer());
    // Clips from above end at a canvas that starts its own walk, while tint, taps and distortion
    // still come through. A clipper on the canvas's own object applies again in Visit.
    inherited.clip.reset();
    Visit(Owner(), inherited, visit);
}

// Takes the inherited state by value, so that what one branch changes never reaches its siblings.
void Canvas::Visit(const Object& object, Inherited inherited, const GraphicVisit& visit) const {
    const Canvas* inner = object.Get<Canvas>().Get();
    // An inner canvas that sorts itself or is disabled ends this branch; any other is walked like
    // a plain object.
    if (inner && inner != this && (inner->overrideSorting || !inner->IsEnabled())) {
        return;
    }
    ApplyModifiers(object, inherited);
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
            visit(*graphic, inherited);
        }
    }
    for (const auto& child : object.ChildSpan()) {
        if (child->IsActive()) {
            Visit(*child, inherited, visit);
        }
    }
}

void Canvas::Draw(const Painter& painter) {
    VisitGraphics([&](Graphic& graphic, const Inherited& inherited) {
        if (inherited.tint.a > 0 && !(inherited.clip && inherited.clip->IsEmpty())) {
            // The clip is in canvas space, so it is set under the identity, before the graphic's
            // own transform.
            const Painter clipped = inherited.clip ? painter.At({}).Clipped(*inherited.clip) : painter;
            graphic.Draw(clipped.At(inherited.distortion * graphic.Owner().ToWorld()).Tinted(inherited.tint));
        }
    });
}

} // namespace Engine
