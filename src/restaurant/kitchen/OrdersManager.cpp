#include "restaurant/kitchen/OrdersManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "restaurant/food/IngredientsManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/food/RecipeManager.h"

namespace Zandoro {

using namespace Engine;

void OrdersManager::Describe(Type<OrdersManager>& type) {
    type.Field("ingredientsManager", &OrdersManager::ingredientsManager)
        .Field("recipeManager", &OrdersManager::recipeManager)
        .State("currentOrders", &OrdersManager::currentOrders);
}

Ref<Recipe> OrdersManager::CreateSingleOrder() {
    if (recipeManager->PossibleRecipes().empty()) {
        Log::Error("There is no recipe that a customer could order");
        return {};
    }
    return currentOrders.emplace_back(Random::Pick(recipeManager->PossibleRecipes()));
}

} // namespace Zandoro
