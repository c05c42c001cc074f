/*
 * Drives one customer through its visit: SetMainState records each stage and runs its first step,
 * and the movement components and CustomerManager call back into it to start the next. The seat is
 * reserved on spawning or, for someone who had to queue, on leaving the line, and the shared seat
 * record then links customer and table until ResetCustomer lets go of it. Sitting branches through
 * SetWaitState into a kitchen order or the special table's routine, and a tap can move a kitchen
 * order to idle serving.
 */
#include "restaurant/customers/CustomerController.h"

#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "restaurant/CharacterAnimations.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/BasicObjectMovement.h"
#include "restaurant/customers/CustomerBaseMovement.h"
#include "restaurant/customers/CustomerMainMovement.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/customers/IdleCustomerBehaviour.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/customers/SpecialTableCustomerBehaviour.h"
#include "restaurant/customers/Walker.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/kitchen/SpeedCookingButton.h"
#include "restaurant/tables/ParticlesPerTable.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// Its figure and its balloon; a further child is a dish.
constexpr int ownChildren = 2;
constexpr Vec2 foodPlace{-0.4F, 0.25F};
constexpr float secondsForStep = 0.4F;
constexpr int emotionLayer = 2;

} // namespace

void CustomerController::Describe(Type<CustomerController>& type) {
    type.Base<NInteractionController>()
        .Field("type", &CustomerController::type)
        .Field("effect", &CustomerController::effect)
        .Field("customerPool", &CustomerController::customerPool)
        .State("state", &CustomerController::state)
        .State("waitState", &CustomerController::waitState)
        .State("order", &CustomerController::order)
        .State("originalActivity", &CustomerController::originalActivity);
}

void CustomerController::OnCreated() {
    pooler = GOPooler::Instance();
    customerManager = ZDGameManager::CustomerManager();
    JoinPool();
}

// An object created before the pool is set up registers twice: at once as a template, and as a
// pooled object when OnPoolerSet fires. One created later does neither.
void CustomerController::JoinPool() {
    if (!pooler->PoolerSet()) {
        pooler->OnPoolerSet.Add(this, &CustomerController::AddThisToPool);
    }
    AddThisToPoolPrefabs();
}

void CustomerController::AddThisToPoolPrefabs() {
    if (!pooler->PoolerSet()) {
        AddTemplate();
    }
}

void CustomerController::AddTemplate() {
    originalActivity = true;
    const Ref<Object> self = Owner();
    if (auto& templates = pooler->PoolOf(customerPool).prefabs; !templates.Contains(self)) {
        templates.push_back(self);
    }
}

void CustomerController::AddThisToPool() {
    pooler->OnPoolerSet.Remove(this, &CustomerController::AddThisToPool);
    pooler->AddObjectToPool(Owner(), customerPool);
    ++pooler->PoolOf(customerPool).size;
}

// Runs once, from OnStarted or OnObjectSpawned, whichever comes first. Without the flag, a late
// OnStarted would switch off the walk that a spawn had just switched on.
void CustomerController::ConfigureAtStart() {
    if (std::exchange(configured, true)) {
        return;
    }
    animations = Owner().GetOrAdd<CharacterAnimations>();
    baseMovement = Owner().GetOrAdd<CustomerBaseMovement>();
    mainMovement = Owner().GetOrAdd<CustomerMainMovement>();
    queueMovement = Owner().GetOrAdd<BasicObjectMovement>();
    idleBehaviour = Owner().Get<IdleCustomerBehaviour>();
    specialPathBehaviour = Owner().Get<SpecialTableCustomerBehaviour>();
    sorting = Owner().Get<SortingGroup>();
    interactionCollider = Owner().Get<Collider>();
    // It may be a copy of a customer who was in the middle of a visit.
    ToggleBaseMovement(false);
    ToggleMainMovement(false);
    SetInteractionState(false);
    DestroyFoodAtStart();
}

void CustomerController::DestroyFoodAtStart() {
    // A copy taken in mid-meal brings the dish along as its third child, at index 2; with two
    // children or fewer there is nothing to remove.
    if (Owner().ChildCount() > ownChildren) {
        Destroy(Owner().Child(ownChildren));
    }
}

void CustomerController::OnObjectSpawned() {
    ConfigureAtStart();
    spawnPos = customerManager->MostRecentSpawnPos();
    SetMainState(CustomerState::Entry);
    baseMovement->SetWhenSpawned(spawnPos);
    ToggleBaseMovement(true);
    customerManager->totalCustomersInScene.push_back(this);
    // CustomerManager raises this flag before it spawns a newcomer, so the newcomer and those
    // spawned after it, until the wave finishes, are marked for destruction. Retire exempts the
    // originals.
    setToDestroy = customerManager->NewClientAppeared();
}

