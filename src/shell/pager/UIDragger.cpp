/*
 * Moves the content along x in two modes. While isDraging is set, OnDrag places it by the finger;
 * otherwise OnFrame keeps rewriting its place from releaseX, targetX and startTime, so whatever
 * moves the content must set these too or be overruled on a later frame.
 */
#include "shell/pager/UIDragger.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// Added in the direction of a swipe, so that a short one is enough to turn the page.
constexpr float swipeBias = 400;
constexpr float arrowSwipe = 25;
constexpr double glideSeconds = 0.25;
constexpr double arrowHeadStart = 0.1;

} // namespace

void UIDragger::Describe(Type<UIDragger>& type) {
    type.Field("dragTarget", &UIDragger::dragTarget)
        .Field("looped", &UIDragger::looped)
        .Field("minX", &UIDragger::minX)
        .Field("maxX", &UIDragger::maxX)
        .Field("deltaLimit", &UIDragger::deltaLimit)
        .Field("dragResistance", &UIDragger::dragResistance)
        .State("isDraging", &UIDragger::isDraging)
        .Method("FakeSwipeLeft", &UIDragger::FakeSwipeLeft)
        .Method("FakeSwipeRight", &UIDragger::FakeSwipeRight)
        .Method("FakeSwipe", &UIDragger::FakeSwipe)
        .Method("ResetContent", &UIDragger::ResetContent);
}

void UIDragger::OnCreated() {
    // Equal ends keep OnFrame from moving the content before the first swipe.
    releaseX = targetX = dragTarget->LocalPosition().x;
}

void UIDragger::OnBeginDrag(const PointerEvent& event) {
    // Measured from where the finger went down, so the distance covered before the drag began is
    // not lost.
    fingerStartX = fingerX = FingerX({.position = event.pressPosition});
    startX = dragTarget->LocalPosition().x;
    isDraging = true;
}

void UIDragger::OnDrag(const PointerEvent& event) {
    lastFingerStep = FingerX(event) - fingerX;
    fingerX += lastFingerStep;
    MoveContentTo(startX + (fingerX - fingerStartX) * dragResistance);
}

void UIDragger::OnEndDrag(const PointerEvent& /*event*/) {
    isDraging = false;
    releaseX = dragTarget->LocalPosition().x;
    targetX = NearestPage(releaseX + lastFingerStep, releaseX > startX);
    if (!looped) {
        targetX = targetX < minX ? minX : std::min(targetX, maxX);
    }
    startTime = Time::Now();
}

void UIDragger::OnFrame() {
    if (isDraging) {
        // A finger that has come to rest flings nothing.
        lastFingerStep = Input::PointerActions().empty() ? 0 : lastFingerStep;
    } else if (const double progress = (Time::Now() - startTime) / glideSeconds; progress > 0) {
        MoveContentTo(Lerp(releaseX, targetX, static_cast<float>(progress)));
    }
}

void UIDragger::FakeSwipeLeft() {
    FakeSwipe(-arrowSwipe);
}

void UIDragger::FakeSwipeRight() {
    FakeSwipe(arrowSwipe);
}

void UIDragger::FakeSwipe(float delta) {
    // Starts the glide 0.1 of its 0.25 seconds in, so that its progress is already 0.4 at the
    // outset.
    startTime = Time::Now() - arrowHeadStart;
    releaseX = startX = dragTarget->LocalPosition().x;
    const float moved = startX + delta * dragResistance;
    MoveContentTo(moved);
    targetX = NearestPage(moved + delta, delta > 0);
}

void UIDragger::ResetContent() {
    // Both ends must change along with the place, or OnFrame would pull the content back to the
    // old page.
    releaseX = targetX = 0;
    MoveContentTo(0);
}

void UIDragger::MoveContentTo(float x) const {
    dragTarget->SetLocalPosition({x, dragTarget->LocalPosition().y});
}

float UIDragger::FingerX(const PointerEvent& event) const {
    return event.PointIn(*dragTarget->Parent()).x;
}

float UIDragger::NearestPage(float x, bool towardsRight) const {
    // With pages 1000 wide, a swipe to the left with x at -150 gives (-150 - 400) / 1000 = -0.55,
    // rounded to -1, so the target is -1000; with x at -50 it gives -0.45 and goes back to 0.
    return std::nearbyint((x + (towardsRight ? swipeBias : -swipeBias)) / deltaLimit) * deltaLimit;
}

} // namespace Zandoro
