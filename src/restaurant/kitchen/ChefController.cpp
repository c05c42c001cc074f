/*
 * Switches the chef between resting and being ready to cook. SetChefCooldown stores the end of a
 * rest and starts a routine that polls the clock; once the date has passed, the routine sets
 * canCook and picks the ready or the idle look. From then on the customer events switch between
 * those two looks, and a tap leads to the kitchen instead of the banner. The end date and the
 * place in the list of rests are persistent, so a rest carries on after a restart.
 */
#include "restaurant/kitchen/ChefController.h"

#include "dialogue/localization/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Problems.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"
#include "restaurant/EmployeeTimer.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/IdleManager.h"
#include "services/ads/AdButton.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "tutorial/ZDTutorialManager.h"
#include "tutorial/steps/FirstWaveTutorialBlock.h"
#include "tutorial/steps/IdleTutorialBlock.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float bannerSeconds = 3;
// A rest can therefore end about a second after its date.
constexpr float secondsBetweenPolls = 1;

bool AnybodyWaits() {
    return ZDGameManager::CustomerManager()->CustomersWaiting() > 0;
}

} // namespace

void ChefController::Describe(Type<ChefController>& type) {
    type.Base<ZDNInteractionController>()
        .Field("alert", &ChefController::alert)
        .Field("bubble", &ChefController::bubble)
        .Field("timer", &ChefController::timer)
        .Field("cooldownTimes", &ChefController::cooldownTimes)
        .Field("key", &ChefController::key, Localization::textKey)
        .Field("currentCooldownPos", &ChefController::currentCooldownPos)
        .Field("cooldownResetDate", &ChefController::cooldownResetDate)
        .State("canCook", &ChefController::canCook);
}

void ChefController::OnCreated() {
    ZDNInteractionController::OnCreated();
    anim = Owner().Get<Animator>();
}

void ChefController::OnStarted() {
    SetInteractionState(false);
    // During the tutorial the events of the lessons drive the chef: no clock is polled from here,
    // and canCook keeps its initial true.
    if (!ZDTutorialManager::isTutorialFinished()) {
        FollowTutorial();
        return;
    }
    FollowRestaurant();
    if (CooldownHasPassed()) {
        polling = StartRoutine(SetCooldownTimer());
    } else {
        // The saved date still lies ahead, so the rest goes on to the same end; Rest changes
        // neither the date nor the place in the list.
        Rest();
    }
}

void ChefController::FollowRestaurant() {
    ZDGameManager::OnBackToRestaurant().AddOnce(this, &ChefController::SetChefCooldown);
    ZDGameManager::CustomerManager()->OnCustomerWaiting.AddOnce(this, &ChefController::SetKitchenReadyVisual);
    ZDGameManager::CustomerManager()->OnNoCustomersLeft.AddOnce(this, &ChefController::DisableInteraction);
    ZDGameManager::MainHud()->AdButton()->OnAdComplete.AddOnce(this, &ChefController::ResetChefTimer);
}

void ChefController::FollowTutorial() {
    if (const auto firstWave = ZDTutorialManager::FirstWave()) {
        firstWave->OnBlockStarted.Add(this, &ChefController::ResetChefTimer);
        firstWave->OnReadyToCook.Add(this, &ChefController::SetKitchenReadyVisual);
        firstWave->OnBlockFinished.Add(this, &ChefController::DisableInteraction);
    }
    if (const auto idle = ZDTutorialManager::Idle()) {
        idle->OnIdleBlockStarted.Add(this, &ChefController::SetChefCooldown);
    }
}

void ChefController::OnPointerClick(const PointerEvent& /*event*/) {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    // The kitchen stands in the main room and has no way out, so it must not open while the view is leaving.
    if (hud->CameraPosition() != MainHudController::CameraPoints::Center || ZDGameManager::IsDecorationModeOn()) {
        return;
    }
    anim->PlayFromStart("Squash");
    if (canCook) {
        ZDGameManager::Instance()->GoToKitchen();
    } else {
        hud->InfoPopup()->ShowPopup(key);
        StartRoutine(hud->InfoPopup()->WaitToClose(bannerSeconds));
    }
}

// Although const, it has an effect: each call also passes the result on to the idle manager, which
// thus hears it at every poll.
bool ChefController::CooldownHasPassed() const {
    const bool passed = cooldownResetDate.Value() <= NTimeManager::CurrentTime();
    ZDGameManager::IdleManager()->SetChefCooldownStatus(passed);
    return passed;
}

// Takes the next rest from the list and stays at the last one. With times of 10, 20 and 30 and a
// saved position of 0, the rests last 10, 20, 30 and then 30 again. The clamp brings a saved
// position beyond the end of a shortened list back to its last entry. The list must not be empty.
void ChefController::SetCooldownResetTime() {
    const int last = cooldownTimes.Count() - 1;
    const int position = std::clamp(currentCooldownPos.Value(), 0, last);
    cooldownResetDate.SetValue(NTimeManager::CurrentTime() + TimeSpan::FromSeconds(cooldownTimes[position]));
    currentCooldownPos.SetValue(std::min(position + 1, last));
}

void ChefController::SetChefCooldown() {
    // The new date has to be stored first, because the timer display and the polling that Rest
    // starts both read it.
    SetCooldownResetTime();
    Rest();
    // OnStarted skipped these subscriptions if the tutorial was still running, so they are made
    // here.
    if (!ZDTutorialManager::isTutorialFinished()) {
        FollowRestaurant();
    }
}

void ChefController::ResetChefTimer() {
    cooldownResetDate.SetValue(DateTime{});
}

void ChefController::Rest() {
    canCook = false;
    SetCooldownVisual();
    // The old routine has to stop first, or two of them would poll side by side.
    polling.Stop();
    polling = StartRoutine(SetCooldownTimer());
}

void ChefController::SetCooldownVisual() {
    bubble->SetActive(false);
    alert->SetActive(true);
    timer->Owner().SetActive(true);
    SetInteractionState(true);
    anim->SetTrigger("Sit");
    timer->SetTimer(cooldownResetDate.Value());
}

Routine ChefController::SetCooldownTimer() {
    while (!CooldownHasPassed()) {
        co_await Seconds(secondsBetweenPolls);
    }
    timer->SetTimerToRestart();
    // Has to come before the two calls below, which return early while it is false. After the
    // tutorial one of them acts: the first if nobody waits, the second if somebody does. During
    // the tutorial both run, and the ready look wins because it comes last.
    canCook = true;
    DisableInteraction();
    SetKitchenReadyVisual();
}

void ChefController::SetKitchenReadyVisual() {
    if (!canCook || (ZDTutorialManager::isTutorialFinished() && !AnybodyWaits())) {
        return;
    }
    timer->StopAllRoutines();
    timer->Owner().SetActive(false);
    alert->SetActive(true);
    bubble->SetActive(true);
    SetInteractionState(true);
    anim->SetTrigger("Happy");
}

void ChefController::DisableInteraction() {
    if (!canCook || (ZDTutorialManager::isTutorialFinished() && AnybodyWaits())) {
        return;
    }
    alert->SetActive(false);
    SetInteractionState(false);
    anim->SetTrigger("Idle");
}

void ChefController::Validate(Problems& problems) const {
    if (cooldownTimes.empty()) {
        problems.Add(Origin(), "the chef needs at least one cooldown time");
    }
}

} // namespace Zandoro
