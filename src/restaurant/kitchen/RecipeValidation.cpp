/*
 * Compares the plate with the recipes that can be ordered and remembers the one it makes.
 * StackIngredients appends each piece to currentOrder and then calls RecipeIsValid, which tries
 * Matches on one possible recipe after another; TapsToFinish calls it again before cooking starts.
 * Clearing currentOrder alone leaves preparedRecipe standing for the finished dish, while
 * ClearPreparedOrder drops both.
 */
#include "restaurant/kitchen/RecipeValidation.h"

#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/OrdersManager.h"

namespace Zandoro {

using namespace Engine;

void RecipeValidation::Describe(Type<RecipeValidation>& type) {
    type.Field("kitchenManager", &RecipeValidation::kitchenManager)
        .State("preparedRecipe", &RecipeValidation::preparedRecipe);
}

void RecipeValidation::OnCreated() {
    kitchenManager->OnResetPreparation.Add(this, &RecipeValidation::ClearPreparedOrder);
}

// Any type other than Extra and Side selects the bases. The copy keeps the order of the list, on
// which the comparison of bases in Matches rests.
RecipeValidation::Ingredients RecipeValidation::GetRecipeIngredientsOfType(const Ingredients& ingredients,
                                                                           IngredientType type) {
    const bool bases = type != IngredientType::Extra && type != IngredientType::Side;
    Ingredients found;
    std::ranges::copy_if(ingredients, std::back_inserter(found),
                         [&](const Ingredient& each) { return each.IsBase() == bases; });
    return found;
}

bool RecipeValidation::Matches(const Ingredients& plate, const Ingredients& recipe) {
    if (GetRecipeIngredientsOfType(plate, IngredientType::Base) !=
        GetRecipeIngredientsOfType(recipe, IngredientType::Base)) {
        return false;
    }
    const Ingredients placed = GetRecipeIngredientsOfType(plate, IngredientType::Extra);
    const Ingredients wanted = GetRecipeIngredientsOfType(recipe, IngredientType::Extra);
    // Pairs are counted, so one wanted extra twice passes for two different ones.
    std::ptrdiff_t pairs = 0;
    for (const Ingredient& extra : placed) {
        pairs += std::ranges::count(wanted, extra);
    }
    // Two equal extras on the plate and in the recipe make four pairs for two pieces, hence "at
    // least" and not "equal".
    return placed.Count() == wanted.Count() && pairs >= placed.Count();
}

bool RecipeValidation::RecipeIsValid() {
    const RecipeManager::Recipes& possible = ZDGameManager::OrdersManager()->Recipes()->PossibleRecipes();
    const auto match = std::ranges::find_if(
        possible, [&](const auto& recipe) { return Matches(currentOrder, recipe->Ingredients()); });
    // A miss writes null over an earlier find, so one piece too many takes the recipe away again.
    preparedRecipe = match == possible.end() ? nullptr : *match;
    return bool(preparedRecipe);
}

void RecipeValidation::ClearPreparedOrder() {
    currentOrder.clear();
    preparedRecipe = nullptr;
}

} // namespace Zandoro
