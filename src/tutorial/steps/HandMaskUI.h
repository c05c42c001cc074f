#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The spotlight around a hint hand: the room goes dark but for a hole over what the hand points at, and only the hole
/// takes taps. The last hand of a step may hand over from a full-screen dimmer to its own mask once, for good.
class HandMaskUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<HandMaskUI>& type);

    bool TutorialFinalStep() const { return tutorialFinalStep; }
    /// Fits the hole to that rectangle from the next time the hand shows: a row that a screen builds when it opens.
    void SetSpecificRect(const Engine::Ref<Engine::Object>& target) { specificRect = target; }
    void ToggleBackground(bool shown);
    /// Puts the hole over the target again.
    void SetPosition() const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { ToggleBackground(false); }

    void FitMask() const;
    Engine::Ref<Engine::Object> Target() const;

    Engine::Ref<Engine::Object> blackBackground;
    Engine::Ref<Engine::Object> specificRect;
    Engine::Ref<Engine::Object> fullBackground;
    float sizeMultiplier = 1;
    bool onSpecificScale = false;
    bool tutorialFinalStep = false;
    Engine::Vec2 orignalPosition{};
};

} // namespace Zandoro
