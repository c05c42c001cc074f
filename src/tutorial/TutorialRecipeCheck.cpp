/*
 * Compares each ingredient with the next one the lesson's recipe needs and passes only a match on
 * to the stack. recipeIdx is the place in the lesson and addedIngs the place in the recipe.
 * SetRecipe must have found a recipe before CheckIngredient is called.
 */
#include "tutorial/TutorialRecipeCheck.h"

#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/kitchen/StackIngredients.h"
#include "shell/audio/ToolAudioManager.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view refusedSound = "SFX_NoIngredient";

} // namespace

void TutorialRecipeCheck::Describe(Type<TutorialRecipeCheck>& type) {
    type.Field("data", &TutorialRecipeCheck::data)
        .Field("stackIngredients", &TutorialRecipeCheck::stackIngredients)
        .State("addedIngs", &TutorialRecipeCheck::addedIngs)
        .State("recipeIdx", &TutorialRecipeCheck::recipeIdx);
}

void TutorialRecipeCheck::SetRecipe() {
    const RecipeManager::Recipes& lesson = ZDGameManager::OrdersManager()->Recipes()->TutorialRecipes();
    // Past the last lesson recipe the previous one stays current.
    if (lesson.HasIndex(recipeIdx)) {
        currentRecipe = lesson[recipeIdx];
    }
}

bool TutorialRecipeCheck::CheckIngredient(int index) {
    const List<Ingredient>& needed = currentRecipe->Ingredients();
    // With three ingredients addedIngs runs from 0 to 2; at 3 there is no next one and the dish is
    // whole.
    if (!needed.HasIndex(addedIngs)) {
        // A dish that is already whole refuses more with a doubled sound, louder than a wrong piece.
        ToolAudioManager::PlayEffect(refusedSound);
        ToolAudioManager::PlayEffect(refusedSound);
        return false;
    }
    // Order counts: an ingredient that belongs to the recipe but comes too early is refused.
    if (needed[addedIngs] != data->Ingredients()[index]) {
        ToolAudioManager::PlayEffect(refusedSound);
        return false;
    }
    stackIngredients->AddToStack(index);
    ZDTutorialManager::CallHideHandEvent();
    ++addedIngs;
    return true;
}

void TutorialRecipeCheck::SetAfterFinished() {
    addedIngs = 0;
    // Has to move on before SetRecipe, which reads it.
    ++recipeIdx;
    SetRecipe();
}

} // namespace Zandoro
