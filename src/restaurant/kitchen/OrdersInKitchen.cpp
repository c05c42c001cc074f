/*
 * Keeps the queue of orders for a visit and decides when the visit is over. At the start it moves
 * the floor's orders into the queue and raises `OnOrderCreated`, on which each listening balloon
 * takes one. Later customers add to the queue through `UpdateOrders`, which can wake a hidden
 * balloon. The balloons report back as they finish, and the visit ends once all of them are
 * hidden.
 */
#include "restaurant/kitchen/OrdersInKitchen.h"

#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"
#include "restaurant/kitchen/BalloonDropCollider.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/OrderBalloon.h"
#include "restaurant/kitchen/OrdersCounter.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/kitchen/VerifyOrder.h"
#include "services/analytics/ZDAnalytics.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int leastBalloons = 3;
// An index, counted from zero: the second balloon, which is the middle one of three.
constexpr int tutorialBalloon = 1;

RunLocal<Event<>> ordersDone;
RunLocal<Event<>> disableFunctionality;
RunLocal<Event<>> enableFunctionality;

bool IsHidden(const Ref<OrderBalloon>& balloon) {
    return !balloon->Owner().IsActive();
}

} // namespace

void OrdersInKitchen::Describe(Type<OrdersInKitchen>& type) {
    type.Field("balloonCooldown", &OrdersInKitchen::balloonCooldown)
        .Field("balloons", &OrdersInKitchen::balloons)
        .Field("ordersCounter", &OrdersInKitchen::ordersCounter)
        .Field("kitchenManager", &OrdersInKitchen::kitchenManager)
        .State("ordersToPrepare", &OrdersInKitchen::ordersToPrepare)
        .State("totalOrders", &OrdersInKitchen::totalOrders)
        .State("balloonsOnCooldown", &OrdersInKitchen::balloonsOnCooldown);
}

Event<>& OrdersInKitchen::OnOrdersDone() {
    return *ordersDone;
}

Event<>& OrdersInKitchen::OnDisableKitchenFunctionality() {
    return *disableFunctionality;
}

Event<>& OrdersInKitchen::OnEnableKitchenFunctionality() {
    return *enableFunctionality;
}

void OrdersInKitchen::OnCreated() {
    totalBalloons = balloons.Count();
    startTime = NTimeManager::CurrentTime();
    // Covers a visit without orders: the balloons hide as soon as they start and report nothing,
    // so this call at the end of the intro closes the kitchen.
    kitchenManager->OnIntroDone.Add(this, &OrdersInKitchen::CheckIfOrdersAreDone);
}

void OrdersInKitchen::OnStarted() {
    if (!ZDTutorialManager::isTutorialFinished()) {
        // Must happen before the first orders are handed out. Balloons that are switched off stop
        // listening for `OnOrderCreated`, so the middle one gets the first order.
        KeepOnlyMiddleBalloon();
    }
    CreateFirstOrders();
    ZDGameManager::CustomerManager()->OnCustomerWaiting.Add(this, &OrdersInKitchen::UpdateOrders);
}

void OrdersInKitchen::KeepOnlyMiddleBalloon() const {
    for (const Ref<OrderBalloon>& balloon : balloons) {
        if (balloon != balloons[tutorialBalloon]) {
            balloon->Owner().SetActive(false);
            balloon->DropCollider()->Owner().SetActive(false);
        }
    }
}

void OrdersInKitchen::CreateFirstOrders() {
    OrdersManager& floor = *ZDGameManager::OrdersManager();
    ordersToPrepare =
        ZDTutorialManager::isTutorialFinished() ? floor.currentOrders : floor.Recipes()->TutorialRecipes();
    // The orders now belong to the kitchen; if they stayed here, `UpdateOrders` would take them a
    // second time.
    floor.currentOrders.clear();
    // Counted before the event, since the balloons take from this list while it is raised: of five
    // orders, three balloons would leave two.
    totalOrders = ordersToPrepare.Count();
    ordersCounter->SetTotalOrders();
    OnOrderCreated.Raise();
}

void OrdersInKitchen::UpdateOrders() {
    List<Ref<Recipe>>& waiting = ZDGameManager::OrdersManager()->currentOrders;
    if (!ZDTutorialManager::isTutorialFinished() || waiting.empty()) {
        return;
    }
    ++totalOrders;
    ordersCounter->SetTotalOrders();
    // Queued before a balloon is woken, because `StartBalloon` takes its order from this list and
    // would hide again if it were empty. With no balloon hidden, the order waits for the next one
    // served.
    ordersToPrepare.push_back(waiting.Take(0));
    // Once the kitchen is closing, the customer simply eats with the others.
    if (const auto hidden = std::ranges::find_if(balloons, IsHidden); hidden != balloons.end() && !isDone) {
        BringBack(**hidden);
    }
}

void OrdersInKitchen::BringBack(OrderBalloon& balloon) {
    balloon.Owner().SetActive(true);
    ++totalBalloons;
    balloon.StartBalloon();
    // Reads and clears the flag in one step, so the kitchen is enabled only if it had been
    // disabled before.
    if (std::exchange(isDisabled, false)) {
        enableFunctionality->Raise();
    }
}

void OrdersInKitchen::DisableKitchenIfSetToFinish() {
    // `SetToFinish` turns true when a balloon's last order is completed, before its exit clip has
    // ended, so this comes earlier than the end of the visit.
    if (std::ranges::all_of(balloons, [](const auto& balloon) { return balloon->SetToFinish(); })) {
        isDisabled = true;
        disableFunctionality->Raise();
    }
}

void OrdersInKitchen::CheckIfOrdersAreDone() {
    if (isDone || !std::ranges::all_of(balloons, IsHidden)) {
        return;
    }
    // Set before the event, so a listener that leads back here cannot end the visit twice. It also
    // stops `UpdateOrders` from waking a balloon afterwards.
    isDone = true;
    ordersDone->Raise();
    // Measured from `OnCreated`, so the intro is included.
    const TimeSpan spent = NTimeManager::CurrentTime() - startTime;
    ZDAnalytics::Send("Cooking Mode Exit", {{"Time_Spent", spent.ToString()}, {"Clients Served", totalOrders}});
}

void OrdersInKitchen::Validate(Problems& problems) const {
    if (balloons.Count() < leastBalloons) {
        problems.Add(Origin(), "the kitchen needs at least three balloons");
    }
    for (const Ref<OrderBalloon>& balloon : balloons) {
        // The cooldown starts when the order is completed, while the balloon is still to pause and
        // leave. With a pause of 1 second and a clip of 0.5, it must be more than 1.5, or the new
        // order would replace the old one before the balloon is gone.
        if (balloonCooldown <= VerifyOrder::secondsBeforeExit + balloon->ExitSeconds()) {
            problems.Add(Origin(), "balloonCooldown must outlast a served balloon's pause and its exit clip");
        }
    }
}

} // namespace Zandoro
