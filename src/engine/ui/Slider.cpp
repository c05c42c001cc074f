/*
 * Turns presses and drags into a number between two limits and shows it by the handle and the
 * fill, with every change going through SetValueQuietly.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("handle", &Slider::handle)
        .Field("fill", &Slider::fill)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueQuietly(wanted);
    // Compared after rounding and clamping, so pulling past an end that is already reached raises
    // nothing.
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Slider::SetValueQuietly(float wanted) {
    // Rounds before it clamps: with limits 0 and 10, 12.6 becomes 13 and then 10. A limit that is
    // not whole can therefore still be the result.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
    const float share = InverseLerp(minValue, maxValue, value);
    Anchoring anchors = handle->Anchors();
    // Equal anchors move the handle without stretching it.
    anchors.anchorMin.x = anchors.anchorMax.x = share;
    handle->SetAnchors(anchors);
    if (fill) {
        fill->SetFillAmount(share);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press already counts as a drag, so the handle jumps to the pointer at once.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsPressed() && Responds()) {
        const Object& track = *handle->Parent();
        const Rect& run = track.LocalRect();
        // On a track from -100 to 100, a pointer at 50 gives 0.75, which is 7.5 between 0 and 10,
        // or 8 in whole numbers.
        SetValue(Lerp(minValue, maxValue, InverseLerp(run.min.x, run.max.x, event.PointIn(track).x)));
    }
}

void Slider::OnActivated() {
    Control::OnActivated();
    // Puts the handle where the stored value belongs, without telling listeners.
    SetValueQuietly(value);
}

} // namespace Engine
