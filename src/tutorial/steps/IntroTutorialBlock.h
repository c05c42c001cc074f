#pragma once

#include "economy/CurrencyType.h"
#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// Gramps greets the new owner of his old bar. His talk ends the step.
class IntroTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<IntroTutorialBlock>& type);

    void StartBlock();
    void FinishBlock() const;
    /// Coins or cash fly to their counter, as a show: nothing is paid.
    void ThrowCurrencyParticles(CurrencyType currency) const;
    void HideAllUI() const {}

private:
    Engine::Routine TalkAfterArriving();
};

} // namespace Zandoro
