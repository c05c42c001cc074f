/*
 * Supplies the upgrade screen with the three ingredient tables, which the base class has handed to
 * its rows through SetTables.
 */
#include "economy/screens/PopupIngredientsManager.h"

#include "economy/screens/IngredientItemManager.h"
#include "restaurant/food/LevelSheets.h"

namespace Zandoro {

using namespace Engine;

void PopupIngredientsManager::Describe(Type<PopupIngredientsManager>& type) {
    type.Base<UpgradeScreen>()
        .Field("ingredientsCosts", &PopupIngredientsManager::ingredientsCosts)
        .Field("ingredientsUses", &PopupIngredientsManager::ingredientsUses)
        .Field("ingredientsRefreshRate", &PopupIngredientsManager::ingredientsRefreshRate);
}

void PopupIngredientsManager::SetTables(UpgradeItemManager& row) const {
    // The cast is to a reference, so a row of another type throws std::bad_cast instead of going
    // on without tables.
    dynamic_cast<IngredientItemManager&>(row).SetTables(ingredientsCosts, ingredientsUses, ingredientsRefreshRate);
}

} // namespace Zandoro
