/*
 * Supplies the upgrade screen with the recipe tables for costs and rewards and passes them to its
 * rows.
 */
#include "economy/screens/PopupRecipesManager.h"

#include "economy/screens/RecipeItemManager.h"
#include "restaurant/food/LevelSheets.h"

namespace Zandoro {

using namespace Engine;

void PopupRecipesManager::Describe(Type<PopupRecipesManager>& type) {
    type.Base<UpgradeScreen>()
        .Field("recipesCosts", &PopupRecipesManager::recipesCosts)
        .Field("recipesRewards", &PopupRecipesManager::recipesRewards);
}

void PopupRecipesManager::SetTables(UpgradeItemManager& row) const {
    // A row that is not a RecipeItemManager makes this cast throw std::bad_cast.
    dynamic_cast<RecipeItemManager&>(row).SetTables(recipesCosts, recipesRewards);
}

} // namespace Zandoro
