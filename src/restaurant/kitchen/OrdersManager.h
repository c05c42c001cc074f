#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class IngredientsManager;
class Recipe;
class RecipeManager;

/// What the seated customers have ordered and nobody has taken yet, neither the kitchen nor a tap.
class OrdersManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrdersManager>& type);

    const Engine::Ref<IngredientsManager>& Ingredients() const { return ingredientsManager; }
    const Engine::Ref<RecipeManager>& Recipes() const { return recipeManager; }

    /// Adds any of the possible recipes to the orders. Empty, with an error in the log, when none is possible. During
    /// the tutorial the guests ask for the dishes that it teaches, in the order that it teaches them.
    Engine::Ref<Recipe> CreateSingleOrder();

    /// Oldest first.
    Engine::List<Engine::Ref<Recipe>> currentOrders;

private:
    Engine::Ref<Recipe> NextTaughtDish();

    Engine::Ref<IngredientsManager> ingredientsManager;
    Engine::Ref<RecipeManager> recipeManager;
    int taughtDishesOrdered = 0;
};

} // namespace Zandoro
