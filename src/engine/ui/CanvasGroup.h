#pragma once

#include "engine/animation/Animatable.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasModifier.h"

namespace Engine {

/// Fades, locks or lets taps through everything on and below its object.
class CanvasGroup final : public Component, public CanvasModifier, public Animatable {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// While false, the controls below ignore taps but still stop them, and look as usual.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// While false, taps go through to what lies behind. Transparency alone does not do that.
    bool TakesTaps() const { return takesTaps; }
    void SetTakesTaps(bool value) { takesTaps = value; }

    void Modify(Inherited& inherited) const override;
    Fields AnimatedFields() override { return {.alpha = &alpha}; }

private:
    float alpha = 1;
    bool interactable = true;
    bool takesTaps = true;
};

} // namespace Engine
