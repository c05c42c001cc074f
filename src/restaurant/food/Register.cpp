/*
 * Hands the food types to the engine in a single call and keeps no state; a type that is left out
 * of the list is not registered here.
 */
#include "restaurant/food/Register.h"

#include "engine/core/Type.h"
#include "restaurant/food/IngredientNotes.h"
#include "restaurant/food/IngredientsManager.h"
#include "restaurant/food/LevelSheets.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"

namespace Zandoro {

void RegisterFoodTypes() {
    Engine::Register<Ingredients_Costs, Ingredients_Info, Ingredients_RatingRequired, Ingredients_RefreshRate,
                     Ingredients_Uses, IngredientsManager, Recipe, RecipeManager, Recipes_Costs, Recipes_rewards,
                     RestaurantIngredients, RestaurantRecipes>();
}

} // namespace Zandoro
