#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Zandoro {

/// Asks a new player's age, on the splash screen. It suggests none, and the button appears once the slider was moved.
class AgeGate final : public Engine::Component {
public:
    static void Describe(Engine::Type<AgeGate>& type);

    void SetAgeText();
    /// Stores the age; the button's own wiring hides the gate.
    void SetAge() const;

private:
    void OnStarted() override;

    Engine::Ref<Engine::Label> ageTxt;
    Engine::Ref<Engine::Slider> ageSlider;
    Engine::Ref<Engine::Object> okButton;
    int ageInt = 0;
};

} // namespace Zandoro
