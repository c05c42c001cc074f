#pragma once

#include "framework/save/PersistentVariable.h"
#include "restaurant/food/Ingredient.h"

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

/// One dish of the menu. Content lists its ingredients by their names in the restaurant's table, bases bottom first.
class Recipe final : public Engine::Asset {
public:
    static void Describe(Engine::Type<Recipe>& type);

    const Engine::Ref<RestaurantIngredients>& RestaurantData() const { return restaurantData; }
    const Engine::List<Ingredient>& Ingredients() const { return ingredients; }
    bool CanBeMadeFrom(const Engine::List<Ingredient>& owned) const;
    /// A side dish pays a few coins whatever its level.
    bool IsSide() const { return isSide; }
    const Engine::Ref<Engine::Sprite>& RecipeSprite() const { return recipeSprite; }
    // The kitchen's templates for the order and for the finished dish.
    const std::string& OrderPath() const { return orderPath; }
    const std::string& FinishedOrderPath() const { return finishedOrderPath; }

    /// The GUID of its inventory item's count, by which the store finds its product.
    Engine::Guid InventoryVar() const { return inventoryVar.IdVariable(); }
    int RecipeLevel() const { return recipeLevel.Value(); }
    void SetRecipeLevel(int level) const { recipeLevel.SetValue(level); }

private:
    void OnLoaded() override;

    Engine::Ref<RestaurantIngredients> restaurantData;
    bool isSide = false;
    std::string orderPath;
    std::string finishedOrderPath;
    PersistentVariable<int> inventoryVar;
    PersistentVariable<int> recipeLevel;
    Engine::Ref<Engine::Sprite> recipeSprite;
    Engine::List<std::string> ingredientNames;
    Engine::List<Ingredient> ingredients;
};

/// The menu of one restaurant, and the store that holds a product for each dish.
class RestaurantRecipes final : public Engine::Asset {
public:
    static void Describe(Engine::Type<RestaurantRecipes>& type);

    const Engine::Ref<Kestrune::Inventory::NStoreObject>& Store() const { return store; }
    const Engine::List<Engine::Ref<Recipe>>& TotalRecipes() const { return totalRecipes; }

private:
    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
    Engine::List<Engine::Ref<Recipe>> totalRecipes;
};

} // namespace Zandoro