// Someone eating a kitchen meal (Normal) no longer counts, while someone eating after Idle or
// SpecialTable holds the wave open until Exit. Queuing, walking and seated customers hold it open
// too.
bool CustomerController::KeepsWaveOpen() const {
    return state == CustomerState::Eating ? waitState != WaitState::Normal : state != CustomerState::Exit;
}

// The state is written before its handler runs, because the movement reads it, and a handler may
// change it again: Sitting can end in Exit within the same call if no order can be made. Work
// placed after a handler would then run in the wrong state.
void CustomerController::SetMainState(CustomerState newState) {
    state = newState;
    switch (newState) {
    case CustomerState::Entry:
        return Enter();
    case CustomerState::Queuing:
        return Play("Client_Idle");
    case CustomerState::TakingSeat:
        return LeaveLine();
    case CustomerState::Sitting:
        Play("Client_Sit");
        return SetWaitState(path->type == PathType::Special ? WaitState::SpecialTable : WaitState::Normal);
    case CustomerState::Eating:
        return Eat();
    case CustomerState::Exit:
        return Leave();
    }
}

void CustomerController::SetWaitState(WaitState newState) {
    waitState = newState;
    switch (newState) {
    case WaitState::Normal:
        return Order();
    case WaitState::SpecialTable:
        specialPathBehaviour->StartRoutine(specialPathBehaviour->WaitToEat());
        return;
    case WaitState::Idle:
        // From here on the kitchen's closing must pass this customer by, so it leaves both lists
        // before RemoveWaitingCustomer lowers the counts and perhaps raises OnNoCustomersLeft.
        customerManager->customerControllers.Remove(this);
        ZDGameManager::OrdersManager()->currentOrders.Remove(order);
        customerManager->RemoveWaitingCustomer();
        return idleBehaviour->SetWaitForOrder();
    }
}

void CustomerController::Enter() {
    SetInteractionState(false);
    Play("Client_Walk");
    auto& line = customerManager->QueueManager()->currentCustomersWaiting;
    // Joins the line even when a seat is free if others are already waiting, so that they are not
    // overtaken. With an empty line and a clean seat, the seat is reserved now, before the walk
    // in.
    setToWait = !line.empty() || !customerManager->PathManager()->HasCleanSeat();
    if (setToWait) {
        line.push_back(this);
    } else {
        GetCustomerRestaurantInfo();
    }
}

void CustomerController::StepTo(Vec2 place, CustomerState onArrival) {
    // The line may move before its last member has reached it.
    ToggleBaseMovement(false);
    Play("Client_Walk");
    queueMovement->MoveTo(place, secondsForStep, {this, [this, onArrival] { SetMainState(onArrival); }});
}

void CustomerController::LeaveLine() {
    // The last clean seat may be taken while this customer is still stepping forward. It then
    // returns to the head of the line, and setToWait stays true because it still belongs there.
    if (!customerManager->PathManager()->HasCleanSeat()) {
        state = CustomerState::Queuing;
        customerManager->QueueManager()->ReturnToHead(this);
        return;
    }
    setToWait = false;
    Play("Client_Walk");
    GetCustomerRestaurantInfo();
    // The curve must be in place first, since the movement reads its direction and points once it
    // is switched on.
    ToggleMainMovement(true);
    SetSortingOrder(Walker::orderInRoom);
    ToggleBaseMovement(false);
}

// Expects HasCleanSeat to be true, as the index it gets is used unchecked. The seat is marked as
// held at once, so CanBeTaken turns false for customers who look after this one.
void CustomerController::GetCustomerRestaurantInfo() {
    const CustomersPathManager& seats = *customerManager->PathManager();
    path = seats.Paths()[seats.GetAvailableSeatPathIdx()];
    path->available = false;
    mainMovement->Follow(*path->component);
    // Decoration mode hides the tables, and customers keep coming meanwhile.
    const Object& seat = path->component->Owner();
    tableBehaviourAfterLeaving = seat.FindInParents<TableBehaviourAfterLeaving>(Include::Inactive);
    particlesPerTable = seat.FindInParents<ParticlesPerTable>(Include::Inactive);
}

void CustomerController::Order() {
    order = ZDGameManager::OrdersManager()->CreateSingleOrder();
    // Without an order the seat is freed here, because no payment will be left whose pickup could
    // free it later. Exit has to be set before EndWaveIfSpent, since KeepsWaveOpen counts this
    // customer until then.
    if (!order) {
        path->available = true;
        SetMainState(CustomerState::Exit);
        ZDGameManager::IdleManager()->EndWaveIfSpent();
        return;
    }
    customerManager->customerControllers.push_back(this);
    customerManager->WaitingForFood();
    SetInteractionState(true);
    idleBehaviour->StartThinking(ZDGameManager::IdleManager()->ThinkingWaitSeconds(), order);
}

