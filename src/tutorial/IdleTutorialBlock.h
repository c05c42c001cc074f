#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The tutorial's last lesson, serving on the floor. While it runs, much of the game acts as it does afterwards.
class IdleTutorialBlock final : public TutorialBlockBase {
public:
    bool BlockActive() const { return blockActive; }

private:
    bool blockActive = false;
};

} // namespace Zandoro
