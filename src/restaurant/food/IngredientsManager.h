#pragma once

#include "engine/core/Guid.h"
#include "engine/scene/Component.h"
#include "restaurant/food/Ingredient.h"

namespace Kestrune::Inventory {
class NStoreObject;
} // namespace Kestrune::Inventory

namespace Zandoro {

class Ingredients_RefreshRate;
class Ingredients_Uses;
class RecipeManager;

/// Knows which of the current restaurant's ingredients the player owns, and how far a bin of each goes at its level.
class IngredientsManager final : public Engine::Component {
public:
    struct IngredientData {
        int uses = 0;
        /// Seconds for a refill.
        float refreshRate = 0;
    };

    static void Describe(Engine::Type<IngredientsManager>& type);

    /// In the table's order. The same list for the manager's whole life.
    const Engine::List<Ingredient>& AvailableIngredients() const { return availableIngredients; }
    /// What a new player owns in a restaurant, counted from 0.
    Engine::List<Ingredient> StartingIngredients(int restaurant) const;

    /// Turns to the restaurant on stage, and works out its ingredients and recipes.
    void GetCurrentIngredientsData();
    /// Works the list out again, as after an ingredient was unlocked.
    void GetUnlockedIngredients();
    /// By the GUIDs of its count and its level. What the tables lack is logged, and reads as 0.
    IngredientData GetIngredientData(Engine::Guid inventoryVar, Engine::Guid levelVar) const;

    void Validate(Engine::Problems& problems) const override;

private:
    using Store = Kestrune::Inventory::NStoreObject;

    void OnCreated() override;
    void OnActivated() override;

    // By restaurant, from the first.
    Engine::List<Engine::Ref<Store>> ingredientsStores;
    Engine::List<Engine::Ref<RestaurantIngredients>> restaurantData;
    Engine::Ref<Ingredients_Uses> ingredientsUses;
    Engine::Ref<Ingredients_RefreshRate> ingredientsRefreshRate;
    Engine::Ref<RecipeManager> recipeManager;

    Engine::Ref<Store> currentIngredientsStore;
    Engine::Ref<RestaurantIngredients> currentRestaurantData;
    Engine::List<Ingredient> availableIngredients;
};

} // namespace Zandoro
