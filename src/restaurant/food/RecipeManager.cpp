/*
 * Picks the current restaurant's menu and keeps the dishes whose ingredients are all available,
 * then prices them from the rewards sheet. IngredientsManager calls GetPossibleRecipes after each
 * change of restaurant, once its own list is ready. Validate runs the same ingredient test on
 * every menu with a new player's ingredients.
 */
#include "restaurant/food/RecipeManager.h"

#include "economy/trading/NStoreObject.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "narrative/NSceneManager.h"
#include "restaurant/food/IngredientsManager.h"
#include "restaurant/food/LevelSheets.h"
#include "restaurant/food/Recipe.h"

namespace Zandoro {

using namespace Engine;

void RecipeManager::Describe(Type<RecipeManager>& type) {
    type.Field("tutorialRecipes", &RecipeManager::tutorialRecipes)
        .Field("restaurantRecipes", &RecipeManager::restaurantRecipes)
        .Field("recipesRewards", &RecipeManager::recipesRewards)
        .Field("ingredientsManager", &RecipeManager::ingredientsManager)
        .State("possibleRecipes", &RecipeManager::possibleRecipes);
}

void RecipeManager::GetAllRestaurantRecipes() {
    const int restaurant = Kestrune::NarrativeEngine::NSceneManager::LastLoadedSceneId() - 1;
    // An index without a menu gives null, which leaves the list of possible recipes empty.
    currentRecipes = restaurantRecipes.HasIndex(restaurant) ? restaurantRecipes[restaurant] : nullptr;
}

void RecipeManager::GetPossibleRecipes() {
    GetAllRestaurantRecipes();
    possibleRecipes.clear();
    if (!currentRecipes) {
        return;
    }
    for (const Ref<Recipe>& recipe : currentRecipes->TotalRecipes()) {
        // Reads the ingredient list as it stands, so after an unlock GetUnlockedIngredients has to
        // run first.
        if (recipe->CanBeMadeFrom(ingredientsManager->AvailableIngredients())) {
            possibleRecipes.push_back(recipe);
        }
    }
}

int RecipeManager::RewardFor(const Recipe& recipe) const {
    // Needs a current menu, so GetAllRestaurantRecipes must have found one.
    const Ref<ProductObject> product = currentRecipes->Store()->GetProductByGUID(recipe.InventoryVar());
    if (!product) {
        Log::Error("The recipe {} has no product", recipe.Whereabouts());
        return 0;
    }
    // The fraction is cut off, not rounded: 12.9 in the sheet pays 12.
    return static_cast<int>(recipesRewards->At(product->descriptionKey, recipe.RecipeLevel()).value_or(0));
}

void RecipeManager::Validate(Problems& problems) const {
    for (int restaurant = 0; restaurant < restaurantRecipes.Count(); ++restaurant) {
        ValidateMenu(restaurant, problems);
    }
}

void RecipeManager::ValidateMenu(int restaurant, Problems& problems) const {
    const RestaurantRecipes& menu = *restaurantRecipes[restaurant];
    const List<Ingredient> owned = ingredientsManager->StartingIngredients(restaurant);
    std::string startingMenu;
    for (const Ref<Recipe>& recipe : menu.TotalRecipes()) {
        if (!menu.Store()->GetProductByGUID(recipe->InventoryVar())) {
            problems.Add(recipe->Origin(), "the recipe has no product");
        }
        if (recipe->CanBeMadeFrom(owned)) {
            // The names are lowered to match the kinds below, and the space keeps a kind from
            // being found across the end of one name and the start of the next.
            startingMenu += Text::ToLower(recipe->AssetName()) + ' ';
        } else if (restaurant == 0 && tutorialRecipes.Contains(recipe)) {
            // Reported for the first restaurant alone, where index 0 is tested.
            problems.Add(recipe->Origin(), "a new player lacks an ingredient of this tutorial recipe");
        }
    }
    // The checklist may ask for any of these on the first day.
    for (const std::string_view kind : {"maki", "nigiri", "sashimi"}) {
        // A match inside a longer word counts too, so a recipe asset named "Temaki" would satisfy
        // "maki". Each restaurant's menu has to pass this, not just the first.
        if (!Text::Contains(startingMenu, kind)) {
            problems.Add(menu.Origin(), fmt::format("the starting ingredients allow no {}", kind));
        }
    }
}

} // namespace Zandoro
