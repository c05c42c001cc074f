#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

/// A switch or a check box: a tap turns it over.
class Toggle final : public Control, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that changes it.
    void SetOn(bool value);
    void SetOnQuietly(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    WiredEvent<bool> onValueChanged;

private:
    void OnActivated() override;

    bool isOn = false;
    /// Each is active in that state alone; both are optional.
    Ref<Object> whenOn;
    Ref<Object> whenOff;
};

} // namespace Engine
