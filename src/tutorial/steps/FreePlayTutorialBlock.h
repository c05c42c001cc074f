#pragma once

#include "tutorial/steps/HandTutorialBlock.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandoro {

/// Vuvozo shows the promote bar, and then offers a free wave through the ad button. Pressing that button ends the step.
class FreePlayTutorialBlock final : public HandTutorialBlock {
public:
    static void Describe(Engine::Type<FreePlayTutorialBlock>& type);

    void StartBlock();
    void FinishBlock();
    void RunVuvozosFlowchart() const;
    void ShowPromote() const;
    void ShowTapHand() const;
    void HideTapHand();
    /// Shows the ad button with "Free" on it. No video is played for it.
    void ShowAd() const;
    /// The promote bar has been filled. Vuvozo speaks once the guest that it called has been introduced.
    void ThrowLAdDialog();
    void ExecuteFourthDialog() const;
    void CallNewWave();

private:
    void OnHandDone() override { HideTapHand(); }
    Engine::Routine TalkAfterNewCustomer() const;

    Engine::Ref<Engine::Button> adButton;
    Engine::Ref<Engine::Label> adText;
};

} // namespace Zandoro
