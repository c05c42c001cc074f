/*
 * Shows the active tasks as rows and makes the title name the next task, offer the claim or count
 * down. Init subscribes Setup to its update events; Setup rebuilds the rows from the saved record
 * and ends in UpdateProgress, which chooses what the title says. A claim redeems the rows, pays
 * and starts CountDown, which ends in RestartPopup and so in Setup again. CountUp and CountDown
 * both write the title over time, and their handles serve to stop an old run before a new one
 * starts.
 */
#include "economy/tasks/QuestsPopup.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencyController.h"
#include "economy/tasks/QuestContainer.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "restaurant/ZDGameManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/ParticleController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr Guid indexReward("b682e717-7dfa-4874-89d1-5c4e540acf7c");
constexpr int rewardsInCycle = 4;
constexpr int outfitStep = 1;
constexpr int furnitureStep = 3;
constexpr int coinsPerParticle = 20;
// How long the title thanks the player for a claim before it counts down to the next list.
constexpr int secondsOfThanks = 4;
constexpr double secondsPerTickedTask = 1.4;
// The tab comes back behind the curtain of the kitchen or of decoration mode, which takes about this long to clear.
constexpr double secondsBeforeCounting = 1;

} // namespace

void QuestsPopup::Describe(Type<QuestsPopup>& type) {
    type.Field("questReference", &QuestsPopup::questReference)
        .Field("questsParent", &QuestsPopup::questsParent)
        .Field("displayCounter", &QuestsPopup::displayCounter)
        .Field("title", &QuestsPopup::title)
        .Field("titleProgress", &QuestsPopup::titleProgress)
        .Field("popup", &QuestsPopup::popup)
        .Field("claim", &QuestsPopup::claim)
        .Field("moreTasksTimer", &QuestsPopup::moreTasksTimer)
        .Field("hintText", &QuestsPopup::hintText)
        .State("opened", &QuestsPopup::opened)
        .Method("OnClickClaim", &QuestsPopup::OnClickClaim)
        .Method("StopCountdown", &QuestsPopup::StopCountdown);
}

int QuestsPopup::IndexReward() {
    return SaveManager::GetPersistentVariable<int>(indexReward);
}

void QuestsPopup::SetIndexReward(int value) {
    SaveManager::SetPersistentVariable(indexReward, value);
}

void QuestsPopup::OnCreated() {
    animator = Owner().Get<Animator>();
}

void QuestsPopup::OnActivated() {
    animator->PlayFromStart("Checkist_Open");
    animator->Pose();
    Init();
}

void QuestsPopup::OnStarted() {
    animator->Reset();
    claim->SetInteractable(false);
    // The reference row is only a template: it is hidden here, and Setup switches its copies on.
    questReference->Owner().SetActive(false);
    ShowTimer(false);
    // Comes last because Setup may show the timer or enable the button again.
    Init();
}

void QuestsPopup::OnDeactivated() {
    animator->Reset();
    animator->Pose();
    ZDQuestManager::questUpdatePopup().Remove(this, &QuestsPopup::Setup);
    Localization::Localize().Remove(this, &QuestsPopup::Setup);
}

void QuestsPopup::Init() {
    if (ZDTutorialManager::isTutorialFinished()) {
        Setup();
        ZDQuestManager::questUpdatePopup().AddOnce(this, &QuestsPopup::Setup);
        Localization::Localize().AddOnce(this, &QuestsPopup::Setup);
    }
}

void QuestsPopup::StartPopup() {
    opened = true;
    popup->SetActive(true);
    Setup();
}

void QuestsPopup::StopCountdown() const {
    // Ends a running count-up as well as the countdown, since both are routines of this component.
    StopAllRoutines();
    popup->SetActive(false);
}

void QuestsPopup::Setup() {
    // The exchange empties the list first, so it holds no destroyed row while the new ones are
    // added.
    for (const Ref<QuestContainer>& row : std::exchange(questContainers, {})) {
        Destroy(row->Owner());
    }
    for (const ActiveQuest& quest : ZDQuestManager::TrackedQuests().activeQuests) {
        const Ref<QuestContainer> row = Instantiate(questReference, questsParent);
        row->Owner().SetName(fmt::format("Quest - {}", questContainers.Count()));
        row->Owner().SetActive(true);
        row->Setup(quest);
        questContainers.push_back(row);
    }
    UpdateProgress();
}

