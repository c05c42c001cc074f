/*
 * Holds a state that a tap or code turns over, and shows it by activating one of two objects.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::isOn)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (value != isOn) {
        // The objects follow first, so listeners find the new state in place.
        SetOnQuietly(value);
        onValueChanged.Raise(value);
    }
}

void Toggle::SetOnQuietly(bool value) {
    isOn = value;
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptClick()) {
        SetOn(!isOn);
    }
}

void Toggle::OnActivated() {
    Control::OnActivated();
    // Applied even though nothing changed, since the objects may not yet match the stored state.
    SetOnQuietly(isOn);
}

} // namespace Engine
