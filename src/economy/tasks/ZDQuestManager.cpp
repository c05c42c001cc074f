#include "economy/tasks/ZDQuestManager.h"

#include "economy/tasks/QuestConditionManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void ZDQuestManager::Describe(Type<ZDQuestManager>& type) {
    type.Field("questConditions", &ZDQuestManager::questConditions);
}

void ZDQuestManager::RegisterRecipe(std::string_view name) {
    for (const auto& [family, task] : {std::pair{"maki", Quest::PrepareRecipeMaki},
                                       {"nigiri", Quest::PrepareRecipeNigiri},
                                       {"sashimi", Quest::PrepareRecipeSashimi}}) {
        if (Engine::Text::Contains(name, family)) {
            Advance(task);
        }
    }
}

} // namespace Zandoro