void CustomerController::OnPointerClick(const PointerEvent& /*event*/) {
    const Ref<IdleManager> idle = ZDGameManager::IdleManager();
    if (idle->currentOrders < idle->MaxOrdersToTake()) {
        SetAsIdleCustomer();
    } else {
        idle->SetInfoNote();
    }
}

void CustomerController::SetAsIdleCustomer() {
    if (idleBehaviour->OrderReady()) {
        SetWaitState(WaitState::Idle);
    }
}

void CustomerController::Eat() {
    Play("Client_Eat");
    // A customer at a special seat has no order, so no dish appears and Leave later skips the
    // payment.
    if (order) {
        ToggleFood(true);
    }
    SetInteractionState(false);
    idleBehaviour->ResetBalloon();
}

void CustomerController::Leave() {
    Play("Client_Walk");
    ToggleMainMovement(true);
    ZDGameManager::MainHud()->SpeedCooking()->WatchForEmptyRestaurant();
    ZDGameManager::IdleManager()->Scraps()->SetScraps();
    if (order) {
        animations->PlayAnimationAtRandomFrame("Happy", emotionLayer);
        ToggleFood(false);
        SetPaymentType();
        tableBehaviourAfterLeaving->SetInitialTableEffect(effect);
    }
}

void CustomerController::ToggleFood(bool on) {
    if (on) {
        food = pooler->SpawnFromPool(customersFood, Owner().ToWorld() * foodPlace, Owner());
        food->SetLocalScale({1, 1});
        food->FindInChildren<SpriteRenderer>()->SetSprite(order->RecipeSprite());
        pooler->SpawnFromPool("foodParticles", food->Position(), {});
        particlesPerTable->SetEatingParticles();
    } else if (food) {
        // The dish is detached first, so that it does not go with the customer object. Emptying
        // the reference makes a second switch-off do nothing, which ResetAfterFocusing relies on.
        food->SetParent({});
        pooler->ReturnToPool(customersFood, std::exchange(food, {}));
        particlesPerTable->ResetEatingParticles();
    }
}

void CustomerController::SetPaymentType() {
    const bool paysCash = type != CustomerType::Normal && Random::Range(0, 2) == 1;
    tableBehaviourAfterLeaving->LeaveMoneyOnTable(path, paysCash ? CurrencyType::Cash : CurrencyType::Coins, *order);
}

// Clears what ties the object to this visit, so that its next spawn starts without a seat or an
// order. The shared seat record keeps its available flag, and so stays held while money lies
// there.
void CustomerController::ResetCustomer() {
    customerManager->totalCustomersInScene.Remove(this);
    Walker::Face(Owner(), false);
    path = nullptr;
    order = nullptr;
    tableBehaviourAfterLeaving = nullptr;
    setToWait = false;
    Retire();
}

void CustomerController::Retire() {
    if (setToDestroy && !originalActivity) {
        Destroy(Owner());
    } else {
        pooler->ReturnToPool(customerPool, Owner());
    }
}

void CustomerController::ResetAfterFocusing() {
    SetSortingOrder(Walker::orderAtDoor);
    ToggleMainMovement(false);
    ToggleBaseMovement(false);
    // Freeing the seat and dropping the payment both need path, which ResetCustomer clears. A
    // customer still in line has no seat or table yet and skips both steps.
    if (path) {
        path->available = true;
    }
    if (tableBehaviourAfterLeaving) {
        tableBehaviourAfterLeaving->DropPayment(path);
    }
    ToggleFood(false);
    ResetCustomer();
}

void CustomerController::ToggleMainMovement(bool on) {
    mainMovement->SetEnabled(on);
}

void CustomerController::ToggleBaseMovement(bool on) {
    baseMovement->SetEnabled(on);
}

void CustomerController::SetSortingOrder(int sortingOrder) {
    sorting->SetSortingOrder(sortingOrder);
}

void CustomerController::Play(const std::string& animation) const {
    animations->PlayAnimationAtRandomFrame(animation, 0);
}

void CustomerController::Validate(Problems& problems) const {
    if (Owner().ChildCount() > ownChildren) {
        problems.Add(Origin(), "a customer has at most two children; a third is taken for a dish, and destroyed");
    }
    if (!Owner().Get<IdleCustomerBehaviour>() || !Owner().Get<SpecialTableCustomerBehaviour>() ||
        !Owner().Get<SortingGroup>()) {
        problems.Add(Origin(),
                     "a customer needs IdleCustomerBehaviour, SpecialTableCustomerBehaviour and SortingGroup");
    }
}

} // namespace Zandoro
