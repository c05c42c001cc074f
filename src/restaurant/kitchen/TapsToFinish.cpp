/*
 * Turns presses on the cooking spot into a finished dish. The first press on a valid plate opens
 * the cooking through BeginCooking and counts as a tap itself; the last one sets orderDone and
 * starts the bar's final fill, which ends in CallFinishOrder. There OnOrderFinished makes
 * StackIngredients clear the plate. The spot then stays closed until the kitchen's reset calls
 * ResetAfterDone. Beside this, OnFrame lets the tap speed decay and picks effects and sounds by
 * it.
 */
#include "restaurant/kitchen/TapsToFinish.h"

#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/kitchen/CookingParticles.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/RecipeValidation.h"
#include "restaurant/kitchen/TapsToFinishBar.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "tutorial/TutorialRecipeCheck.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float mediumSpeed = 3;
constexpr float fastSpeed = 8;
constexpr float secondsBetweenBursts = 0.2F;

// An id of zero means that no loop is playing. Starting a running loop and stopping a silent one
// therefore do nothing, and callers need not keep track.
void StartLoop(SoundId& loop, std::string_view name) {
    if (loop == 0) {
        loop = Orvik::AudioManager()->PlayLoopedSoundFromCollection(ACollectionType::SFX, name);
    }
}

void StopLoop(SoundId& loop) {
    if (loop != 0) {
        Orvik::AudioManager()->StopLoopedSound(std::exchange(loop, 0));
    }
}

} // namespace

void TapsToFinish::Describe(Type<TapsToFinish>& type) {
    type.Field("tapsToFinish", &TapsToFinish::tapsToFinish)
        .Field("waitBeforeFinish", &TapsToFinish::waitBeforeFinish)
        .Field("decreaseSpeedTime", &TapsToFinish::decreaseSpeedTime)
        .Field("decreaseSpeedRate", &TapsToFinish::decreaseSpeedRate)
        .Field("increaseSpeedRate", &TapsToFinish::increaseSpeedRate)
        .Field("finishBar", &TapsToFinish::finishBar)
        .Field("cookingFX", &TapsToFinish::cookingFX)
        .Field("recipeValidation", &TapsToFinish::recipeValidation)
        .Field("kitchenManager", &TapsToFinish::kitchenManager)
        .Field("tutRecipeCheck", &TapsToFinish::tutRecipeCheck)
        .Field("onProgress", &TapsToFinish::onProgress)
        .Field("onRefused", &TapsToFinish::onRefused)
        .State("taps", &TapsToFinish::taps)
        .State("isFinishing", &TapsToFinish::isFinishing)
        .State("orderDone", &TapsToFinish::orderDone);
}

void TapsToFinish::OnCreated() {
    kitchenManager->OnResetPreparation.Add(this, &TapsToFinish::ResetAfterDone);
    kitchenManager->OnResetPreparation.Add(this, &TapsToFinish::ResetValues);
}

void TapsToFinish::OnPointerDown(const PointerEvent& /*event*/) {
    if (orderDone) {
        return;
    }
    // The recipe is checked only before the first tap; after that canFinish alone lets taps
    // through.
    if (canFinish) {
        CookingTap();
    } else if (recipeValidation->RecipeIsValid()) {
        BeginCooking();
    } else {
        ToolAudioManager::PlayEffect("SFX_PromoteBad");
        onRefused.Raise();
    }
}

void TapsToFinish::BeginCooking() {
    canFinish = true;
    OnFirstTap.Raise();
    isFinishing = true;
    // Show empties the bar, so it has to come before CookingTap, whose progress event would
    // otherwise be wiped out.
    finishBar->Show();
    cookingFX->ClearParticles();
    StartRoutine(FirstTapEffects());
    CookingTap();
    if (!ZDTutorialManager::isTutorialFinished()) {
        ZDGameManager::MainHud()->InfoPopup()->ClearText();
    }
}