void QuestsPopup::UpdateProgress() {
    const auto isDone = [](const Ref<QuestContainer>& row) { return row->IsQuestCompleted(); };
    std::vector<bool> done;
    for (const Ref<QuestContainer>& row : questContainers) {
        done.push_back(isDone(row));
    }
    // A running count-up must end before the texts are written: it would overwrite them, and its
    // row numbers belong to the rows that Setup has just replaced.
    countingUp.Stop();
    displayCounter->SetText(
        fmt::format("{}/{}", std::ranges::count_if(questContainers, isDone), questContainers.Count()));
    const auto next = std::ranges::find_if_not(questContainers, isDone);
    if (next != questContainers.end()) {
        ShowHint(**next);
    } else if (hintText) {
        hintText->Owner().Parent()->SetActive(false);
    }
    titleProgress->Owner().SetActive(next != questContainers.end());
    // The first undone task gives the title. With none left, the list is either fully redeemed,
    // which an empty list also satisfies, or waits for the claim button.
    if (next != questContainers.end()) {
        title->SetText((*next)->Description());
        titleProgress->SetText((*next)->Progress());
    } else if (std::ranges::all_of(questContainers, [](const auto& row) { return row->ActiveQuest().isRedeemed; })) {
        ShowDelivered(false);
    } else {
        ShowTimer(false);
        title->SetText(Localization::Get("Button_Claim"));
        claim->Owner().SetActive(true);
        claim->SetInteractable(true);
    }
    // Comes last because the count-up takes the title just set as the one to restore.
    AnnounceNewlyDone(done);
}

std::string QuestsPopup::ListSignature() const {
    std::string signature;
    for (const Ref<QuestContainer>& row : questContainers) {
        // IDs 3 and 7 begun at counts 10 and 0 give "3@10;7@0;". The start is included so that the
        // same kind drawn again after some progress reads as a new list.
        signature += fmt::format("{}@{};", row->ActiveQuest().questId.ID(), row->ActiveQuest().progressOnStart);
    }
    return signature;
}

void QuestsPopup::AnnounceNewlyDone(const std::vector<bool>& done) {
    const std::string list = ListSignature();
    std::vector<int> newlyDone;
    // A list that differs from the last one shown is only remembered, since the old flags say
    // nothing about its rows. The size check keeps shownDone[row] in range.
    if (list == shownList && shownDone.size() == done.size()) {
        for (int row = 0; row < std::ssize(done); ++row) {
            if (done[row] && !shownDone[row]) {
                newlyDone.push_back(row);
            }
        }
    }
    // A task counted by an earlier count-up that this one cuts short stays counted, and is not named again.
    shownList = list;
    // CountUp reads shownDone for its totals, so the flags are stored before it starts.
    shownDone = done;
    if (!newlyDone.empty() && Owner().IsActiveInHierarchy()) {
        countingUp = StartRoutine(CountUp(std::move(newlyDone), title->Text()));
    }
}

// Takes its arguments by value because the routine outlives the call that starts it. With all five
// tasks done, two of them newly, it shows 3/5, waits a second, shows 4/5 and 5/5 for 1.4 seconds
// each and then restores the title, about 3.8 seconds in all.
Routine QuestsPopup::CountUp(std::vector<int> newlyDone, std::string finalTitle) {
    const std::string finalCount = fmt::format("{}/{}", std::ranges::count(shownDone, true), questContainers.Count());
    auto counted = std::ranges::count(shownDone, true) - std::ssize(newlyDone);
    displayCounter->SetText(fmt::format("{}/{}", counted, questContainers.Count()));
    // A task named as done has no progress of its own to show; that of the next one comes back with its name.
    const bool progressShown = titleProgress->Owner().IsActive();
    titleProgress->Owner().SetActive(false);
    co_await RealSeconds(secondsBeforeCounting);
    for (const int row : newlyDone) {
        ++counted;
        displayCounter->SetText(fmt::format("{}/{}", counted, questContainers.Count()));
        title->SetText(Localization::GetFormat("Quest_Done", questContainers[row]->Description()));
        ToolAudioManager::PlayEffect("SFX_StarShine");
        co_await RealSeconds(secondsPerTickedTask);
    }
    displayCounter->SetText(finalCount);
    title->SetText(finalTitle);
    titleProgress->Owner().SetActive(progressShown);
}

void QuestsPopup::ShowHint(const QuestContainer& row) const {
    if (!hintText) {
        return;
    }
    // A task without a hint hides the whole parent, not just the label.
    hintText->Owner().Parent()->SetActive(!row.Hint().empty());
    hintText->SetText(row.Hint());
}

