/*
 * Takes task progress through a cycle of load, change and store on one saved record, then tells
 * listeners by events. Each operation that changes tasks fetches a copy with TrackedQuests, edits
 * it and hands it to SetTrackedQuests, since an edit to the copy alone is lost. The store comes
 * before the events, so a listener that reads the record finds the new state. The finished total
 * is a separate saved number, which CountFinished raises.
 */
#include "economy/tasks/QuestManager.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "framework/save/SaveManager.h"

namespace ZovodUzevodivo::Quests {

using namespace Engine;
using Kestrune::SaveManager;

namespace {

constexpr Guid trackedQuests("55b5d14c-a040-4688-b69f-983cd55e35a8");
constexpr Guid totalQuestsFinished("a3ab1c68-1a0a-4dc3-bf80-6b4d3bc77013");

RunLocal<Event<Quest>> questComplete;
RunLocal<Event<Quest>> questProgressed;

} // namespace

Event<Quest>& QuestManager::OnQuestComplete() {
    return *questComplete;
}

Event<Quest>& QuestManager::OnQuestProgressed() {
    return *questProgressed;
}

TrackedQuestsData QuestManager::TrackedQuests() {
    if (auto record = SaveManager::GetPersistentVariable<std::optional<TrackedQuestsData>>(trackedQuests)) {
        return std::move(*record);
    }
    // Without a saved record an empty one is stored, so this getter can write.
    SetTrackedQuests({});
    return {};
}

void QuestManager::SetTrackedQuests(const TrackedQuestsData& record) {
    SaveManager::SetPersistentVariable(trackedQuests, record);
}

int QuestManager::TotalQuestsFinished() {
    return SaveManager::GetPersistentVariable<int>(totalQuestsFinished);
}

void QuestManager::SetTotalQuestsFinished(int value) {
    SaveManager::SetPersistentVariable(totalQuestsFinished, value);
}

bool QuestManager::AreActiveQuestsRedeemed() const {
    // An empty list counts as redeemed, since all_of holds for no elements.
    return std::ranges::all_of(GetActiveQuests(), &ActiveQuest::isRedeemed);
}

void QuestManager::UpdateQuestProgress(Quest kind, int amount) {
    TrackedQuestsData record = TrackedQuests();
    record.IncreaseProgress(kind, amount);
    SetTrackedQuests(record);
    // This holds again at each further update until the task is redeemed, so a caller that wants
    // one finish counted stops updating at completion, as ZDQuestManager::Advance does.
    if (record.IsQuestComplete(kind)) {
        CountFinished(kind);
    }
    // The update that completes a task raises both events; a kind that is not on the list raises
    // neither, though its all-time count still grows.
    if (const std::optional<ActiveQuest> quest = GetActiveQuest(kind); quest && !quest->isRedeemed) {
        OnQuestProgressed().Raise(kind);
    }
}

void QuestManager::OverrideQuestProgress(Quest kind, int amount) {
    TrackedQuestsData record = TrackedQuests();
    record.SetProgress(kind, amount);
    SetTrackedQuests(record);
    // Completion is measured from the start of the task: begun at 10 with a goal of 5, an override
    // to 12 reads as 2 and raises only progress, while 15 completes it.
    if (record.IsQuestComplete(kind)) {
        CountFinished(kind);
    } else {
        OnQuestProgressed().Raise(kind);
    }
}

void QuestManager::CountFinished(Quest kind) {
    SetTotalQuestsFinished(TotalQuestsFinished() + 1);
    OnQuestComplete().Raise(kind);
}

void QuestManager::StartCustomActiveQuests(const List<Quest>& kinds) {
    TrackedQuestsData record = TrackedQuests();
    record.activeQuests.clear();
    for (const Quest kind : kinds) {
        // Begin can add a count entry to this record, so the same record must be stored below.
        record.activeQuests.push_back(record.Begin(kind));
    }
    SetTrackedQuests(record);
}

void QuestManager::StartNewActiveQuests(int amount, const List<Quest>& keep,
                                        const QuestDatabase::Definitions& exclude) {
    TrackedQuestsData record = TrackedQuests();
    List<ActiveQuest> next;
    for (const Quest kind : keep) {
        next.push_back(record.GetActiveQuest(kind).value_or(record.Begin(kind)));
    }
    // With amount 5 and two kept kinds, three are drawn. The draw knows of kept kinds only through
    // exclude.
    for (const Ref<QuestData>& drawn : QuestDatabase::GetRandomQuests(amount - keep.Count(), exclude)) {
        next.push_back(record.Begin(drawn->questId));
    }
    record.activeQuests = std::move(next);
    SetTrackedQuests(record);
}

void QuestManager::FinishActiveQuest(Quest kind, bool remove) {
    TrackedQuestsData record = TrackedQuests();
    List<ActiveQuest>& active = record.activeQuests;
    const auto place = static_cast<int>(std::ranges::find(active, kind, &ActiveQuest::questId) - active.begin());
    if (place == active.Count()) {
        // A row that outlived its task, such as one drawn again at midnight, has nothing left to finish.
        Log::Warning("No active task {} to finish", kind.Name());
        return;
    }
    active[place].isRedeemed = true;
    if (remove) {
        active.RemoveAt(place);
    }
    SetTrackedQuests(record);
}

void QuestManager::CheckActiveQuestsStatus() const {
    const TrackedQuestsData record = TrackedQuests();
    for (const ActiveQuest& quest : record.activeQuests) {
        // This overload ignores isRedeemed, hence the separate test. The event is raised without
        // adding to the finished total.
        if (!quest.isRedeemed && record.IsQuestComplete(quest)) {
            OnQuestComplete().Raise(quest.questId);
            return;
        }
    }
}

} // namespace ZovodUzevodivo::Quests
