/*
 * Declares an upgrade screen that differs from its base only in the tables it gives to the rows.
 */
#pragma once

#include "economy/screens/UpgradeScreen.h"

namespace Zandoro {

class Ingredients_Costs;
class Ingredients_RefreshRate;
class Ingredients_Uses;

/// "Menu_NEWIngredient": the unlocked ingredients and their upgrades.
class PopupIngredientsManager final : public UpgradeScreen {
public:
    static void Describe(Engine::Type<PopupIngredientsManager>& type);

private:
    void SetTables(UpgradeItemManager& row) const override;

    // Filled through Describe and passed together to each row that SetTables receives.
    Engine::Ref<Ingredients_Costs> ingredientsCosts;
    Engine::Ref<Ingredients_Uses> ingredientsUses;
    Engine::Ref<Ingredients_RefreshRate> ingredientsRefreshRate;
};

} // namespace Zandoro