void QuestsPopup::OnClickClaim() {
    const Ref<ZDQuestManager> quests = ZDGameManager::Quest();
    int coins = 0;
    for (const Ref<QuestContainer>& row : questContainers) {
        if (!row->ActiveQuest().isRedeemed) {
            coins += row->Reward();
            // Passing false keeps the redeemed task in the saved list, so its row is still there
            // when Setup builds the list again during the wait.
            quests->FinishActiveQuest(row->ActiveQuest().questId, false);
            row->MarkRedeemed();
        }
    }
    // The wait runs from the claim, and its end must be set before ShowDelivered starts the
    // countdown to it. Clearing the active flag makes ZDQuestManager::Advance ignore events until
    // Init starts a new list.
    quests->SetNextQuestReload();
    quests->SetIsThereTasksActive(false);
    moreTasksTimer->SetText("");
    ShowDelivered(true);
    ZDAnalytics::Send("Claimed Tasks Reward");
    GiveReward(coins);
}

void QuestsPopup::GiveReward(int coins) const {
    // A saved index outside 0 to 3 is treated as 0. The next index is stored before paying and
    // wraps after 3: (3 + 1) % 4 = 0.
    const int step = IndexReward() >= 0 && IndexReward() < rewardsInCycle ? IndexReward() : 0;
    SetIndexReward((step + 1) % rewardsInCycle);
    // On these two steps the unlockable replaces the coins, whatever their sum.
    if (step == outfitStep || step == furnitureStep) {
        ZDGameManager::Unlocks()->Miscellaneous()->GiveRandomUnlockable(step == outfitStep ? BfdType::Outfit
                                                                                           : BfdType::Furniture);
        return;
    }
    // The particle count is an integer division: 90 coins give 4, and fewer than 20 give 0.
    ZDGameManager::MainHud()->Currency()->AddCurrency(CurrencyType::Coins, coins, coins / coinsPerParticle,
                                                      ParticleController::transformWorldToCanvas(claim->Owner()), true,
                                                      "UI");
}

void QuestsPopup::ShowDelivered(bool justClaimed) {
    title->SetText(Localization::Get("QuestPopup_Delivered"));
    claim->Owner().SetActive(false);
    ShowTimer(true);
    if (!justClaimed) {
        // CountDown waits a second before it first writes, so the time is shown here at once.
        ShowWait(ZDGameManager::Quest()->NextQuestsReload() - Clock::Current().Now());
    }
    // Setup can come here repeatedly during one wait; stopping the old routine keeps a single
    // countdown running.
    countdown.Stop();
    countdown = StartRoutine(CountDown(justClaimed ? secondsOfThanks : 0));
}

void QuestsPopup::ShowWait(TimeSpan left) const {
    // A reload time already past is shown as zero, not as a negative time. 29 minutes and 5
    // seconds read 00:29:05 on the timer and 29:05 in the title.
    left = std::max(left, TimeSpan());
    moreTasksTimer->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    const std::string shortly = left.Hours() > 0
                                    ? fmt::format("{}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds())
                                    : fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    title->SetText(fmt::format("{} {}", Localization::Get("QuestPopup_MoreTasks"), shortly));
}

void QuestsPopup::ShowTimer(bool shown) const {
    moreTasksTimer->Owner().Parent()->SetActive(shown);
}

Routine QuestsPopup::CountDown(int thanksSeconds) {
    for (int step = 1;; ++step) {
        co_await RealSeconds(1);
        // Taken anew from the clock at each step, so that late wake-ups do not add up.
        const TimeSpan left = ZDGameManager::Quest()->NextQuestsReload() - Clock::Current().Now();
        if (left.Minutes() <= 0 && left.Seconds() <= 0) {
            break;
        }
        // With 4 seconds of thanks, steps 1 to 3 update only the timer and step 4 is the first to
        // replace the title.
        if (step >= thanksSeconds) {
            ShowWait(left);
        } else {
            moreTasksTimer->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
        }
    }
    moreTasksTimer->SetText("");
    RestartPopup();
}

void QuestsPopup::RestartPopup() {
    ShowTimer(false);
    claim->Owner().SetActive(true);
    claim->SetInteractable(false);
    // Init starts a new list only once the reload time has passed. If this comes a moment early,
    // Setup finds the old list still redeemed and counts down again.
    ZDGameManager::Quest()->Init();
    Setup();
}

} // namespace Zandoro
