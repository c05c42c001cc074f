#pragma once

#include "framework/GOPooler.h"
#include "narrative/NInteractionController.h"
#include "restaurant/customers/CustomerPath.h"

namespace Engine {
class SortingGroup;
}

namespace Zandoro {

class BasicObjectMovement;
class CharacterAnimations;
class CustomerBaseMovement;
class CustomerMainMovement;
class CustomerManager;
class IdleCustomerBehaviour;
class ParticlesPerTable;
class Recipe;
class SpecialTableCustomerBehaviour;
class TableBehaviourAfterLeaving;

enum class CustomerState { Entry, Queuing, TakingSeat, Sitting, Eating, Exit };
/// How a seated customer waits: for the kitchen, at the special table, or for an order that a tap has taken.
enum class WaitState { Normal, SpecialTable, Idle };
/// All but Normal customers sometimes pay in cash.
enum class CustomerType { Normal, Special, Celeb };
enum class CustomerEffect { None, Dirty };

/// One customer, from the street to a seat, through a meal and back. Those that the restaurant puts on stage join the
/// customer pool, and are also the templates from which it grows.
class CustomerController : public Kestrune::NarrativeEngine::NInteractionController, public IPooledGO {
public:
    static constexpr std::string_view basicCustomers = "basicCustomers";
    static constexpr std::string_view customersFood = "customersFood";

    static void Describe(Engine::Type<CustomerController>& type);

    CustomerState State() const { return state; }
    CustomerEffect Effect() const { return effect; }
    /// Null until it has a seat.
    const Seat& Path() const { return path; }
    Engine::Vec2 SpawnPos() const { return spawnPos; }
    /// It belongs to the line.
    bool SetToWait() const { return setToWait; }
    const Engine::Ref<IdleCustomerBehaviour>& IdleBehaviour() const { return idleBehaviour; }
    const Engine::Ref<BasicObjectMovement>& QueueMovement() const { return queueMovement; }
    /// False once it leaves, or eats what the kitchen made.
    bool KeepsWaveOpen() const;

    void OnObjectSpawned() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    virtual void SetMainState(CustomerState newState);
    void SetWaitState(WaitState newState);
    /// Takes its order for idle serving, if it has made up its mind.
    void SetAsIdleCustomer();
    /// A step of the line, at whose end it takes that state.
    void StepTo(Engine::Vec2 place, CustomerState onArrival);

    void ToggleMainMovement(bool on);
    void ToggleBaseMovement(bool on);
    void SetSortingOrder(int sortingOrder);

    /// The end of the walk out.
    void ResetCustomer();
    /// Takes it out of the room at once, wherever it is.
    void ResetAfterFocusing();

    void Validate(Engine::Problems& problems) const override;

protected:
    void OnCreated() override;
    /// As the restaurant puts it on stage, or the pool copies it.
    virtual void JoinPool();
    virtual void AddThisToPoolPrefabs();
    void AddTemplate();
    /// Where it goes once it is out of the room.
    virtual void Retire();

    Engine::Ref<GOPooler> pooler;
    Engine::Ref<CustomerManager> customerManager;
    /// It is the restaurant's own object, not a copy, and is never destroyed.
    bool originalActivity = false;

private:
    void OnStarted() override { ConfigureAtStart(); }
    void ConfigureAtStart();
    void DestroyFoodAtStart();
    void AddThisToPool();

    void Enter();
    void LeaveLine();
    void Order();
    void Eat();
    void Leave();

    /// Takes the first free clean seat.
    void GetCustomerRestaurantInfo();
    void ToggleFood(bool on);
    void SetPaymentType();
    void Play(const std::string& animation) const;

    CustomerType type = CustomerType::Normal;
    CustomerEffect effect = CustomerEffect::None;
    std::string customerPool{basicCustomers};

    CustomerState state = CustomerState::Entry;
    WaitState waitState = WaitState::Normal;
    Engine::Vec2 spawnPos;
    bool configured = false;
    /// Makes room in the pool for copies of a newly unlocked customer.
    bool setToDestroy = false;
    bool setToWait = false;
    Seat path;
    /// Empty at a special seat.
    Engine::Ref<Recipe> order;
    Engine::Ref<Engine::Object> food;

    Engine::Ref<TableBehaviourAfterLeaving> tableBehaviourAfterLeaving;
    Engine::Ref<ParticlesPerTable> particlesPerTable;
    Engine::Ref<Engine::SortingGroup> sorting;
    Engine::Ref<IdleCustomerBehaviour> idleBehaviour;
    Engine::Ref<SpecialTableCustomerBehaviour> specialPathBehaviour;
    Engine::Ref<CharacterAnimations> animations;
    Engine::Ref<CustomerBaseMovement> baseMovement;
    Engine::Ref<CustomerMainMovement> mainMovement;
    Engine::Ref<BasicObjectMovement> queueMovement;
};

} // namespace Zandoro
