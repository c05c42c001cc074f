/*
 * Reads the state of the plate, the cooking and the finished dish late in every frame, and turns
 * it into animator flags and a count for each active balloon. It remembers nothing between frames,
 * so code that changes the plate has no need to notify it.
 */
#include "restaurant/kitchen/CookingHints.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/FinishOrder.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "restaurant/kitchen/OrderBalloon.h"
#include "restaurant/kitchen/RecipeValidation.h"
#include "restaurant/kitchen/TapsToFinish.h"
#include "restaurant/kitchen/UIOrder.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void CookingHints::Describe(Type<CookingHints>& type) {
    type.Field("balloons", &CookingHints::balloons)
        .Field("spot", &CookingHints::spot)
        .Field("recipeValidation", &CookingHints::recipeValidation)
        .Field("tapsToFinish", &CookingHints::tapsToFinish)
        .Field("finishOrder", &CookingHints::finishOrder);
}

void CookingHints::OnLateFrame() {
    const bool cooking = tapsToFinish->IsFinishing();
    // The prepared recipe is not enough by itself, since it is still set when the cooking ends and
    // FinishOrder reads it.
    const bool ready = recipeValidation->PreparedRecipe() && !cooking && !tapsToFinish->OrderDone();
    spot->SetBool("Cooking", cooking);
    spot->SetBool("Ready", ready);
    // The lesson brings its own hands.
    spot->SetBool("Point", ready && ZDTutorialManager::isTutorialFinished());
    for (const Ref<OrderBalloon>& balloon : balloons) {
        const Ref<FinishedOrder>& dish = finishOrder->Dish();
        // An inactive balloon gets false as well, which clears a match left from its previous
        // order.
        const bool wanted = balloon->isActive && dish && dish->FinishedRecipe() == balloon->BalloonRecipe();
        balloon->Owner().Get<Animator>()->SetBool("Match", wanted);
        if (balloon->isActive) {
            ShowProgress(*balloon);
        }
    }
}

// Counts the pieces to tick off, which must match the recipe from its start. If A, B, C are
// needed, a plate of A, B gives 2, while A, C gives 0 because the comparison stops before the end
// of the plate. An empty plate gives 0.
void CookingHints::ShowProgress(const OrderBalloon& balloon) const {
    const List<Ingredient>& needed = balloon.BalloonRecipe()->Ingredients();
    const List<Ingredient>& plate = recipeValidation->currentOrder;
    int stacked = 0;
    if (recipeValidation->PreparedRecipe() == balloon.BalloonRecipe()) {
        stacked = needed.Count();
    } else if (std::ranges::mismatch(plate, needed).in1 == plate.end()) {
        stacked = plate.Count();
    }
    balloon.Owner().FindInChildren<UIOrder>(Include::Inactive)->SetStacked(stacked);
}

} // namespace Zandoro
