#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The tutorial's step in which the first customers sit down, and a hand points at the chef.
class FirstWaveTutorialBlock final : public TutorialBlockBase {
public:
    using FirstWaveTutorial = Engine::Event<>;

    FirstWaveTutorial OnBlockStarted;
    FirstWaveTutorial OnReadyToCook;
    FirstWaveTutorial OnBlockFinished;
};

} // namespace Zandoro
