/*
 * Registers the types of the economy screens with the engine in one call, grouped by catalogue,
 * upgrade rows, upgrade screens and outfit or furniture choosers.
 */
#include "economy/screens/Register.h"

#include "economy/screens/DecorationItemManager.h"
#include "economy/screens/IngredientItemManager.h"
#include "economy/screens/PopupDecorationManager.h"
#include "economy/screens/PopupEmployeeManager.h"
#include "economy/screens/PopupEmployeeStore.h"
#include "economy/screens/PopupIngredientsManager.h"
#include "economy/screens/PopupRecipesManager.h"
#include "economy/screens/RecipeItemManager.h"
#include "economy/screens/SkinData.h"
#include "engine/core/Type.h"
#include "restaurant/staff/EmployeeSkinController.h"

namespace Zandoro {

void RegisterScreenTypes() {
    Engine::Register<SkinData, EmployeeSkinController>();
    // The base class is registered as well as the two rows, whose descriptions build on it.
    Engine::Register<UpgradeItemManager, IngredientItemManager, RecipeItemManager>();
    Engine::Register<UpgradeScreen, PopupIngredientsManager, PopupRecipesManager>();
    // PopupEmployeeStore is a plain component used by PopupEmployeeManager, yet needs its own
    // entry here.
    Engine::Register<DecorationItemManager, PopupEmployeeManager, PopupEmployeeStore, PopupDecorationManager>();
}

} // namespace Zandoro
