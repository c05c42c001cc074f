#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The tutorial's last lesson, serving on the floor. While it runs, much of the game acts as it does afterwards.
class IdleTutorialBlock final : public TutorialBlockBase {
public:
    using IdleTutorial = Engine::Event<>;

    static void Describe(Engine::Type<IdleTutorialBlock>& type);

    void StartBlock();
    void FinishBlock();
    bool BlockActive() const { return blockActive; }
    void ToggleTapHand(bool shown) const;
    /// The player has taken an order by a tap. Only the first one during the lesson ends it.
    void AddToCustomerCount();

    IdleTutorial OnIdleBlockStarted;

private:
    Engine::Ref<Engine::Object> promote;
    Engine::Ref<Engine::Object> tapHand;
    bool blockActive = false;
    int customersServed = 0;
};

} // namespace Zandoro
