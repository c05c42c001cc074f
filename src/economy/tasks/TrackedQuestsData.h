#pragma once

#include "economy/tasks/Quest.h"
#include "engine/core/Type.h"

#include <optional>

namespace ZovodUzevodivo::Quests {

/// How often the player has ever done one kind of thing.
struct TrackedQuest {
    static void Describe(Engine::Type<TrackedQuest>& type);

    Quest questId;
    int allTimeProgress = 0;
};

/// A task on the current list. Only what is done after its start counts towards it.
struct ActiveQuest {
    static void Describe(Engine::Type<ActiveQuest>& type);

    Quest questId;
    int progressOnStart = 0;
    bool isRedeemed = false;
};

/// The saved record of all tasks.
struct TrackedQuestsData {
    static void Describe(Engine::Type<TrackedQuestsData>& type);

    void IncreaseProgress(Quest kind, int amount) { GetQuest(kind).allTimeProgress += amount; }
    void SetProgress(Quest kind, int amount) { GetQuest(kind).allTimeProgress = amount; }
    /// A kind without an entry is given one.
    TrackedQuest& GetQuest(Quest kind);
    std::optional<ActiveQuest> GetActiveQuest(Quest kind) const;
    /// A task of that kind that starts from here.
    ActiveQuest Begin(Quest kind) { return {kind, GetQuest(kind).allTimeProgress}; }

    /// What was done since its start.
    int Progress(const ActiveQuest& quest) const;
    bool IsQuestComplete(const ActiveQuest& quest) const;
    /// Active, complete and not yet redeemed.
    bool IsQuestComplete(Quest kind) const;

    Engine::List<ActiveQuest> activeQuests;
    Engine::List<TrackedQuest> allQuests;
};

} // namespace ZovodUzevodivo::Quests

namespace Zandoro {
using ZovodUzevodivo::Quests::ActiveQuest;
}
