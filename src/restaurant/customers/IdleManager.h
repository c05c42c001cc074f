#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class EmployeeEffects;
class IdleCustomerBehaviour;
class ScrapsManager;

/// Idle serving feeds a customer without the kitchen: a tap takes the order, and a timer cooks it. This holds its
/// timings, its limit and its count of the wave, and points a hand at a waiting customer when the player hesitates.
class IdleManager final : public Engine::Component {
public:
    using Customers = Engine::List<Engine::Ref<IdleCustomerBehaviour>>;

    static void Describe(Engine::Type<IdleManager>& type);

    float ThinkingWaitSeconds() const { return thinkingWaitSeconds; }
    float OrderWaitSeconds() const { return orderWaitSeconds; }
    void SetOrderWaitSeconds(float seconds) { orderWaitSeconds = seconds; }
    float EatingWaitSeconds() const { return eatingWaitSeconds; }
    float SpeedCookingDuration() const { return speedCookingDuration; }
    int MaxOrdersToTake() const { return maxOrdersToTake; }
    const Engine::Ref<Zandoro::EmployeeEffects>& EmployeeEffects() const { return employeeEffects; }
    const Engine::Ref<ScrapsManager>& Scraps() const { return scrapsManager; }

    /// While the chef is ready to cook, no hand points at customers.
    bool ChefCooldownPassed() const { return chefCooldownPassed; }
    void SetChefCooldownStatus(bool passed) { chefCooldownPassed = passed; }

    void AddToWaveCustomers() { ++idleWaveCustomers; }
    /// An idle-served customer has left during a wave.
    void RemoveFromWaveCustomers();
    /// Ends the wave as the last idle-served customer would, if nobody is left to serve.
    void EndWaveIfSpent();
    void ResetIdleCustomers() { idleWaveCustomers = 0; }
    void ResetAfterFocusing();

    /// Hides the hint hand, and starts its wait again.
    void ResetInactivityTimer();
    /// Tells the player that no more orders can be taken.
    void SetInfoNote() const;
    void SetValuesAfterTutorial();

    /// How many idle orders are cooking.
    int currentOrders = 0;
    Customers customersOrdering;
    /// Those whose order shows and can be tapped, oldest first.
    Customers customersReadyToOrder;

private:
    void OnStarted() override;
    void OnFrame() override;

    void EndWave();
    void ShowTappyHand();

    float thinkingWaitSeconds = 5;
    float orderWaitSeconds = 5;
    float eatingWaitSeconds = 5;
    float speedCookingDuration = 60;
    int maxOrdersToTake = 6;
    /// The text of the note about that limit.
    std::string key;
    Engine::Ref<Zandoro::EmployeeEffects> employeeEffects;
    Engine::Ref<ScrapsManager> scrapsManager;
    float waitBeforeShowingHand = 10;

    /// Set while the tutorial has shortened the thinking.
    std::optional<float> cachedThinkingWaitSeconds;
    int idleWaveCustomers = 0;
    float timer = 0;
    bool isShowingHand = false;
    Engine::Ref<Engine::Object> activeTapHand;
    bool chefCooldownPassed = false;
};

} // namespace Zandoro
