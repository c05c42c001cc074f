#pragma once

#include "economy/tasks/QuestData.h"

namespace ZovodUzevodivo::Quests {

/// The definitions of all kinds of task, from content/Data/Quests.
class QuestDatabase {
public:
    using Definitions = Engine::List<Engine::Ref<QuestData>>;

    static const Definitions& AllQuests();
    /// Empty for a kind without a definition.
    static Engine::Ref<QuestData> GetQuestById(Quest kind);
    /// So many different repeatable ones; there must be enough.
    static Definitions GetRandomQuests(int amount, const Definitions& excluded = {});
};

} // namespace ZovodUzevodivo::Quests
