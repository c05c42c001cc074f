#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Plays the clip of its object's audio source whenever the player clicks a control. It needs no audio manager, so the
/// splash has one too, and fast tapping never crowds the game's effects out of their pool.
class ButtonClickSound final : public Engine::Component {
private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Click();
};

} // namespace Zandoro
