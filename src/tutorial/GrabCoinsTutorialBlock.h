#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The tutorial's step in which the first customers' money is picked up.
class GrabCoinsTutorialBlock final : public TutorialBlockBase {
public:
    using CoinsTutorialHandler = Engine::Event<>;

    CoinsTutorialHandler OnAutocollectAvailable;
};

} // namespace Zandoro
