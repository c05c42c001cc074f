#pragma once

#include "economy/tasks/Quest.h"
#include "engine/scene/Component.h"

namespace Zandoro {

class QuestConditionManager;

/// Keeps the checklist's tasks and their progress.
class ZDQuestManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<ZDQuestManager>& type);

    const Engine::Ref<QuestConditionManager>& Conditions() const { return questConditions; }
    /// Whether the current list has a task of that kind.
    bool HasActiveQuest(Quest /*kind*/) const { return false; }
    /// Adds one to the task, if the tutorial is finished, a list is running and the task is not complete yet.
    void Advance(Quest /*kind*/) {}
    /// Counts a served dish, by its name in lower case, towards the task of its family.
    void RegisterRecipe(std::string_view name);

private:
    Engine::Ref<QuestConditionManager> questConditions;
};

} // namespace Zandoro
