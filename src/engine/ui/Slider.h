#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

class Image;

/// Chooses a number by a handle that runs from the left of its parent's rectangle to the right.
class Slider final : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    Slider() : Control(0) {}

    float Value() const { return value; }
    /// Keeps it within the range, and raises `onValueChanged` if that changes it.
    void SetValue(float wanted);
    void SetValueQuietly(float wanted);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    WiredEvent<float> onValueChanged;

private:
    void OnActivated() override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Object> handle;
    /// Optional; filled as far as the handle has come.
    Ref<Image> fill;
};

} // namespace Engine
