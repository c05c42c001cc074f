/*
 * Measures an active task as the difference between the all-time count of its kind and that count
 * at its start. GetQuest finds or creates the count, Progress takes the difference without
 * creating anything, and IsQuestComplete compares it with the goal from QuestDatabase. Redeeming a
 * task therefore leaves the counts alone.
 */
#include "economy/tasks/TrackedQuestsData.h"

#include "economy/tasks/QuestDatabase.h"

namespace ZovodUzevodivo::Quests {

using namespace Engine;

void TrackedQuest::Describe(Type<TrackedQuest>& type) {
    type.Field("questId", &TrackedQuest::questId).Field("allTimeProgress", &TrackedQuest::allTimeProgress);
}

void ActiveQuest::Describe(Type<ActiveQuest>& type) {
    type.Field("questId", &ActiveQuest::questId)
        .Field("progressOnStart", &ActiveQuest::progressOnStart)
        .Field("isRedeemed", &ActiveQuest::isRedeemed);
}

void TrackedQuestsData::Describe(Type<TrackedQuestsData>& type) {
    type.Field("activeQuests", &TrackedQuestsData::activeQuests).Field("allQuests", &TrackedQuestsData::allQuests);
}

TrackedQuest& TrackedQuestsData::GetQuest(Quest kind) {
    const auto found = std::ranges::find(allQuests, kind, &TrackedQuest::questId);
    // Use the reference at once: it points into allQuests, which grows when another kind is added.
    return found == allQuests.end() ? allQuests.emplace_back(kind) : *found;
}

std::optional<ActiveQuest> TrackedQuestsData::GetActiveQuest(Quest kind) const {
    const auto found = std::ranges::find(activeQuests, kind, &ActiveQuest::questId);
    return found == activeQuests.end() ? std::nullopt : std::optional(*found);
}

int TrackedQuestsData::Progress(const ActiveQuest& quest) const {
    const auto found = std::ranges::find(allQuests, quest.questId, &TrackedQuest::questId);
    // A kind without an entry reads as 0. A count of 12 for a task begun at 10 gives 2; a count
    // set back below the start gives a negative result.
    return (found == allQuests.end() ? 0 : found->allTimeProgress) - quest.progressOnStart;
}

bool TrackedQuestsData::IsQuestComplete(const ActiveQuest& quest) const {
    // The kind must have a definition; ZDQuestManager::Validate reports kinds that lack one.
    return Progress(quest) >= QuestDatabase::GetQuestById(quest.questId)->goal;
}

bool TrackedQuestsData::IsQuestComplete(Quest kind) const {
    const std::optional<ActiveQuest> quest = GetActiveQuest(kind);
    return quest && !quest->isRedeemed && IsQuestComplete(*quest);
}

} // namespace ZovodUzevodivo::Quests
