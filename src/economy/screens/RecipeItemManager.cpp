/*
 * Gives an upgrade row its recipe figures: the cost of the upgrade and the reward before and after
 * it. SetTables has to come before ReadTableValues, which looks up the tables by the row's key and
 * level; ShowValues then prints the rewards that were read.
 */
#include "economy/screens/RecipeItemManager.h"

#include "dialogue/localization/Localization.h"
#include "economy/tasks/ZDQuestManager.h"
#include "engine/ui/Label.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/LevelSheets.h"

namespace Zandoro {

using namespace Engine;

void RecipeItemManager::Describe(Type<RecipeItemManager>& type) {
    using Row = RecipeItemManager;
    type.Base<UpgradeItemManager>()
        .Field("currentRewardText", &Row::currentRewardText)
        .Field("nextRewardText", &Row::nextRewardText)
        .State("currentReward", &Row::currentReward)
        .State("nextReward", &Row::nextReward);
}

void RecipeItemManager::SetTables(const Ref<Recipes_Costs>& costs, const Ref<Recipes_rewards>& rewards) {
    recipesCosts = costs;
    recipesRewards = rewards;
}

bool RecipeItemManager::ReadTableValues() {
    const int level = CurrentLevel();
    const auto costCell = recipesCosts->At(Key(), level);
    const auto reward = recipesRewards->At(Key(), level);
    // At level 3 the cost and current reward come from level 3 and the better reward from level 4.
    const auto betterReward = recipesRewards->At(Key(), level + 1);
    // If any cell is missing, as when no next level exists, false is returned before the cost or
    // rewards are changed.
    if (!costCell || !reward || !betterReward) {
        return false;
    }
    SetCost(*costCell);
    currentReward = *reward;
    nextReward = *betterReward;
    return true;
}

void RecipeItemManager::ShowValues() const {
    currentRewardText->SetText(Localization::Number(currentReward));
    nextRewardText->SetText(Localization::Number(nextReward));
}

void RecipeItemManager::ClearValues() {
    currentReward = nextReward = 0;
}

void RecipeItemManager::ReportUpgrade() const {
    ZDGameManager::Quest()->Advance(Quest::RecipeUpgrade);
}

} // namespace Zandoro
