/*
 * Decides what a tap on a balloon does with the dish or plate in the kitchen. A finished dish
 * flies to the balloon, ReceiveDish takes it on arrival, and Verify compares its recipe with the
 * balloon's before SetAsCompletedOrder plays the success and Exit sends the balloon off. A plate
 * that is still raw is thrown away at once. SetAsCompletedOrder is also an entry of its own, and
 * completedNormally tells the two ways in apart.
 */
#include "restaurant/kitchen/VerifyOrder.h"

#include "economy/tasks/ZDQuestManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/CookingParticles.h"
#include "restaurant/kitchen/FinishOrder.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/MoveOrderToBalloon.h"
#include "restaurant/kitchen/OrderBalloon.h"
#include "restaurant/kitchen/OrdersCombo.h"
#include "restaurant/kitchen/OrdersCounter.h"
#include "restaurant/kitchen/StackIngredients.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/overlays/WaveEndBFD.h"
#include "shell/audio/ToolAudioManager.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr double secondsBetweenChecks = 0.1;

RunLocal<Event<>> droppedOnBalloon;
/// In real time, for all balloons.
RunLocal<double> lastOrderTime;

} // namespace

void VerifyOrder::Describe(Type<VerifyOrder>& type) {
    type.Field("balloonIdx", &VerifyOrder::balloonIdx)
        .Field("orderBalloon", &VerifyOrder::orderBalloon)
        .State("wanted", &VerifyOrder::Wanted);
}

Event<>& VerifyOrder::OnDroppedOnBalloon() {
    return *droppedOnBalloon;
}

void VerifyOrder::OnCreated() {
    anim = orderBalloon->Owner().Get<Animator>();
    kitchenManager = Owner().FindInParents<KitchenManager>();
    const Object& kitchen = kitchenManager->Owner();
    stackIngredients = kitchen.FindInChildren<StackIngredients>();
    ordersCounter = kitchen.FindInChildren<OrdersCounter>();
    ordersCombo = kitchen.FindInChildren<OrdersCombo>();
    cookingFX = kitchen.FindInChildren<CookingParticles>();
    finishOrder = kitchen.FindInChildren<FinishOrder>();
}

std::string VerifyOrder::Wanted() const {
    // The recipe is read only while the balloon is active, so an idle balloon reports an empty
    // name.
    return orderBalloon->isActive ? orderBalloon->BalloonRecipe()->AssetName() : "";
}

void VerifyOrder::OnPointerClick(const PointerEvent& /*event*/) {
    // While finishOrder is busy a tap does nothing, and neither does one with no dish and no food
    // on the plate.
    if (!finishOrder->IsBusy() && (finishOrder->Dish() || stackIngredients->HoldsFood())) {
        SetBalloonInteraction();
    }
}

void VerifyOrder::SetBalloonInteraction() {
    if (const Ref<FinishedOrder>& dish = finishOrder->Dish()) {
        // The outcome is settled in ReceiveDish, when the flight ends, not at the tap.
        StartRoutine(dish->Owner().Get<MoveOrderToBalloon>()->MoveToTargetPos(
            dish->Owner().Position(), Owner().Position(), {this, &VerifyOrder::ReceiveDish}));
    } else if (ZDTutorialManager::isTutorialFinished()) {
        Reset();
        // Only a raw plate resets the combo here; a wrong dish goes through Verify, which refuses
        // it and leaves the combo alone. Before the tutorial is finished, a raw plate stays where
        // it is.
        ordersCombo->ResetCombo();
        stackIngredients->ClearIngredients();
        Refuse();
    }
}

void VerifyOrder::ReceiveDish() {
    // The recipe is held in a Ref of its own, as the dish that names it is destroyed before Verify
    // needs it.
    const Ref<Recipe> finishedRecipe = finishOrder->Dish()->FinishedRecipe();
    Reset();
    Destroy(finishOrder->Dish()->Owner());
    // The assistant may have completed this order while the dish was on its way.
    if (orderBalloon->isActive) {
        Verify(finishedRecipe);
    }
}

void VerifyOrder::Reset() const {
    kitchenManager->ResetPreparation();
    cookingFX->ClearParticles();
    droppedOnBalloon->Raise();
}

void VerifyOrder::Verify(const Ref<Recipe>& finishedRecipe) {
    // One time is shared by all balloons, so a check at 12.05 s is skipped after one at 12.00 s,
    // and one at 12.20 s goes through. A skipped check does not move the time on.
    if (Time::Real() - *lastOrderTime < secondsBetweenChecks) {
        return;
    }
    *lastOrderTime = Time::Real();
    if (finishedRecipe != orderBalloon->BalloonRecipe()) {
        Refuse();
        return;
    }
    // Set just before SetAsCompletedOrder, which picks the stars and the good sound by it.
    completedNormally = true;
    if (const auto tasks = ZDGameManager::Quest()) {
        tasks->RegisterRecipe(Text::ToLower(finishedRecipe->AssetName()));
    }
    SetAsCompletedOrder();
}

void VerifyOrder::Refuse() const {
    anim->SetTrigger("Wrong");
    ToolAudioManager::PlayEffect("SFX_PromoteBad");
}

void VerifyOrder::SetAsCompletedOrder() {
    // The recipe is counted before Exit takes the balloon out of service; WaveEndBFD later
    // pictures the dish counted most.
    ZDGameManager::BFDs()->WaveEndBfd()->CountServed(orderBalloon->BalloonRecipe());
    if (!ZDTutorialManager::isTutorialFinished()) {
        ZDTutorialManager::CallHideHandEvent();
    }
    using enum CookingParticles::BalloonEffect;
    cookingFX->SetBalloonParticles(balloonIdx, Owner().Position(), completedNormally ? Stars : Slice);
    ToolAudioManager::PlayEffect(completedNormally ? "SFX_OrderGood" : "SFX_OrderKill");
    anim->SetTrigger("Served");
    ordersCounter->RefreshText();
    ordersCombo->IncreaseStreak();
    // Cleared for the next order, so that a completion without a matching dish gets the slice
    // effect.
    completedNormally = false;
    StartRoutine(Exit());
}

Routine VerifyOrder::Exit() {
    orderBalloon->SetOnExit();
    co_await Seconds(secondsBeforeExit);
    // The waitress may have brought the next order already.
    if (!orderBalloon->isActive) {
        anim->SetTrigger("Exit");
    }
}

} // namespace Zandoro
