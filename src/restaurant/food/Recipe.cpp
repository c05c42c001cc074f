/*
 * Turns the ingredient names of a recipe into full ingredients when it loads, and tests them
 * against what is owned. A recipe with an unknown name fails to load, so later code can rely on a
 * complete list.
 */
#include "restaurant/food/Recipe.h"

#include "economy/trading/NStoreObject.h"
#include "engine/core/Problems.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

// The content's "ingredients" fills ingredientNames; the member called ingredients is built from
// it in OnLoaded.
void Recipe::Describe(Type<Recipe>& type) {
    type.Field("restaurantData", &Recipe::restaurantData)
        .Field("isSide", &Recipe::isSide)
        .Field("orderPath", &Recipe::orderPath)
        .Field("finishedOrderPath", &Recipe::finishedOrderPath)
        .Field("inventoryVar", &Recipe::inventoryVar)
        .Field("recipeLevel", &Recipe::recipeLevel)
        .Field("recipeSprite", &Recipe::recipeSprite)
        .Field("ingredients", &Recipe::ingredientNames);
}

void Recipe::OnLoaded() {
    for (const std::string& name : ingredientNames) {
        // Without a restaurant table each name counts as unknown, and the first one throws.
        const Ingredient* ingredient = restaurantData ? restaurantData->Find(name) : nullptr;
        if (!ingredient) {
            throw ContentError(Origin(), fmt::format("the restaurant has no ingredient \"{}\"", name));
        }
        ingredients.push_back(*ingredient);
    }
}

bool Recipe::CanBeMadeFrom(const List<Ingredient>& owned) const {
    // Amounts play no part: an ingredient listed twice needs to be owned once. A recipe without
    // ingredients can always be made.
    return std::ranges::all_of(ingredients, [&](const Ingredient& needed) { return owned.Contains(needed); });
}

void RestaurantRecipes::Describe(Type<RestaurantRecipes>& type) {
    type.Field("store", &RestaurantRecipes::store).Field("totalRecipes", &RestaurantRecipes::totalRecipes);
}

} // namespace Zandoro
