#pragma once

#include "economy/tasks/QuestDatabase.h"
#include "economy/tasks/TrackedQuestsData.h"
#include "engine/scene/Component.h"

namespace ZovodUzevodivo::Quests {

/// Counts what the player does, and keeps a list of active tasks against those counts. It holds nothing itself: every
/// operation reads the saved record and writes it back.
class QuestManager : public Engine::Component {
public:
    static Engine::Event<Quest>& OnQuestComplete();
    static Engine::Event<Quest>& OnQuestProgressed();

    static TrackedQuestsData TrackedQuests();
    static void SetTrackedQuests(const TrackedQuestsData& record);
    /// How many updates found their task complete.
    static int TotalQuestsFinished();
    static void SetTotalQuestsFinished(int value);

    Engine::List<ActiveQuest> GetActiveQuests() const { return TrackedQuests().activeQuests; }
    std::optional<ActiveQuest> GetActiveQuest(Quest kind) const { return TrackedQuests().GetActiveQuest(kind); }
    TrackedQuest GetTrackedQuest(Quest kind) const { return TrackedQuests().GetQuest(kind); }
    /// False again once it is redeemed.
    bool IsActiveQuestComplete(Quest kind) const { return TrackedQuests().IsQuestComplete(kind); }
    bool AreActiveQuestsRedeemed() const;

    virtual void UpdateQuestProgress(Quest kind, int amount);
    /// Sets the all-time count.
    void OverrideQuestProgress(Quest kind, int amount);

    void StartCustomActiveQuests(const Engine::List<Quest>& kinds);
    /// The kept kinds keep their progress; random ones make up the amount.
    void StartNewActiveQuests(int amount, const Engine::List<Quest>& keep = {},
                              const QuestDatabase::Definitions& exclude = {});
    /// Redeems the task, which must be active.
    void FinishActiveQuest(Quest kind, bool remove);
    /// Announces the first task that waits to be redeemed.
    void CheckActiveQuestsStatus() const;

private:
    static void CountFinished(Quest kind);
};

} // namespace ZovodUzevodivo::Quests
