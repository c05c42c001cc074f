#pragma once

#include "engine/scene/Component.h"

namespace Play {

/// Lets a fixture's buttons open popups the way the game's screens do: every button of the popup pops it.
class PopupProbe final : public Engine::Component {
public:
    static void Describe(Engine::Type<PopupProbe>& type);

private:
    static void OpenSettings();
    static void OpenMessage();
    void OpenReward(int amount);

    /// The sum that reward popups have announced.
    int paid = 0;
};

} // namespace Play
