/*
 * Scrolls a content object inside its parent, the viewport, by dragging, by wheel and by gliding
 * on. The distance scrolled is not stored but read from where the content lies, and grows
 * rightwards and downwards from the start. Pointer events move the content or set a velocity or a
 * wheel debt, and OnLateFrame works these off while nothing is dragged. Stop ends all three kinds
 * of movement, and comes before any jump to a position.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

/// Turns a step with y up into how far the content has scrolled by following it, and back.
constexpr Vec2 following{-1, 1};
constexpr float pixelsPerNotch = 90;
constexpr float longestStretch = 120;
/// Below these, in pixels a second and in pixels, it comes to rest.
constexpr float restingSpeed = 8;
constexpr float restingDistance = 0.25F;

// How quickly things die away, per second.
constexpr float glideDecay = 2.8F;
constexpr float overshootDecay = 30;
constexpr float stretchDecay = 14;
constexpr float wheelDecay = 18;
constexpr float speedMemoryDecay = 20;

Vec2 Decayed(Vec2 value, float rate, float seconds, float rest) {
    // The exponential makes the pace independent of the frame rate: two steps of half the time
    // leave as much as one whole step.
    return glm::length(value) < rest ? Vec2{} : value * std::exp(-rate * seconds);
}

Vec2 Stretched(Vec2 excess) {
    // Follows at half the pointer's pace at first, then ever less, and stays below the longest
    // stretch: 240 too far shows as 60.
    return excess * longestStretch / (glm::abs(excess) + 2 * longestStretch);
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .State("normalizedPosition", &ScrollView::NormalizedPosition)
        .Method("ScrollToStart", &ScrollView::ScrollToStart);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    const Vec2 scrolled = Scrolled();
    return {InverseLerp(0, range.x, scrolled.x), InverseLerp(0, range.y, scrolled.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The range depends on sizes that a pending layout may still change.
    Layout::RefreshAll();
    Stop();
    SetScrolled(WithinRange(Range() * position));
}

void ScrollView::ScrollTo(const Object& item) {
    Layout::RefreshAll();
    Stop();
    const Object& viewport = *content->Parent();
    // A viewport scaled to nothing has no inverse, and then the content stays where it is.
    if (const auto fromWorld = viewport.ToWorld().Inverse()) {
        const Vec2 step = viewport.LocalRect().Center() - *fromWorld * item.WorldRect().Center();
        // An item near either end is not centred, as the range stops it.
        SetScrolled(WithinRange(Scrolled() + step * following));
    }
}

Vec2 ScrollView::VisibleShare() const {
    // At least 1, so that an empty viewport does not divide 0 by 0. A view of 200 on content of
    // 800 has a range of 600 and shows 0.25.
    const Vec2 view = glm::max(content->Parent()->Size(), 1.0F);
    return view / (view + Range());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    Stop();
    dragging = true;
    // Taken from where the press began, so that the content also makes up the way the pointer went
    // before this counted as a drag.
    grip = PointerEvent{.position = event.pressPosition}.PointIn(*content->Parent());
    scrolledAtGrip = scrolledLastFrame = Scrolled();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragging) {
        // Reckoned from the grip and not from the last step, so that the stretch is applied once
        // and does not build up.
        const Vec2 wanted = scrolledAtGrip + (event.PointIn(*content->Parent()) - grip) * following;
        const Vec2 allowed = WithinRange(wanted);
        SetScrolled(allowed + Stretched(wanted - allowed));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    // The velocity stays, for Glide to carry on with.
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // Most mice have one wheel, which then serves a sideways list too.
    const Vec2 notches = vertical ? -event.delta * following : Vec2(event.delta.x - event.delta.y, 0);
    const Vec2 scrolled = WithinRange(Scrolled());
    velocity = {};
    // The debt is what remains to be scrolled, kept within the range so that the wheel never
    // stretches the content: at 580 of 600, a notch of 90 leaves a debt of 20.
    wheelDebt = WithinRange(scrolled + wheelDebt + notches * pixelsPerNotch) - scrolled;
}

void ScrollView::OnLateFrame() {
    // Unscaled, so that scrolling does not depend on the pace of the game.
    const float seconds = Time::UnscaledDelta();
    if (Input::PointerWentDown()) {
        velocity = {};
    }
    if (!dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        const Vec2 step = Scrolled() - scrolledLastFrame;
        scrolledLastFrame += step;
        // A running average that favours recent frames: at 60 a second it keeps about 72% of the
        // old velocity. Holding still before letting go therefore lets the speed die down.
        velocity = Lerp(step / seconds, velocity, std::exp(-speedMemoryDecay * seconds));
    }
}

void ScrollView::OnDeactivated() {
    Stop();
}

void ScrollView::Glide(float seconds) {
    const Vec2 debtLeft = Decayed(wheelDebt, wheelDecay, seconds, restingDistance);
    // Pays off the part of the debt that has just decayed, so that the steps add up to the whole:
    // of 90, a sixtieth of a second pays about 23.
    const Vec2 wanted = Scrolled() + velocity * seconds + std::exchange(wheelDebt, debtLeft) - debtLeft;
    const Vec2 allowed = WithinRange(wanted);
    // A direction that is switched off counts as 0 and cannot stretch.
    const Vec2 excess = glm::clamp(wanted - allowed, -longestStretch, longestStretch) * Vec2(horizontal, vertical);
    // Past the end the speed dies away far faster, so that a throw overshoots just briefly before
    // the stretch draws back.
    velocity = Decayed(velocity, excess == Vec2{} ? glideDecay : overshootDecay, seconds, restingSpeed);
    SetScrolled(allowed + Decayed(excess, stretchDecay, seconds, restingDistance));
}

void ScrollView::Stop() {
    dragging = false;
    velocity = wheelDebt = {};
}

Vec2 ScrollView::Scrolled() const {
    const Vec2 topLeft{0, 1};
    const Vec2 corner = content->LocalPosition() + content->LocalRect().At(topLeft);
    // Zero when both top left corners meet.
    return (corner - content->Parent()->LocalRect().At(topLeft)) * following;
}

void ScrollView::SetScrolled(Vec2 distance) {
    // Goes by the difference from the present place, so it works with whatever anchors the content
    // has.
    const Vec2 step = (distance - Scrolled()) * following * Vec2(horizontal, vertical);
    content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

Vec2 ScrollView::Range() const {
    // Content smaller than the viewport has no range, and so rests at the start.
    return glm::max(content->Size() - content->Parent()->Size(), 0.0F);
}

} // namespace Engine
