#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The tutorial's last lesson, serving on the floor. While it runs, much of the game acts as it does afterwards.
class IdleTutorialBlock final : public TutorialBlockBase {
public:
    bool BlockActive() const { return blockActive; }
    /// The player has taken an order by a tap.
    void AddToCustomerCount() { customersServed += blockActive ? 1 : 0; }

    Engine::Event<> OnIdleBlockStarted;

private:
    bool blockActive = false;
    int customersServed = 0;
};

} // namespace Zandoro
