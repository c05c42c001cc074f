/*
 * Works out which ingredients of the current restaurant are unlocked, by matching its ingredient
 * table with the store that holds their products. A scene that becomes ready, or an activation
 * without a current restaurant, leads to GetCurrentIngredientsData, which picks the table and
 * store, rebuilds the list and then has the recipe manager rebuild its own. Uses and refill times
 * are looked up on demand from the level sheets.
 */
#include "restaurant/food/IngredientsManager.h"

#include "economy/trading/NStoreObject.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveManager.h"
#include "narrative/NSceneManager.h"
#include "restaurant/food/LevelSheets.h"
#include "restaurant/food/RecipeManager.h"

namespace Zandoro {

using namespace Engine;

using Kestrune::NarrativeEngine::NSceneManager;

namespace {

/// Empty when the catalogue lacks it.
Ref<InventoryItemBase> ItemOf(const Ingredient& ingredient, const NStoreObject& store) {
    const Ref<ProductObject> product =
        store.GetProductByInventoryID(eInventoryType::Ingredients, ingredient.inventoryID);
    return product ? product->GetInventoryItem() : nullptr;
}

} // namespace

void IngredientsManager::Describe(Type<IngredientsManager>& type) {
    type.Field("ingredientsStores", &IngredientsManager::ingredientsStores)
        .Field("restaurantData", &IngredientsManager::restaurantData)
        .Field("ingredientsUses", &IngredientsManager::ingredientsUses)
        .Field("ingredientsRefreshRate", &IngredientsManager::ingredientsRefreshRate)
        .Field("recipeManager", &IngredientsManager::recipeManager)
        .State("availableIngredients", &IngredientsManager::availableIngredients);
}

void IngredientsManager::OnCreated() {
    NSceneManager::OnSceneIsReady().Add(this, &IngredientsManager::GetCurrentIngredientsData);
}

void IngredientsManager::OnActivated() {
    // Both stay null for an unknown restaurant, so the search is repeated at each activation until
    // one is found.
    if (!currentIngredientsStore || !currentRestaurantData) {
        GetCurrentIngredientsData();
    }
}

void IngredientsManager::GetCurrentIngredientsData() {
    // Scene 1 has index 0; the log message adds the 1 back.
    const int restaurant = NSceneManager::LastLoadedSceneId() - 1;
    const bool known = restaurantData.HasIndex(restaurant) && ingredientsStores.HasIndex(restaurant);
    if (!known) {
        Log::Error("Restaurant {} has no ingredient table", restaurant + 1);
    }
    // Either both are set or neither is, which lets GetUnlockedIngredients test the table alone
    // before it uses the store.
    currentIngredientsStore = known ? ingredientsStores[restaurant] : nullptr;
    currentRestaurantData = known ? restaurantData[restaurant] : nullptr;
    // This must come before GetPossibleRecipes, which reads the list that it fills.
    GetUnlockedIngredients();
    recipeManager->GetPossibleRecipes();
}

void IngredientsManager::GetUnlockedIngredients() {
    // Emptied in place, since callers may hold the reference from AvailableIngredients. With no
    // current restaurant it stays empty.
    availableIngredients.clear();
    if (!currentRestaurantData) {
        return;
    }
    for (const Ingredient& ingredient : currentRestaurantData->Ingredients()) {
        if (const auto item = ItemOf(ingredient, *currentIngredientsStore); item && item->IsUnlocked()) {
            availableIngredients.push_back(ingredient);
        }
    }
}

List<Ingredient> IngredientsManager::StartingIngredients(int restaurant) const {
    if (!restaurantData.HasIndex(restaurant) || !ingredientsStores.HasIndex(restaurant)) {
        return {};
    }
    // A copy, so the erasing below leaves the restaurant's table whole.
    List<Ingredient> owned = restaurantData[restaurant]->Ingredients();
    std::erase_if(owned, [&](const Ingredient& ingredient) {
        const auto item = ItemOf(ingredient, *ingredientsStores[restaurant]);
        // Goes by the base amount and not by IsUnlocked, as the question is what a new player has.
        return !item || item->BaseAmmount() == 0;
    });
    return owned;
}

IngredientsManager::IngredientData IngredientsManager::GetIngredientData(Guid inventoryVar, Guid levelVar) const {
    // Needs a current restaurant: the store must have been found by GetCurrentIngredientsData.
    const Ref<ProductObject> product = currentIngredientsStore->GetProductByGUID(inventoryVar);
    if (!product) {
        Log::Error("No ingredient has the count {}", inventoryVar.ToString());
        return {};
    }
    const int level = SaveManager::GetPersistentVariable<int>(levelVar);
    // Each value falls back to 0 by itself, so a missing refill time does not lose the uses.
    return {.uses = ingredientsUses->At(product->descriptionKey, level).value_or(0),
            .refreshRate = ingredientsRefreshRate->At(product->descriptionKey, level).value_or(0)};
}

void IngredientsManager::Validate(Problems& problems) const {
    // Checked first, because the loop below uses one index for both lists.
    if (ingredientsStores.Count() != restaurantData.Count()) {
        problems.Add(Origin(), "each restaurant needs an ingredient table and a store");
        return;
    }
    for (int restaurant = 0; restaurant < restaurantData.Count(); ++restaurant) {
        for (const Ingredient& ingredient : restaurantData[restaurant]->Ingredients()) {
            if (!ItemOf(ingredient, *ingredientsStores[restaurant])) {
                problems.Add(restaurantData[restaurant]->Origin(), fmt::format("{} has no product", ingredient.name));
            }
        }
    }
}

} // namespace Zandoro
