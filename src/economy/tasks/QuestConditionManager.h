#pragma once

#include "economy/tasks/Quest.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

class SkinData;

/// Tells whether there is anything left to repair, to upgrade or to wear, so that no task or badge asks for the
/// impossible. It counts whole save collections, which must therefore hold nothing else.
class QuestConditionManager final : public Engine::Component {
public:
    using Variables = std::vector<VariableBase*>;

    static void Describe(Engine::Type<QuestConditionManager>& type);

    /// False for the kinds that need no condition.
    bool AvailableTasks(Quest kind) const;
    static bool AvailableRepairedDecorations();
    static bool AvailableDecorations() { return false; }
    /// Each owned item can rise by one level for each star.
    bool AvailableItemUpgrade(int ratingIndex, const Variables& items, const Variables& levels) const;
    bool AvailableOutfits() const;
    /// Whether the hired employees have more outfits unlocked than bought.
    static bool CheckCharacterSkinData(const SkinData& data);

    /// What a badge's screen offers, counted so that the count only grows: the outfits of the hired staff that are for
    /// sale or bought, and the upgrade levels that the items owned and the stars open.
    int OutfitsOffered() const;
    int IngredientLevelsOpen() const;
    int RecipeLevelsOpen() const;

    void Validate(Engine::Problems& problems) const override;

private:
    void ValidateUpgrades(std::string_view items, std::string_view levels, Engine::Problems& problems) const;

    Engine::List<PersistentVariable<int>> ratings;
    Engine::List<Engine::Ref<SkinData>> characterSkinData;
};

} // namespace Zandoro
