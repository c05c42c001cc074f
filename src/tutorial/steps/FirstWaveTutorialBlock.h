#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The first customers sit down, and a hand points at the chef. Opening the kitchen ends the step.
class FirstWaveTutorialBlock final : public TutorialBlockBase {
public:
    using FirstWaveTutorial = Engine::Event<>;

    static void Describe(Engine::Type<FirstWaveTutorialBlock>& type);

    void StartBlock();
    void FinishBlock();
    /// Gramps has said what to do.
    void ShowChefTapHand();
    /// The kitchen opened.
    void HideChefTapHand();
    void SetCharactersInPlace() const;

    FirstWaveTutorial OnBlockStarted;
    FirstWaveTutorial OnReadyToCook;
    FirstWaveTutorial OnBlockFinished;

    bool HandShown() const;

private:
    void OnDeactivated() override;

    Engine::Ref<Engine::Object> hand;
};

} // namespace Zandoro
