#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Points a hand at the promote bar when seats are free and the player has left the bar alone for a while.
class PromoteReminder final : public Engine::Component {
public:
    static void Describe(Engine::Type<PromoteReminder>& type);

    void ResetTimer() { timer = waitSecondsBeforeShowing; }
    /// The hand shows only while a tap could bring somebody.
    void ToggleReminder(bool on) const;

    /// From the first money picked up until the next wave.
    bool canShow = false;

private:
    void OnStarted() override { ResetTimer(); }
    void OnFrame() override;

    Engine::Ref<Engine::Object> tapHand;
    float waitSecondsBeforeShowing = 15;
    float timer = 0;
};

} // namespace Zandoro
