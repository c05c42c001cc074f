/*
 * Keeps no scroll state of its own: dragging writes a new normalized position to the view, and
 * each late frame the thumb's anchors are set again from what the view reports.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/Object.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

constexpr float smallestThumbShare = 0.15F;
/// Content that was sized to fit may exceed the view by a rounding error.
constexpr float wholeShare = 0.999F;

} // namespace

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Field("view", &Scrollbar::view).Field("thumb", &Scrollbar::thumb);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const int axis = Axis();
    // Both ends of the movement are converted into the bar's own space, so that the step has the
    // units of its size.
    const Vec2 step = event.PointIn(Owner()) - PointerEvent{.position = event.position - event.delta}.PointIn(Owner());
    // The thumb can travel only the part of the bar it leaves free: with a length of 200 and a
    // share of 0.25 that is 150, so a step of 30 scrolls by 0.2. Without free room there is
    // nothing to divide by.
    if (const float travel = Owner().Size()[axis] * (1 - ThumbShare()); travel > 0) {
        Vec2 position = view->NormalizedPosition();
        position[axis] += (axis == 0 ? step.x : -step.y) / travel;
        view->SetNormalizedPosition(position);
    }
}

void Scrollbar::Modify(Inherited& inherited) const {
    // The view is tested first because ThumbShare dereferences it.
    if (!view || ThumbShare() >= wholeShare) {
        inherited.tint.a = 0;
        inherited.takesTaps = false;
    }
}

void Scrollbar::PlaceThumb() const {
    const int axis = Axis();
    const float share = ThumbShare();
    const Vec2 position = view->NormalizedPosition();
    Anchoring anchors = thumb->Anchors();
    // The view counts downwards but anchors count upwards: at the start, a share of 0.25 gives a
    // vertical thumb from 0.75 to 1.
    anchors.anchorMin[axis] = (axis == 0 ? position.x : 1 - position.y) * (1 - share);
    anchors.anchorMax[axis] = anchors.anchorMin[axis] + share;
    thumb->SetAnchors(anchors);
}

int Scrollbar::Axis() const {
    return Owner().Size().x > Owner().Size().y ? 0 : 1;
}

float Scrollbar::ThumbShare() const {
    return std::max(view->VisibleShare()[Axis()], smallestThumbShare);
}

} // namespace Engine
