/*
 * Keeps the counts and lists that customers' balloons update, and works two things from them: the
 * end of a wave and the hint hand. OnFrame runs a timer down while an order waits to be tapped,
 * then ShowTappyHand points at one of those customers at random, until ResetInactivityTimer takes
 * the hand away. During the tutorial the thinking time is shortened, and SetValuesAfterTutorial
 * puts it back.
 */
#include "restaurant/customers/IdleManager.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/IdleCustomerBehaviour.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/tables/ScrapsManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float tutorialThinkingSeconds = 1;
constexpr float secondsForNote = 3;

} // namespace

void IdleManager::Describe(Type<IdleManager>& type) {
    type.Field("thinkingWaitSeconds", &IdleManager::thinkingWaitSeconds)
        .Field("orderWaitSeconds", &IdleManager::orderWaitSeconds)
        .Field("eatingWaitSeconds", &IdleManager::eatingWaitSeconds)
        .Field("speedCookingDuration", &IdleManager::speedCookingDuration)
        .Field("maxOrdersToTake", &IdleManager::maxOrdersToTake)
        .Field("key", &IdleManager::key, Localization::textKey)
        .Field("employeeEffects", &IdleManager::employeeEffects)
        .Field("scrapsManager", &IdleManager::scrapsManager)
        .Field("waitBeforeShowingHand", &IdleManager::waitBeforeShowingHand)
        .State("currentOrders", &IdleManager::currentOrders)
        .State("idleWaveCustomers", &IdleManager::idleWaveCustomers)
        .State("customersOrdering", &IdleManager::customersOrdering)
        .State("customersReadyToOrder", &IdleManager::customersReadyToOrder)
        .State("isShowingHand", &IdleManager::isShowingHand);
}

void IdleManager::OnStarted() {
    if (!ZDTutorialManager::isTutorialFinished()) {
        // With the default, 5 is put aside and 1 is used.
        cachedThinkingWaitSeconds = std::exchange(thinkingWaitSeconds, tutorialThinkingSeconds);
        ResetInactivityTimer();
    }
}

void IdleManager::SetValuesAfterTutorial() {
    // If the tutorial was already finished at the start, nothing was put aside and the value stays
    // as it is.
    thinkingWaitSeconds = cachedThinkingWaitSeconds.value_or(thinkingWaitSeconds);
}

void IdleManager::RemoveFromWaveCustomers() {
    // From 2, the first to leave makes it 1 and the wave ends only if it is spent; the second
    // makes it 0 and ends it outright. A count that was already 0 goes below it and ends the wave
    // too.
    if (--idleWaveCustomers <= 0) {
        EndWave();
    } else {
        EndWaveIfSpent();
    }
}

void IdleManager::EndWaveIfSpent() {
    if (ZDGameManager::CustomerManager()->IsWaveSpent()) {
        EndWave();
    }
}

void IdleManager::EndWave() {
    ZDGameManager::CustomerManager()->FinishWave();
    ZDGameManager::CustomerManager()->ReleaseStory();
}

void IdleManager::ResetAfterFocusing() {
    currentOrders = 0;
    idleWaveCustomers = 0;
    customersOrdering.clear();
    customersReadyToOrder.clear();
    ResetInactivityTimer();
}

void IdleManager::OnFrame() {
    // These conditions pause the timer without restarting it, so it goes on from what was left.
    // The check for an empty list also ensures that ShowTappyHand has somebody to pick.
    if (isShowingHand || customersReadyToOrder.empty() || chefCooldownPassed || ZDGameManager::IsCookingStationOn() ||
        !ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    timer -= Time::Delta();
    if (timer <= 0) {
        ShowTappyHand();
    }
}

void IdleManager::ShowTappyHand() {
    activeTapHand = Random::Pick(customersReadyToOrder)->ShowTapHand();
    // If the picked customer's order isn't ready, no hand comes back and the flag stays false; the
    // timer is still spent, so the next eligible frame picks again.
    isShowingHand = bool(activeTapHand);
}

void IdleManager::ResetInactivityTimer() {
    isShowingHand = false;
    timer = waitBeforeShowingHand;
    // The hand is forgotten as it is hidden, so a second call leaves it alone.
    if (const Ref<Object> hand = std::exchange(activeTapHand, {})) {
        hand->SetActive(false);
    }
}

void IdleManager::SetInfoNote() const {
    PopupInfoController& banner = *ZDGameManager::MainHud()->InfoPopup();
    banner.ShowPopup(key);
    // The routine that closes the note is started on the banner, not on this component.
    banner.StartRoutine(banner.WaitToClose(secondsForNote));
}

} // namespace Zandoro
