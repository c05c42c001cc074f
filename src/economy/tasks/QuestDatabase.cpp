/*
 * Loads the task definitions on first use, then serves lookups by kind and random draws from that
 * one list.
 */
#include "economy/tasks/QuestDatabase.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"

namespace ZovodUzevodivo::Quests {

using namespace Engine;

namespace {

RunLocal<QuestDatabase::Definitions> allQuests;

} // namespace

const QuestDatabase::Definitions& QuestDatabase::AllQuests() {
    // An empty list stands for not loaded yet, so a folder without definitions is read again at
    // each call.
    if (allQuests->empty()) {
        *allQuests = Assets::LoadAll<QuestData>("Data/Quests");
    }
    return *allQuests;
}

Ref<QuestData> QuestDatabase::GetQuestById(Quest kind) {
    const auto found = std::ranges::find_if(AllQuests(), [kind](const auto& quest) { return quest->questId == kind; });
    return found == AllQuests().end() ? Ref<QuestData>() : *found;
}

QuestDatabase::Definitions QuestDatabase::GetRandomQuests(int amount, const Definitions& excluded) {
    Definitions pool = AllQuests();
    std::erase_if(pool,
                  [&](const auto& quest) { return quest->type != QuestType::Repeatable || excluded.Contains(quest); });
    Definitions drawn;
    // Taking from the pool, which is a private copy, keeps a definition from being drawn twice; an
    // amount of 0 or less draws nothing.
    while (drawn.Count() < amount) {
        drawn.push_back(pool.Take(Random::Range(0, pool.Count())));
    }
    return drawn;
}

} // namespace ZovodUzevodivo::Quests
