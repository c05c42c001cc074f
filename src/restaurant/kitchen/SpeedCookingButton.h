#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The HUD's offer to make idle cooking instant for a while. It shows from the first order until the room is empty.
class SpeedCookingButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<SpeedCookingButton>& type);

    const Engine::Ref<Engine::Object>& AdButton() const { return adButton; }
    void ShowIfPossible();
    /// Starts the watch that hides the offer once every seat is free, in place of the running one.
    void WatchForEmptyRestaurant();

private:
    Engine::Routine HideIfRestaurantIsEmpty();

    Engine::Ref<Engine::Object> adButton;
    bool isInUse = false;
    Engine::RoutineHandle watch;
};

} // namespace Zandoro
