/*
 * Gives flowcharts a set of tutorial actions that take no argument and return nothing, since the
 * text command carries just a class name and a method name. The methods are const and the class
 * declares no data. Content refers to them by spelling, so renaming one here also means changing
 * the flowcharts that invoke it.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// What the tutorial's flowcharts call to move the chain on, by `InvokeMethod:
/// TutorialActionsInFlowcharts.EndIntroBlock`.
class TutorialActionsInFlowcharts final : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialActionsInFlowcharts>& type);

    void SetCoinsPickup() const;
    void ShowCurrencyUI() const;
    void EndIntroBlock() const;
    void EndFirstWaveBlock() const;
    void FinishGrabCoins() const;
    void DecorationBlock() const;
    void FinishGoodbyeBlock() const;
    void FinishStoryBlock() const;
    void ShowChefTapHand() const;
    void ThrowParticles() const;
    void ThrowCashParticles() const;
    void ShowCookingTapHand() const;
    void ShowStoryTapHand() const;
    void StartStoryUI() const;
    void ShowPromoteButton() const;
    void ShowFreePlayHand() const;
    void ShowAdButton() const;
    void SendWaveForIdle() const;
    void ShowIdleTapHand() const;
    void StartGrampOutroAnimation() const;
    void StartVuvozoIntroAnimation() const;
};

} // namespace Zandoro
