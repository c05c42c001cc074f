#pragma once

#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

class CustomerController;
class CustomerQueueManager;
class CustomersPathManager;

/// Brings customers in, one at a time or as a wave that fills every free seat, and keeps the counts that tell when a
/// wave is over. When the kitchen closes it feeds all who were waiting, and lets them leave one by one.
class CustomerManager final : public Engine::Component {
public:
    using CustomerHandler = Engine::Event<>;
    using Customers = Engine::List<Engine::Ref<CustomerController>>;

    static void Describe(Engine::Type<CustomerManager>& type);

    const Engine::Ref<CustomersPathManager>& PathManager() const { return pathManager; }
    const Engine::Ref<CustomerQueueManager>& QueueManager() const { return queueManager; }
    Engine::Vec2 MostRecentSpawnPos() const { return mostRecentSpawnPos; }
    bool IsWave() const { return isWave; }
    /// The seated customers whose orders nobody has taken yet.
    int CustomersWaiting() const { return customersWaiting; }
    /// Of the wave that is on, those who have not eaten yet.
    int KitchenWaveCustomers() const { return kitchenWaveCustomers; }

    bool HasCompletedWave() const { return hasCompletedWave.Value(); }
    void SetHasCompletedWave(bool value) { hasCompletedWave.SetValue(value); }
    /// Whether this wave has brought its one newly unlocked customer.
    bool NewClientAppeared() const { return newClientAppeared.Value(); }
    void SetNewClientAppeared(bool value) { newClientAppeared.SetValue(value); }

    /// False when the line is full, or there is nobody who could come.
    bool SpawnCustomer();
    /// To be started on this manager, whose reset then ends it.
    Engine::Routine SpawnCustomerWave();
    void StartWave() { StartRoutine(SpawnCustomerWave()); }
    void FinishWave();
    /// Whether a wave is open although none of the customers in the room has a meal still to come.
    bool IsWaveSpent() const;
    /// Unlocks a character's story, if the wave still holds one and the tutorial is over.
    void ReleaseStory();

    void WaitingForFood();
    void RemoveWaitingCustomer();
    /// The kitchen has closed: all who were waiting eat.
    void Eating();
    /// Empties the room at once. An interrupted wave still counts as unfinished.
    void ResetSittingCustomers();

    CustomerHandler OnCustomerWaiting;
    CustomerHandler OnNoCustomersLeft;

    bool isStoryWave = false;
    bool isFirstWaveAfterTut = false;
    /// Unlocked customers who have yet to make their first appearance; their objects are inactive.
    Customers customersSetToAppear;
    /// Those who wait for the kitchen or eat what it made, in the order in which they sat down.
    Customers customerControllers;
    Customers totalCustomersInScene;

private:
    void OnCreated() override;
    void OnStarted() override;

    bool BringCustomer();
    /// How many customers of the candidate's kind are in the restaurant now.
    int AlikeInScene(const Engine::Object& candidate) const;
    void SetIngredientFirstAppearance();
    Engine::Routine LeaveRestaurant(float waitSeconds, Customers customersToClear);

    float waitBetweenCustomers = 0.42F;
    PersistentVariable<bool> hasCompletedWave;
    PersistentVariable<bool> newClientAppeared;
    Engine::Ref<CustomersPathManager> pathManager;
    Engine::Ref<CustomerQueueManager> queueManager;

    bool isWave = false;
    /// From then on, every wave may bring an ad customer.
    bool firstIngredientAppeared = false;
    int customersWaiting = 0;
    int kitchenWaveCustomers = 0;
    int customersAppeared = 0;
    Engine::Vec2 mostRecentSpawnPos;
};

} // namespace Zandoro
