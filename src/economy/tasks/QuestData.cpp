/*
 * Registers the fields of a task definition under their names and, in Validate, reports a
 * definition whose goal is too low.
 */
#include "economy/tasks/QuestData.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Problems.h"

namespace ZovodUzevodivo::Quests {

using namespace Engine;

void QuestData::Describe(Type<QuestData>& type) {
    type.Field("questId", &QuestData::questId)
        .Field("type", &QuestData::type)
        .Field("title", &QuestData::title)
        .Field("description", &QuestData::description, Lexora::Localization::textKey)
        .Field("hint", &QuestData::hint, Lexora::Localization::textKey)
        .Field("goal", &QuestData::goal)
        .Field("reward", &QuestData::reward)
        .Field("rewardAmount", &QuestData::rewardAmount)
        .Field("experienceGained", &QuestData::experienceGained);
}

void QuestData::Validate(Problems& problems) const {
    // The default goal is 0, so a definition that leaves it out is reported; with goal 0 a task
    // would count as complete at its start, since 0 >= 0.
    if (goal < 1) {
        problems.Add(Origin(), "a task needs a goal of at least 1");
    }
}

} // namespace ZovodUzevodivo::Quests
