#pragma once

#include "engine/core/DateTime.h"
#include "framework/save/PersistentVariable.h"
#include "restaurant/ZDNInteractionController.h"

namespace Engine {
class Animator;
}

namespace Zandoro {

class EmployeeTimer;

/// The chef behind the bar, who is the door to the kitchen: he opens it while customers are waiting, and rests between
/// two visits. A tap on him never runs a flowchart.
class ChefController final : public ZDNInteractionController {
public:
    static void Describe(Engine::Type<ChefController>& type);

    /// Starts the next rest; each is as long as the one before, or longer.
    void SetChefCooldown();
    /// Ends the rest at the next look at the clock.
    void ResetChefTimer();
    void SetKitchenReadyVisual();
    void DisableInteraction();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void Validate(Engine::Problems& problems) const override;

private:
    void OnCreated() override;
    void OnStarted() override;

    void FollowRestaurant();
    void FollowTutorial();
    bool CooldownHasPassed() const;
    void SetCooldownResetTime();
    void Rest();
    void SetCooldownVisual();
    Engine::Routine SetCooldownTimer();

    /// Holds the bubble and the timer.
    Engine::Ref<Engine::Object> alert;
    Engine::Ref<Engine::Object> bubble;
    Engine::Ref<EmployeeTimer> timer;
    /// Seconds.
    Engine::List<int> cooldownTimes;
    /// The text of the banner that a tap on the resting chef shows.
    std::string key;
    PersistentVariable<int> currentCooldownPos;
    PersistentVariable<Engine::DateTime> cooldownResetDate;

    bool canCook = true;
    Engine::Ref<Engine::Animator> anim;
    Engine::RoutineHandle polling;
};

} // namespace Zandoro
