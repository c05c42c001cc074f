/*
 * Waits for TapsToFinish to report a finished order, then creates the dish of the prepared recipe
 * and keeps a reference to it. The queries combine that reference with the cooking state, so other
 * kitchen code can ask whether the counter is busy.
 */
#include "restaurant/kitchen/FinishOrder.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "restaurant/kitchen/MoveOrderToBalloon.h"
#include "restaurant/kitchen/RecipeValidation.h"
#include "restaurant/kitchen/TapsToFinish.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void FinishOrder::Describe(Type<FinishOrder>& type) {
    type.Field("spawn", &FinishOrder::spawn)
        .Field("spawnOffset", &FinishOrder::spawnOffset)
        .Field("recipeValidation", &FinishOrder::recipeValidation)
        .Field("tapsToFinish", &FinishOrder::tapsToFinish);
}

void FinishOrder::OnCreated() {
    tapsToFinish->OnOrderFinished.Add(this, &FinishOrder::SetFinishedOrder);
}

bool FinishOrder::IsBusy() const {
    return tapsToFinish->IsFinishing() || DishIsFlying();
}

bool FinishOrder::DishIsFlying() const {
    return dish && dish->Owner().Get<MoveOrderToBalloon>()->IsFlying();
}

void FinishOrder::SetFinishedOrder() {
    // The recipe must still be prepared when the event arrives, because its path selects the
    // template.
    const Ref<Recipe>& recipe = recipeValidation->PreparedRecipe();
    // A spawn at height 1 with the default offset of 0.05 puts the dish at 0.95.
    dish = Instantiate(Assets::Load<FinishedOrder>(recipe->FinishedOrderPath()), spawn,
                       spawn->Position() - Vec2(0, spawnOffset));
    dish->SetRecipe(recipe);
    if (!ZDTutorialManager::isTutorialFinished()) {
        ZDTutorialManager::CallHideHandEvent();
    }
}

} // namespace Zandoro
