#pragma once

#include "economy/tasks/QuestManager.h"
#include "engine/core/DateTime.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

class QuestConditionManager;

/// Makes the checklist: five different tasks, first those that depend on something being left to repair, upgrade or
/// buy. A new list is due half an hour, by the device's clock, after the last was made or claimed.
class ZDQuestManager final : public ZovodUzevodivo::Quests::QuestManager {
public:
    static constexpr int tasksInList = 5;

    static void Describe(Engine::Type<ZDQuestManager>& type);
    /// Raised after every update of progress.
    static Engine::Event<>& questUpdatePopup();

    const Engine::Ref<QuestConditionManager>& Conditions() const { return questConditions; }
    /// Whether a list is running and not yet claimed.
    bool IsThereTasksActive() const { return isThereTasksActive.Value(); }
    void SetIsThereTasksActive(bool value) { isThereTasksActive.SetValue(value); }
    Engine::DateTime NextQuestsReload() const { return nextQuestsReload.Value(); }
    void SetNextQuestsReload(Engine::DateTime value) { nextQuestsReload.SetValue(value); }
    /// Whether the current list has a task of that kind.
    bool HasActiveQuest(Quest kind) const { return GetActiveQuest(kind).has_value(); }

    /// Makes a new list if one is due.
    void Init();
    /// Replaces the list, claimed or not.
    void InitQuests();
    /// Tasks that are always possible, to fill a list that has so many already.
    static Engine::List<Quest> GetGenericQuests(int alreadyChosen);
    /// Half an hour from now.
    void SetNextQuestReload();

    /// Adds one to the task, if the tutorial is finished, a list is running and the task is not complete yet.
    void Advance(Quest kind);
    /// Advances the task of each family of dishes that the recipe's name holds, in lower case.
    void RegisterRecipe(std::string_view recipeName);
    /// Dropped during the tutorial.
    void UpdateQuestProgress(Quest kind, int amount) override;

    void Validate(Engine::Problems& problems) const override;

private:
    void OnCreated() override;

    Engine::Ref<QuestConditionManager> questConditions;
    PersistentVariable<bool> isThereTasksActive;
    PersistentVariable<Engine::DateTime> nextQuestsReload;
};

} // namespace Zandoro
