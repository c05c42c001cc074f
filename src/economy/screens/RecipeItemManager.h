#pragma once

#include "economy/screens/UpgradeItemManager.h"

namespace Zandoro {

class Recipes_Costs;
class Recipes_rewards;

/// A recipe's row: what a customer pays for it now, and at the next level.
class RecipeItemManager final : public UpgradeItemManager {
public:
    static void Describe(Engine::Type<RecipeItemManager>& type);

    void SetTables(const Engine::Ref<Recipes_Costs>& costs, const Engine::Ref<Recipes_rewards>& rewards);

private:
    bool ReadTableValues() override;
    void ShowValues() const override;
    void ClearValues() override;
    void ReportUpgrade() const override;

    Engine::Ref<Engine::Label> currentRewardText;
    Engine::Ref<Engine::Label> nextRewardText;

    Engine::Ref<Recipes_Costs> recipesCosts;
    Engine::Ref<Recipes_rewards> recipesRewards;
    float currentReward = 0;
    float nextReward = 0;
};

} // namespace Zandoro
