/*
 * Collects the daily gift and the finished tasks, and closes the notice of an unlock, with each
 * habit making at most one successful tap per call and reporting whether it landed. Claiming waits
 * for a running game with its tutorial finished, and that check comes before the managers are
 * asked for anything.
 */
#include "economy/daily/DailyClaims.h"
#include "economy/tasks/QuestsPopup.h"
#include "economy/tasks/ZDQuestManager.h"
#include "framework/NTimeManager.h"
#include "play/habits/Habits.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Play::Habits {

using namespace Zandoro;

namespace {

bool HasRewards() {
    return ZDGameManager::Instance() && ZDTutorialManager::isTutorialFinished();
}

bool IsGiftDue() {
    return HasRewards() && DailyClaims().NextRewardDue() <= NTimeManager::CurrentTime();
}

// An empty list would pass all_of, so active tasks are asked for first.
bool AreTasksDone() {
    const Engine::Ref<ZDQuestManager> quests = ZDGameManager::Quest();
    const auto isComplete = [&](const ActiveQuest& task) { return quests->IsActiveQuestComplete(task.questId); };
    return quests->IsThereTasksActive() && std::ranges::all_of(quests->GetActiveQuests(), isComplete);
}

} // namespace

bool DismissUnlock(Finger& finger) {
    return finger.Tap("Overlays/Unlock/Dim");
}

bool ClaimGift(Finger& finger) {
    return IsGiftDue() && (finger.Tap("DailyRewardPopup(Clone)/Window/Body/Claim") || finger.Tap("Calendar") ||
                           finger.Tap("Wallet/Plus"));
}

bool ClaimTasks(Finger& finger) {
    if (!HasRewards()) {
        return false;
    }
    const bool isDone = AreTasksDone();
    // Finished tasks with a closed popup open it, unfinished ones with an open popup close it; the
    // claim follows on a later call.
    if (isDone != ZDGameManager::MainHud()->QuestsPopup()->Opened()) {
        return finger.Tap(">OnClickChecklistButton");
    }
    return isDone && finger.Tap(">OnClickClaim");
}

} // namespace Play::Habits
