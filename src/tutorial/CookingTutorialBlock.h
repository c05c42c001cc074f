#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The cooking lesson: a hand for every tap of three dishes.
class CookingTutorialBlock final : public TutorialBlockBase {
public:
    /// Hides the picture of the current hand, and leaves its mask.
    void DisableSpriteHand() const;

private:
    Engine::List<Engine::Ref<Engine::Object>> hands;
    int index = 0;
};

} // namespace Zandoro
