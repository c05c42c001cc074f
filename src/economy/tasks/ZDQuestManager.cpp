#include "economy/tasks/ZDQuestManager.h"

#include "economy/tasks/QuestConditionManager.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void ZDQuestManager::Describe(Type<ZDQuestManager>& type) {
    type.Field("questConditions", &ZDQuestManager::questConditions);
}

} // namespace Zandoro