void TapsToFinish::CookingTap() {
    cookingFX->SetBasicFinishParticles();
    tapSpeed += increaseSpeedRate;
    // With tapsToFinish at 8, taps one to seven raise onProgress and the eighth finishes.
    if (++taps < tapsToFinish) {
        onProgress.Raise();
    } else {
        ResetValues();
        // The plate is still full while the bar fills, and canFinish is already false again.
        // Without this flag the next press would find a valid recipe and start cooking it a second
        // time.
        orderDone = true;
        StartRoutine(finishBar->FillBarAndFinishOrder(waitBeforeFinish, {this, &TapsToFinish::CallFinishOrder}));
    }
    // This runs after the last tap as well. OnFrame is idle by then, so the loop sounds on until
    // CallFinishOrder stops it.
    StartLoop(loopedCookingSFX, "LOOP_Cooking");
}

// A short show of the faster effects after the first tap, whatever the real speed. It leaves
// speedRange alone, so OnFrame still compares with the range that it set itself.
Routine TapsToFinish::FirstTapEffects() {
    for (const TapSpeedRange range : {TapSpeedRange::Medium, TapSpeedRange::Fast}) {
        co_await Seconds(secondsBetweenBursts);
        ShowSpeed(range);
    }
}

void TapsToFinish::OnFrame() {
    if (!canFinish) {
        return;
    }
    timer -= Time::Delta();
    if (timer <= 0) {
        timer = decreaseSpeedTime;
        // One drop may end below zero, such as 0.2 to -0.3, but from there the speed falls no
        // further.
        if (tapSpeed > 0) {
            tapSpeed -= decreaseSpeedRate;
        }
    }
    UpdateSpeedRange();
}

void TapsToFinish::UpdateSpeedRange() {
    if (tapSpeed <= 0) {
        StopLoop(loopedCookingSFX);
    }
    TapSpeedRange range = TapSpeedRange::Slow;
    if (tapSpeed >= mediumSpeed) {
        range = tapSpeed >= fastSpeed ? TapSpeedRange::Fast : TapSpeedRange::Medium;
    }
    // Effects are set only when the range changes, not on every frame.
    if (std::exchange(speedRange, range) != range) {
        ShowSpeed(range);
    }
}

void TapsToFinish::ShowSpeed(TapSpeedRange range) {
    cookingFX->SetFinishSpeedParticles(range);
    switch (range) {
    case TapSpeedRange::Slow:
        StopLoop(loopedSpeedSFX);
        break;
    // Medium leaves a running speed-up loop alone; of the ranges only Slow stops it.
    case TapSpeedRange::Medium:
        ToolAudioManager::PlayEffect("SFX_TwinkB");
        break;
    case TapSpeedRange::Fast:
        StartLoop(loopedSpeedSFX, "LOOP_SpeedUp");
        break;
    }
}

void TapsToFinish::CallFinishOrder() {
    cookingFX->ClearParticles();
    // Presses stay off while the dish is waiting; ResetAfterDone turns them on again.
    Owner().Get<Collider>()->SetEnabled(false);
    isFinishing = false;
    finishBar->ResetBar();
    OnOrderFinished.Raise();
    StopLoops();
    ToolAudioManager::PlayEffect("SFX_Finish");
    if (!ZDTutorialManager::isTutorialFinished()) {
        tutRecipeCheck->SetAfterFinished();
    }
}

void TapsToFinish::ResetAfterDone() {
    orderDone = false;
    Owner().Get<Collider>()->SetEnabled(true);
    StopLoops();
}

void TapsToFinish::ResetValues() {
    canFinish = false;
    taps = 0;
    tapSpeed = 0;
    timer = decreaseSpeedTime;
}

void TapsToFinish::StopLoops() {
    StopLoop(loopedCookingSFX);
    StopLoop(loopedSpeedSFX);
}

} // namespace Zandoro
