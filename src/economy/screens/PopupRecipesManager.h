/*
 * Declares an upgrade screen whose rows work from two tables, costs and rewards.
 */
#pragma once

#include "economy/screens/UpgradeScreen.h"

namespace Zandoro {

class Recipes_Costs;
class Recipes_rewards;

/// "Menu_Recipes": the restaurant's recipes and their upgrades.
class PopupRecipesManager final : public UpgradeScreen {
public:
    static void Describe(Engine::Type<PopupRecipesManager>& type);

private:
    void SetTables(UpgradeItemManager& row) const override;

    // Both are set through Describe and shared by the rows.
    Engine::Ref<Recipes_Costs> recipesCosts;
    Engine::Ref<Recipes_rewards> recipesRewards;
};

} // namespace Zandoro
