/*
 * Fills the task list, replaces it when its time is up and feeds game events into it. Init checks
 * the reload time, and InitQuests then joins the conditional tasks that are available with random
 * generic ones. Events come in through Advance and RegisterRecipe, pass through
 * UpdateQuestProgress to the saved record and are announced by questUpdatePopup.
 */
#include "economy/tasks/ZDQuestManager.h"

#include "economy/tasks/QuestConditionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr double minutesBetweenLists = 30;

constexpr std::array conditionalTasks{Quest::RepairDecoration, Quest::IngredientUpgrade, Quest::RecipeUpgrade,
                                      Quest::PurchaseOutfit};

struct DishTask {
    std::string_view family;
    Quest kind;
};

constexpr std::array dishTasks{
    DishTask{"maki", Quest::PrepareRecipeMaki},
    DishTask{"nigiri", Quest::PrepareRecipeNigiri},
    DishTask{"sashimi", Quest::PrepareRecipeSashimi},
};

RunLocal<Event<>> progressUpdated;

} // namespace

void ZDQuestManager::Describe(Type<ZDQuestManager>& type) {
    type.Field("questConditions", &ZDQuestManager::questConditions)
        .Field("isThereTasksActive", &ZDQuestManager::isThereTasksActive)
        .Field("nextQuestsReload", &ZDQuestManager::nextQuestsReload);
}

Event<>& ZDQuestManager::questUpdatePopup() {
    return *progressUpdated;
}

void ZDQuestManager::OnCreated() {
    if (ZDTutorialManager::isTutorialFinished()) {
        Init();
    }
}

void ZDQuestManager::Init() {
    // Past the reload time even an unfinished list is replaced; before it, the call changes
    // nothing.
    if (Clock::Current().Now() > NextQuestsReload()) {
        SetIsThereTasksActive(true);
        InitQuests();
    }
}

void ZDQuestManager::InitQuests() {
    List<Quest> kinds;
    std::ranges::copy_if(conditionalTasks, std::back_inserter(kinds),
                         [this](Quest kind) { return questConditions->AvailableTasks(kind); });
    std::ranges::copy(GetGenericQuests(kinds.Count()), std::back_inserter(kinds));
    StartCustomActiveQuests(kinds);
    SetNextQuestReload();
}

List<Quest> ZDQuestManager::GetGenericQuests(int alreadyChosen) {
    List<Quest> pool{Quest::PurchaseDecoration,  Quest::Promote,
                     Quest::TalkWithEmployee,    Quest::PrepareRecipeMaki,
                     Quest::PrepareRecipeNigiri, Quest::PrepareRecipeSashimi};
    List<Quest> drawn;
    // With a list of five and two conditional tasks, three are drawn. The pool shares no kind with
    // conditionalTasks, so the list has no doubles, which matters because lookups by kind stop at
    // the first match. The six kinds here must be enough to fill the largest gap.
    while (alreadyChosen + drawn.Count() < tasksInList) {
        drawn.push_back(pool.Take(Random::Range(0, pool.Count())));
    }
    return drawn;
}

void ZDQuestManager::SetNextQuestReload() {
    SetNextQuestsReload(Clock::Current().Now().AddMinutes(minutesBetweenLists));
}

void ZDQuestManager::Advance(Quest kind) {
    // The base class counts a finish at each update that finds the task complete, so updates stop
    // here once it is. A kind that is not on the list still adds to its all-time count.
    if (IsThereTasksActive() && !IsActiveQuestComplete(kind)) {
        UpdateQuestProgress(kind, 1);
    }
}

void ZDQuestManager::RegisterRecipe(std::string_view recipeName) {
    for (const DishTask& task : dishTasks) {
        // The match is case-sensitive, and the loop goes on after a hit, so a name that contains
        // two families advances both tasks.
        if (recipeName.find(task.family) != std::string_view::npos) {
            Advance(task.kind);
        }
    }
}

void ZDQuestManager::UpdateQuestProgress(Quest kind, int amount) {
    if (ZDTutorialManager::isTutorialFinished()) {
        QuestManager::UpdateQuestProgress(kind, amount);
        // Raised after the base call has saved, because the popup rebuilds itself from the record.
        questUpdatePopup().Raise();
    }
}

void ZDQuestManager::Validate(Problems& problems) const {
    for (const Quest kind : Quest::Members()) {
        if (!ZovodUzevodivo::Quests::QuestDatabase::GetQuestById(kind)) {
            problems.Add(Origin(), fmt::format("the task {} has no definition in Data/Quests", kind.Name()));
        }
    }
}

} // namespace Zandoro
