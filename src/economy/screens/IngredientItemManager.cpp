/*
 * Fills an ingredient's upgrade row from three tables, each looked up by the row's key and level.
 * SetTables has to come first, because ReadTableValues uses the tables unchecked; ShowValues then
 * prints what was read. The remaining overrides reset the numbers and report a finished upgrade,
 * while the key, level, cost and product come from the base class.
 */
#include "economy/screens/IngredientItemManager.h"

#include "dialogue/localization/Localization.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/trading/GenericObject.h"
#include "engine/ui/Label.h"
#include "framework/save/VariableBase.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/LevelSheets.h"
#include "services/analytics/ZDAnalytics.h"

namespace Zandoro {

using namespace Engine;

void IngredientItemManager::Describe(Type<IngredientItemManager>& type) {
    using Row = IngredientItemManager;
    type.Base<UpgradeItemManager>()
        .Field("currentUsesText", &Row::currentUsesText)
        .Field("nextUsesText", &Row::nextUsesText)
        .Field("currentRefreshRateText", &Row::currentRefreshRateText)
        .Field("nextRefreshRateText", &Row::nextRefreshRateText)
        .State("currentUses", &Row::currentUses)
        .State("nextUses", &Row::nextUses)
        .State("currentRefreshRate", &Row::currentRefreshRate)
        .State("nextRefreshRate", &Row::nextRefreshRate);
}

void IngredientItemManager::SetTables(const Ref<Ingredients_Costs>& costs, const Ref<Ingredients_Uses>& uses,
                                      const Ref<Ingredients_RefreshRate>& refreshRate) {
    ingredientsCosts = costs;
    ingredientsUses = uses;
    ingredientsRefreshRate = refreshRate;
}

// At level 3 this takes the cost from level 3, and the uses and refresh rates from levels 3 and 4.
// At the last level of a table the next cell is missing, so the answer is false.
bool IngredientItemManager::ReadTableValues() {
    const int level = CurrentLevel();
    const auto costCell = ingredientsCosts->At(Key(), level);
    const auto uses = ingredientsUses->At(Key(), level);
    const auto moreUses = ingredientsUses->At(Key(), level + 1);
    const auto refresh = ingredientsRefreshRate->At(Key(), level);
    const auto fasterRefresh = ingredientsRefreshRate->At(Key(), level + 1);
    // All cells are checked before anything is stored, so a failed read leaves the row's earlier
    // cost and numbers whole instead of half replaced.
    if (!costCell || !uses || !moreUses || !refresh || !fasterRefresh) {
        return false;
    }
    SetCost(*costCell);
    currentUses = *uses;
    nextUses = *moreUses;
    currentRefreshRate = *refresh;
    nextRefreshRate = *fasterRefresh;
    return true;
}

void IngredientItemManager::ShowValues() const {
    currentUsesText->SetText(std::to_string(currentUses));
    nextUsesText->SetText(std::to_string(nextUses));
    currentRefreshRateText->SetText(
        Localization::GetFormat("Upgrade_Seconds", Localization::Number(currentRefreshRate)));
    nextRefreshRateText->SetText(Localization::GetFormat("Upgrade_Seconds", Localization::Number(nextRefreshRate)));
}

// Resets the numbers only; the labels keep their text until ShowValues runs.
void IngredientItemManager::ClearValues() {
    currentUses = nextUses = 0;
    currentRefreshRate = nextRefreshRate = 0;
}

// Cost() is whatever the row holds at the time of the call, so this must run before the row is
// read again for the next level.
void IngredientItemManager::ReportUpgrade() const {
    const VariableBase* count = SaveManager::GetPersistentVariableBase(Product()->GetInventoryItem()->SaveManagerId());
    // A product without a saved variable is still reported, with an empty name, and the quest
    // still advances.
    ZDAnalytics::Send("Ingredient Purchased", {{"Ingredient_Name", count ? count->NameVariable() : std::string()},
                                               {"Ingredient_Cost", Cost()},
                                               {"Currency_Type", std::string("Currency_0_coins")}});
    ZDGameManager::Quest()->Advance(Quest::IngredientUpgrade);
}

} // namespace Zandoro
