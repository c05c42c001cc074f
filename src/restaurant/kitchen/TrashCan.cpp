/*
 * Lets the taster eat what the kitchen has made, be it a finished dish or loose ingredients. The
 * saved friendship decides at the start whether the taster is there and whether the can takes
 * clicks at all; a click then passes through EatFood, which resets the preparation and removes the
 * food.
 */
#include "restaurant/kitchen/TrashCan.h"

#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveManager.h"
#include "restaurant/kitchen/CookingParticles.h"
#include "restaurant/kitchen/FinishOrder.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/StackIngredients.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

int TasterFriendship() {
    return SaveManager::GetPersistentVariable<int>("EmployeesUnlocks", "R1_Friendship_Taster");
}

} // namespace

void TrashCan::Describe(Type<TrashCan>& type) {
    type.Field("taster", &TrashCan::taster)
        .Field("kitchenManager", &TrashCan::kitchenManager)
        .Field("stackIngredients", &TrashCan::stackIngredients)
        .Field("finishOrder", &TrashCan::finishOrder)
        .Field("cookingFX", &TrashCan::cookingFX);
}

void TrashCan::OnStarted() {
    const bool hired = TasterFriendship() > 0;
    taster->SetActive(hired);
    Owner().Get<Collider>()->SetEnabled(hired);
}

void TrashCan::OnPointerClick(const PointerEvent& /*event*/) {
    // Nothing is eaten while finishOrder is busy, nor when there is neither a dish nor a base or
    // extra on the plate.
    if (!finishOrder->IsBusy() && (finishOrder->Dish() || stackIngredients->HoldsFood())) {
        EatFood();
    }
}

void TrashCan::EatFood() const {
    Owner().FindInChildren<Animator>()->SetTrigger("Eat");
    kitchenManager->ResetPreparation();
    cookingFX->ClearParticles();
    if (const Ref<FinishedOrder>& dish = finishOrder->Dish()) {
        Destroy(dish->Owner());
    } else {
        // StackIngredients clears itself when a dish is finished, so with a dish only that has to
        // go. Uncooked pieces are still lying there and must be returned to the pool here.
        stackIngredients->ClearIngredients();
    }
    ToolAudioManager::PlayEffect("SFX_NomNom");
}

} // namespace Zandoro
