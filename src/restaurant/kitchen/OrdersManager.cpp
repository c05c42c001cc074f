#include "restaurant/kitchen/OrdersManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "restaurant/food/IngredientsManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void OrdersManager::Describe(Type<OrdersManager>& type) {
    type.Field("ingredientsManager", &OrdersManager::ingredientsManager)
        .Field("recipeManager", &OrdersManager::recipeManager)
        .State("currentOrders", &OrdersManager::currentOrders)
        .State("taughtDishesOrdered", &OrdersManager::taughtDishesOrdered);
}

Ref<Recipe> OrdersManager::CreateSingleOrder() {
    if (recipeManager->PossibleRecipes().empty()) {
        Log::Error("There is no recipe that a customer could order");
        return {};
    }
    if (!ZDTutorialManager::isTutorialFinished() && !recipeManager->TutorialRecipes().empty()) {
        return currentOrders.emplace_back(NextTaughtDish());
    }
    return currentOrders.emplace_back(Random::Pick(recipeManager->PossibleRecipes()));
}

// The kitchen of the lesson cooks these and nothing else, so a guest who wanted another dish would be served one that
// they never asked for.
Ref<Recipe> OrdersManager::NextTaughtDish() {
    const RecipeManager::Recipes& taught = recipeManager->TutorialRecipes();
    return taught[taughtDishesOrdered++ % taught.Count()];
}

} // namespace Zandoro
