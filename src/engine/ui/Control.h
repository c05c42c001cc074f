#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasModifier.h"

namespace Engine {

class Sprite;

/// What buttons, toggles, sliders and the like share: they can be locked, look it, and squash while pressed. The squash
/// is only drawn, so it neither shrinks the place that takes the tap nor fights an animator over the object's scale.
class Control : public Component, public CanvasModifier, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Type<Control>& type);
    /// Raised when the player clicks any control that is not `silent`, before the control acts.
    static Event<>& AnyClicked();

    /// Its own flag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// While muted it looks as it does when it is not interactable, yet still takes taps: an offer that cannot be had
    /// now, whose tap says why.
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);
    /// Whether it is active, enabled and interactable, and no group around it is locked.
    bool Responds() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Modify(Inherited& inherited) const override;

protected:
    static constexpr float usualSquash = 0.08F;

    explicit Control(float squash = usualSquash) : squash(squash) {}

    void OnActivated() override;
    void OnDeactivated() override;
    /// Tells whether a click counts, and announces it if so.
    bool AcceptClick() const;

private:
    /// 1 while pressed; after that it springs back through 0.
    float Pressure() const;
    void ShowFace() const;

    /// Whether it looks locked.
    bool LooksLocked() const { return !interactable || muted; }

    bool interactable = true;
    bool muted = false;
    bool silent = false;
    /// The share of its height that a press takes away.
    float squash;
    /// What its own image shows while it is not interactable or muted. Without one, the whole control is greyed.
    Ref<Sprite> disabledSprite;
    bool pressed = false;
    std::optional<double> releasedAt;
};

} // namespace Engine
