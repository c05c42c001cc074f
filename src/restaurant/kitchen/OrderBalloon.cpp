/*
 * Runs one balloon through its cycle of entering, being served, leaving and returning. The first
 * order comes from the queue in `OrdersInKitchen` through `StartBalloon`; after that `SetOnExit`
 * decides between finishing and taking another. The next order appears either when the cooldown
 * routine ends or, if there is no cooldown, when the exit clip calls `SetAfterExit`. The queue,
 * the list of resting balloons and the balloon total are shared with the other balloons through
 * `OrdersInKitchen`.
 */
#include "restaurant/kitchen/OrderBalloon.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/BalloonDropCollider.h"
#include "restaurant/kitchen/KitchenRules.h"
#include "restaurant/kitchen/OrdersInKitchen.h"
#include "restaurant/kitchen/UIOrder.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsToEnter = 1;

RunLocal<Event<float>> orderCreated;
RunLocal<Event<>> balloonOnCooldown;

} // namespace

void OrderBalloon::Describe(Type<OrderBalloon>& type) {
    type.Field("orderScale", &OrderBalloon::orderScale)
        .Field("orderPositionY", &OrderBalloon::orderPositionY)
        .Field("ordersInKitchen", &OrderBalloon::ordersInKitchen)
        .Field("dropCollider", &OrderBalloon::dropCollider)
        .State("isActive", &OrderBalloon::isActive)
        .State("setToFinish", &OrderBalloon::setToFinish)
        .State("balloonRecipe", &OrderBalloon::balloonRecipe)
        .Method("SetAfterEnter", &OrderBalloon::SetAfterEnter)
        .Method("SetAfterExit", &OrderBalloon::SetAfterExit);
}

Event<float>& OrderBalloon::OnOrderCreated() {
    return *orderCreated;
}

Event<>& OrderBalloon::OnBalloonOnCooldown() {
    return *balloonOnCooldown;
}

void OrderBalloon::OnCreated() {
    anim = Owner().Get<Animator>();
    ordersInKitchen->OnOrderCreated.Add(this, &OrderBalloon::StartBalloon);
}

// A balloon that is switched off no longer hears the event, so `BringBack` in `OrdersInKitchen`
// calls `StartBalloon` directly.
void OrderBalloon::OnDeactivated() {
    ordersInKitchen->OnOrderCreated.Remove(this, &OrderBalloon::StartBalloon);
}

float OrderBalloon::ExitSeconds() const {
    // Asks the object rather than `anim`, which is not set until `OnCreated`; the content check of
    // `OrdersInKitchen` calls this too.
    return Owner().Get<Animator>()->LengthOf("Exit");
}

void OrderBalloon::StartBalloon() {
    if (ordersInKitchen->ordersToPrepare.empty()) {
        Hide();
        return;
    }
    setToFinish = false;
    balloonRecipe = ordersInKitchen->ordersToPrepare.Take(0);
    CreateBalloonOrder(balloonRecipe);
}

void OrderBalloon::CreateBalloonOrder(const Ref<Recipe>& recipe) {
    anim->SetTrigger("Enter");
    dropCollider->ToggleCollider(true);
    ordersInKitchen->balloonsOnCooldown.Remove(this);
    // Cleared for the new order; otherwise the next exit clip would show another order even if
    // this balloon had been told to rest or finish.
    shouldResetImmediately = false;

    // The served order's picture is kept until now, so it stays in the balloon during the exit
    // clip.
    Destroy(newOrder);
    newOrder = Instantiate(Assets::Load<Object>(recipe->OrderPath()), Owner().Child(0));
    newOrder->SetName("Order");
    newOrder->SetLocalPosition({0, orderPositionY});
    newOrder->SetLocalScale(Vec2(orderScale));
    newOrder->Get<UIOrder>()->SetRecipe(recipe);
    isActive = true;
}

Routine OrderBalloon::CheckIfEnteredCorrectly() {
    co_await Seconds(secondsToEnter);
    // A balloon served within that second is no longer active and must not enter again.
    if (isActive && !entered) {
        anim->SetTrigger("Enter");
        entered = true;
    }
}

void OrderBalloon::SetOnExit() {
    isActive = false;
    entered = false;
    // Closed at once, so the leaving balloon takes no second dish; `CreateBalloonOrder` opens it
    // again.
    dropCollider->ToggleCollider(false);
    if (ordersInKitchen->ordersToPrepare.empty()) {
        setToFinish = true;
    } else {
        StartCooldown();
    }
    if (ZDTutorialManager::isTutorialFinished()) {
        ordersInKitchen->DisableKitchenIfSetToFinish();
    }
}

void OrderBalloon::StartCooldown() {
    // The order is taken from the queue before the rest begins, so no other balloon can take it
    // meanwhile.
    balloonRecipe = ordersInKitchen->ordersToPrepare.Take(0);
    ordersInKitchen->balloonsOnCooldown.emplace_back(this);
    // This balloon is already in the list and counts itself: with a total of three and two
    // resting, the third makes 3 >= 3 and skips its cooldown, so the player is not left without an
    // order. The tutorial needs its own test below, because the total still includes the balloons
    // switched off for it.
    const bool noneLeftShowing = ordersInKitchen->balloonsOnCooldown.Count() >= ordersInKitchen->TotalBalloons();
    if (noneLeftShowing || !ZDTutorialManager::isTutorialFinished()) {
        shouldResetImmediately = true;
    } else {
        balloonOnCooldown->Raise();
        StartRoutine(ResetBalloon());
    }
}

Routine OrderBalloon::ResetBalloon() {
    co_await Seconds(ordersInKitchen->BalloonCooldown());
    ShowNextOrder();
}

// `StartBalloon` does not come through here, so first orders and those of a balloon brought back
// do not raise the event.
void OrderBalloon::ShowNextOrder() {
    CreateBalloonOrder(balloonRecipe);
    orderCreated->Raise(Owner().Position().x);
}

void OrderBalloon::SetAfterExit() {
    if (shouldResetImmediately) {
        ShowNextOrder();
    }
    if (setToFinish) {
        // Hiding has to come first, because `CheckIfOrdersAreDone` looks for balloons that are
        // still switched on.
        Hide();
        ordersInKitchen->DecreaseTotalBalloons();
        ordersInKitchen->CheckIfOrdersAreDone();
    }
}

void OrderBalloon::Hide() const {
    Owner().SetActive(false);
    dropCollider->ToggleCollider(false);
}

void OrderBalloon::Validate(Problems& problems) const {
    CheckClipEvents(*this, {"SetAfterEnter", "SetAfterExit"}, {"Enter", "Exit"}, problems);
}

} // namespace Zandoro
