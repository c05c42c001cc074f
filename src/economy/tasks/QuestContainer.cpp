/*
 * Fills one checklist row from a tracked quest and its entry in the quest database. Setup stores
 * the quest before it sets the tick, because IsQuestCompleted looks at the stored copy.
 */
#include "economy/tasks/QuestContainer.h"

#include "dialogue/localization/Localization.h"
#include "economy/tasks/QuestManager.h"
#include "economy/tasks/QuestsPopup.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;
using ZovodUzevodivo::Quests::QuestDatabase, ZovodUzevodivo::Quests::QuestManager;

void QuestContainer::Describe(Type<QuestContainer>& type) {
    type.Field("questDescription", &QuestContainer::questDescription)
        .Field("questCounter", &QuestContainer::questCounter)
        .Field("completeCheck", &QuestContainer::completeCheck)
        .Field("taskFill", &QuestContainer::taskFill)
        .State("activeQuest", &QuestContainer::activeQuest)
        .Method("OnClickRow", &QuestContainer::OnClickRow);
}

void QuestContainer::Setup(const Zandoro::ActiveQuest& quest) {
    const auto questData = QuestDatabase::GetQuestById(quest.questId);
    activeQuest = quest;
    reward = questData->rewardAmount;
    description = Localization::Get(questData->description);
    hint = questData->hint.empty() ? std::string() : Localization::Get(questData->hint);

    const int progress = QuestManager::TrackedQuests().Progress(quest);
    questDescription->SetText(description);
    // Progress past the goal is cut for the text: 7 of 5 shows as "5/5".
    questCounter->SetText(fmt::format("{}/{}", Localization::Grouped(std::min(progress, questData->goal)),
                                      Localization::Grouped(questData->goal)));
    // Both numbers become floats first, since whole-number division would turn 2 of 5 into 0
    // instead of 0.4.
    taskFill->SetFillAmount(static_cast<float>(progress) / static_cast<float>(questData->goal));
    completeCheck->SetActive(IsQuestCompleted());
}

void QuestContainer::OnClickRow() const {
    // A row that is not inside a QuestsPopup ignores the tap.
    if (const Ref<QuestsPopup> checklist = Owner().FindInParents<QuestsPopup>()) {
        checklist->ShowHint(*this);
    }
}

std::string QuestContainer::Progress() const {
    return questCounter->Text();
}

bool QuestContainer::IsQuestCompleted() const {
    // A claimed quest counts as done without asking the tracked quests, so MarkRedeemed alone is
    // enough to make this true.
    return activeQuest.isRedeemed || QuestManager::TrackedQuests().IsQuestComplete(activeQuest.questId);
}

} // namespace Zandoro
