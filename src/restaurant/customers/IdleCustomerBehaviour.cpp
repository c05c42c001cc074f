/*
 * Takes one customer through an idle order: thinking, showing the dish, cooking, eating and
 * leaving. The thinking and cooking routines keep their handles, so that ResetBalloon can cut the
 * first short and SetFood the second. The shared lists and the count of cooking orders live in
 * IdleManager and are updated here at each step. The flag orderReady is set when thinking ends and
 * cleared when the order is taken or the balloon reset; the press animation and the hint hand both
 * depend on it.
 */
#include "restaurant/customers/IdleCustomerBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/render/CutoffDial.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/SpeedCookingButton.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"
#include "tutorial/steps/IdleTutorialBlock.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float questionMarkScale = 1.9F;
constexpr float emptyDial = 0.001F;

} // namespace

void IdleCustomerBehaviour::Describe(Type<IdleCustomerBehaviour>& type) {
    type.Field("questionMark", &IdleCustomerBehaviour::questionMark)
        .Field("order", &IdleCustomerBehaviour::order)
        .Field("timer", &IdleCustomerBehaviour::timer)
        .Field("tapHand", &IdleCustomerBehaviour::tapHand)
        .Field("timerMask", &IdleCustomerBehaviour::timerMask)
        .Field("balloonAnim", &IdleCustomerBehaviour::balloonAnim)
        .Field("col", &IdleCustomerBehaviour::col)
        .Field("orderRend", &IdleCustomerBehaviour::orderRend)
        .State("orderReady", &IdleCustomerBehaviour::orderReady);
}

void IdleCustomerBehaviour::OnCreated() {
    controller = Owner().Get<CustomerController>();
}

void IdleCustomerBehaviour::StartThinking(float seconds, const Ref<Recipe>& recipe) {
    SetStartBalloon();
    thinking = StartRoutine(SetThinkingWait(seconds, recipe));
}

void IdleCustomerBehaviour::SetStartBalloon() {
    questionMark->SetActive(true);
    SetBalloonOrientation();
    balloonAnim->SetBool("Balloon", true);
}

void IdleCustomerBehaviour::SetBalloonOrientation() {
    // The balloon is mirrored along with its customer, but what is in it must read the right way round.
    const Vec2 upright{Owner().LocalScale().x < 0 ? -1 : 1, 1};
    // For a mirrored customer this gives an x scale of -1.9, and the two flips cancel out.
    questionMark->SetLocalScale(upright * questionMarkScale);
    timer->SetLocalScale(upright);
}

// The recipe is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine IdleCustomerBehaviour::SetThinkingWait(float seconds, Ref<Recipe> recipe) {
    co_await Seconds(seconds);
    orderReady = true;
    SetOrder(*recipe);
}

void IdleCustomerBehaviour::SetOrder(const Recipe& recipe) {
    orderRend->SetSprite(recipe.RecipeSprite());
    questionMark->SetActive(false);
    order->SetActive(true);
    col->SetEnabled(true);
    // While the cooking station is on, the customer stays out of this list, from which IdleManager
    // picks whom the hint hand points at.
    if (!ZDGameManager::IsCookingStationOn()) {
        ZDGameManager::IdleManager()->customersReadyToOrder.push_back(this);
    }
}

void IdleCustomerBehaviour::SetAsIdle() {
    controller->SetAsIdleCustomer();
}

void IdleCustomerBehaviour::SetWaitForOrder() {
    ZDGameManager::MainHud()->SpeedCooking()->ShowIfPossible();
    orderReady = false;
    col->SetEnabled(false);
    order->SetActive(false);
    timer->SetActive(true);

    IdleManager& idle = *ZDGameManager::IdleManager();
    ++idle.currentOrders;
    idle.customersOrdering.push_back(this);
    idle.customersReadyToOrder.Remove(this);
    ToolAudioManager::PlayEffect("SFX_TickTock");
    // Hides a hint hand that may be pointing at this very customer.
    idle.ResetInactivityTimer();
    // The cooking time is read once, here, so a later SetOrderWaitSeconds doesn't change an order
    // that is already cooking.
    cooking = StartRoutine(SetTimer(idle.OrderWaitSeconds()));

    // The step is looked up only during the tutorial, and may be empty even then.
    if (const auto step = ZDTutorialManager::isTutorialFinished() ? nullptr : ZDTutorialManager::Idle()) {
        step->AddToCustomerCount();
    }
    ZDAnalytics::Send("Idle Client Served");
}

Routine IdleCustomerBehaviour::SetTimer(float seconds) {
    // The dial runs from nearly empty to full: at 2.5 of 5 seconds it stands at 0.5005. A wait of
    // zero skips the loop, and with it the division, and serves at once.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        timerMask->SetAlphaCutoff(Lerp(emptyDial, 1.0F, elapsed / seconds));
        co_await NextFrame();
    }
    SetFood(false);
}

void IdleCustomerBehaviour::SetFood(bool speedCooking) {
    // When speed cooking serves the dish early, this keeps the timer from serving it a second
    // time.
    cooking.Stop();
    timerMask->SetAlphaCutoff(1);
    controller->SetMainState(CustomerState::Eating);
    IdleManager& idle = *ZDGameManager::IdleManager();
    // Pairs with the increment in SetWaitForOrder, so an order must be served no more than once.
    --idle.currentOrders;
    ToolAudioManager::PlayEffect("SFX_FoodPuff");
    if (!speedCooking) {
        idle.customersOrdering.Remove(this);
    }
    // No handle is kept, so ResetBalloon doesn't stop a customer who is already eating from
    // leaving.
    StartRoutine(LeaveRestaurant(idle.EatingWaitSeconds()));
}

Routine IdleCustomerBehaviour::LeaveRestaurant(float seconds) {
    co_await Seconds(seconds);
    controller->SetMainState(CustomerState::Exit);
    // Whether a wave is on is asked as the customer leaves, not when it was served.
    if (ZDGameManager::CustomerManager()->IsWave()) {
        ZDGameManager::IdleManager()->RemoveFromWaveCustomers();
    }
}

void IdleCustomerBehaviour::ResetBalloon() {
    // The thinking has to stop before the rest is cleared, or it would later show the order and
    // list the customer again.
    thinking.Stop();
    orderReady = false;
    ZDGameManager::IdleManager()->customersReadyToOrder.Remove(this);
    col->SetEnabled(false);
    for (const Ref<Object>& part : {order, timer, tapHand, questionMark}) {
        part->SetActive(false);
    }
    balloonAnim->SetBool("Balloon", false);
    // Clears a press that was still held when the balloon went away.
    SetTouched(false);
}

Ref<Object> IdleCustomerBehaviour::ShowTapHand() {
    if (!orderReady) {
        return {};
    }
    tapHand->SetActive(true);
    return tapHand;
}

void IdleCustomerBehaviour::OnPointerDown(const PointerEvent& /*event*/) {
    // A press before the order is ready leaves the balloon still.
    SetTouched(orderReady);
}

void IdleCustomerBehaviour::OnPointerUp(const PointerEvent& /*event*/) {
    SetTouched(false);
}

void IdleCustomerBehaviour::SetTouched(bool touched) {
    // The animator hears only of changes, so a repeated release or reset costs nothing.
    if (std::exchange(isTouched, touched) != touched) {
        balloonAnim->SetBool("Pressed", touched);
    }
}

} // namespace Zandoro
