#pragma once

#include "economy/tasks/Quest.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Tells which kinds of task the player could do at all.
class QuestConditionManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<QuestConditionManager>& /*type*/) {}

    bool AvailableTasks(Quest /*kind*/) const { return false; }
};

} // namespace Zandoro
