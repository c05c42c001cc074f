/*
 * Turns presses on a bin into pieces on the plate and keeps count of the stock. Two switches
 * decide whether the bin is ready: canStack follows the plate and is set by kitchen events, while
 * the collider follows the stock and is off during a refill or under a lid. Press asks AddPiece
 * for a piece; if it is accepted, UseIngredient counts it and UpdateStock hides portions. The last
 * use starts Refill, which resets the counters and opens the bin again.
 */
#include "restaurant/kitchen/GameIngredient.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Problems.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/render/CutoffDial.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/IngredientsManager.h"
#include "restaurant/kitchen/CookingParticles.h"
#include "restaurant/kitchen/FinishOrder.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/OrdersInKitchen.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/kitchen/StackIngredients.h"
#include "restaurant/kitchen/TapsToFinish.h"
#include "shell/audio/ToolAudioManager.h"
#include "tutorial/TutorialRecipeCheck.h"
#include "tutorial/ZDTutorialManager.h"
#include "tutorial/steps/CookingTutorialBlock.h"

namespace Zandoro {

using namespace Engine;

namespace {

// Used instead of the saved levels until the tutorial is finished: three pieces, then a refill of
// 1.5 seconds.
constexpr IngredientsManager::IngredientData tutorialBin{.uses = 3, .refreshRate = 1.5F};
constexpr float emptyDial = 0.001F;

} // namespace

void GameIngredient::Describe(Type<GameIngredient>& type) {
    type.Field("data", &GameIngredient::data)
        .Field("selectedIngredient", &GameIngredient::selectedIngredient)
        .Field("inventoryVar", &GameIngredient::inventoryVar)
        .Field("levelVar", &GameIngredient::levelVar)
        .Field("blocked", &GameIngredient::blocked)
        .Field("cooldownTimer", &GameIngredient::cooldownTimer)
        .Field("timerMask", &GameIngredient::timerMask)
        .Field("steps", &GameIngredient::steps)
        .State("maxIngredientUses", &GameIngredient::maxIngredientUses)
        .State("currentUses", &GameIngredient::currentUses)
        .State("stepsIdx", &GameIngredient::stepsIdx)
        .State("canStack", &GameIngredient::canStack);
}

const Ingredient& GameIngredient::Contents() const {
    return data->Ingredients()[selectedIngredient];
}

bool GameIngredient::IsReady() const {
    return canStack && col->IsEnabled();
}

void GameIngredient::OnCreated() {
    col = Owner().Get<Collider>();
    kitchenManager = Owner().FindInParents<KitchenManager>();
    const Object& kitchen = kitchenManager->Owner();
    stackIngredients = kitchen.FindInChildren<StackIngredients>();
    tapsToFinish = kitchen.FindInChildren<TapsToFinish>();
    finishOrder = kitchen.FindInChildren<FinishOrder>();
    cookingFX = kitchen.FindInChildren<CookingParticles>();
    tutRecipeCheck = kitchen.FindInChildren<TutorialRecipeCheck>();

    // canStack starts out true, so the bin has to be closed here until the intro is done.
    DisableStacking();
    kitchenManager->OnIntroDone.Add(this, &GameIngredient::EnableStacking);
    kitchenManager->OnResetPreparation.Add(this, &GameIngredient::EnableStacking);
    tapsToFinish->OnFirstTap.Add(this, &GameIngredient::DisableStacking);
    OrdersInKitchen::OnDisableKitchenFunctionality().Add(this, &GameIngredient::DisableStacking);
    // The plate may hold a cooking or finished dish when the kitchen is enabled again, so this
    // handler checks it first.
    OrdersInKitchen::OnEnableKitchenFunctionality().Add(this, &GameIngredient::EnableStackingIfPlateIsFree);
}

void GameIngredient::OnStarted() {
    const IngredientsManager& ingredients = *ZDGameManager::OrdersManager()->Ingredients();
    const auto bin = ZDTutorialManager::isTutorialFinished()
                         ? ingredients.GetIngredientData(inventoryVar.IdVariable(), levelVar.IdVariable())
                         : tutorialBin;
    maxIngredientUses = bin.uses;
    cooldownTime = bin.refreshRate;
    if (!ingredients.AvailableIngredients().Contains(Contents())) {
        LockIngredient();
    }
}

// The collider is what keeps a locked bin out of use: the intro event may still set canStack, but
// IsReady needs both.
void GameIngredient::LockIngredient() {
    ShowStock(false);
    blocked->SetActive(true);
    col->SetEnabled(false);
    SetEnabled(false);
    tapsToFinish->OnFirstTap.RemoveAllOf(this);
    kitchenManager->OnResetPreparation.RemoveAllOf(this);
}

void GameIngredient::EnableStackingIfPlateIsFree() {
    if (!tapsToFinish->IsFinishing() && !tapsToFinish->OrderDone()) {
        EnableStacking();
    }
}

void GameIngredient::DisableStacking() {
    canStack = false;
    if (const auto lesson = ZDTutorialManager::Cooking(); lesson && !ZDTutorialManager::isTutorialFinished()) {
        lesson->DisableSpriteHand();
    }
}

void GameIngredient::OnPointerDown(const PointerEvent& /*event*/) {
    // The player reaches for the next dish as soon as the last one is served: the plate is free when it lands.
    if (!canStack && finishOrder->DishIsFlying()) {
        kitchenManager->HoldPress(this);
        return;
    }
    Press();
}

// Also called by KitchenManager for a press that was held back. A refused press uses up no stock.
void GameIngredient::Press() {
    Animator& anim = *Owner().Get<Animator>();
    if (!canStack) {
        ToolAudioManager::PlayEffect("SFX_NoIngredient");
        anim.SetTrigger("Refuse");
        return;
    }
    const bool added = AddPiece();
    cookingFX->SetBasicTapParticles();
    anim.SetTrigger(added ? "Take" : "Refuse");
    if (added) {
        UseIngredient();
    }
}

// In the tutorial the lesson's check alone decides whether the piece counts; after it, the stack
// is asked whether a piece was really made.
bool GameIngredient::AddPiece() const {
    if (!ZDTutorialManager::isTutorialFinished()) {
        return tutRecipeCheck->CheckIngredient(selectedIngredient);
    }
    stackIngredients->AddToStack(selectedIngredient);
    return stackIngredients->Created();
}

void GameIngredient::UseIngredient() {
    ++currentUses;
    ++usesToDecrease;
    UpdateStock();
    if (currentUses >= maxIngredientUses) {
        SetCooldown();
    }
}

// Hides the next portion once enough uses have gone by. With three portions and six uses, last is
// 2 and usesPerStep is (5 + 1) / 2 = 3: the first portion goes at the third use, the second needs
// 6 - 3 - 1 = 2 more and goes at the fifth, and the last one goes at the sixth.
void GameIngredient::UpdateStock() {
    const int last = steps.Count() - 1;
    // Holds when all portions are gone, and also for an empty list, where last is -1.
    if (stepsIdx > last) {
        return;
    }
    if (stepsIdx < last) {
        // All uses but the last are shared out over all portions but the last, rounding up.
        const int usesPerStep = (maxIngredientUses - 1 + last - 1) / last;
        if (usesToDecrease != (stepsIdx == last - 1 ? maxIngredientUses - usesPerStep - 1 : usesPerStep)) {
            return;
        }
    }
    steps[stepsIdx++]->SetActive(false);
    usesToDecrease = 0;
}

void GameIngredient::ShowStock(bool shown) const {
    for (const Ref<Object>& step : steps) {
        step->SetActive(shown);
    }
}

// With its collider off the bin gets no taps until Refill switches it on again.
void GameIngredient::SetCooldown() {
    ShowStock(false);
    cooldownTimer->SetActive(true);
    col->SetEnabled(false);
    StartRoutine(Refill());
}

Routine GameIngredient::Refill() {
    // A cooldown of zero skips the loop, so the bin is full again at once and nothing is divided
    // by zero.
    for (float elapsed = 0; elapsed < cooldownTime;) {
        elapsed += Time::Delta();
        // Halfway through, at 0.75 of 1.5 seconds, the cutoff is about 0.5.
        timerMask->SetAlphaCutoff(Lerp(emptyDial, 1.0F, elapsed / cooldownTime));
        co_await NextFrame();
    }
    // The counters are cleared before the collider comes back, so the first new press starts from
    // a full bin.
    currentUses = stepsIdx = usesToDecrease = 0;
    cooldownTimer->SetActive(false);
    col->SetEnabled(true);
    ShowStock(true);
    Owner().Get<Animator>()->SetTrigger("Refill");
}

// Contents reads the list with this number unchecked, so a wrong one has to be found here.
void GameIngredient::Validate(Problems& problems) const {
    if (data && !data->Ingredients().HasIndex(selectedIngredient)) {
        problems.Add(Origin(), fmt::format("the restaurant has no ingredient number {}", selectedIngredient));
    }
}

} // namespace Zandoro
