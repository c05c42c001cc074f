#pragma once

#include "economy/screens/UpgradeItemManager.h"

namespace Zandoro {

class Ingredients_Costs;
class Ingredients_RefreshRate;
class Ingredients_Uses;

/// An ingredient's row: the portions in a full bin and the seconds it takes to refill, now and at the next level.
class IngredientItemManager final : public UpgradeItemManager {
public:
    static void Describe(Engine::Type<IngredientItemManager>& type);

    void SetTables(const Engine::Ref<Ingredients_Costs>& costs, const Engine::Ref<Ingredients_Uses>& uses,
                   const Engine::Ref<Ingredients_RefreshRate>& refreshRate);

private:
    bool ReadTableValues() override;
    void ShowValues() const override;
    void ClearValues() override;
    void ReportUpgrade() const override;

    Engine::Ref<Engine::Label> currentUsesText;
    Engine::Ref<Engine::Label> nextUsesText;
    Engine::Ref<Engine::Label> currentRefreshRateText;
    Engine::Ref<Engine::Label> nextRefreshRateText;

    Engine::Ref<Ingredients_Costs> ingredientsCosts;
    Engine::Ref<Ingredients_Uses> ingredientsUses;
    Engine::Ref<Ingredients_RefreshRate> ingredientsRefreshRate;
    int currentUses = 0;
    int nextUses = 0;
    float currentRefreshRate = 0;
    float nextRefreshRate = 0;
};

} // namespace Zandoro
