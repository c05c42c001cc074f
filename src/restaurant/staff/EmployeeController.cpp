/*
 * Drives an employee through work, rest and story. SetEffect starts the role's routine, and
 * SetAfterSingleEffectUse counts its uses; the last one ends the run, sets the date when the rest
 * is over and walks the employee away. A pending story then seats them at the table if it is
 * unlocked; otherwise a watch on the clock leads back to SetEffect. Derived roles supply their
 * limits through SetRole and their work through SetCustomEmployeeEffect. Effect, rest and walk
 * each have a handle that is stopped before a new one starts.
 */
#include "restaurant/staff/EmployeeController.h"

#include "dialogue/OrvikFlowchart.h"
#include "economy/tasks/Quest.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/trading/NStoreObject.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"
#include "framework/save/SaveManager.h"
#include "restaurant/CharacterAnimations.h"
#include "restaurant/EmployeeTimer.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/staff/EmployeeSkinController.h"
#include "services/analytics/ZDAnalytics.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

// A newcomer's walk-in ends this far below the head of the line: close enough to be seen among the guests, and clear
// of the decoration button in the room's bottom-left corner.
constexpr float introOffset = -1.0F;
constexpr float secondsOutOfSight = 1;
constexpr float secondsToSettle = 0.5F;
constexpr float secondsBetweenLooks = 1;
constexpr std::string_view storyFlag = "hasStoryAvailable";
constexpr std::string_view ownProduct = "main";

} // namespace

void EmployeeController::Describe(Type<EmployeeController>& type) {
    type.Base<SpecialCharacterController>()
        .Field("employeeType", &EmployeeController::employeeType)
        .Field("currentTotalStories", &EmployeeController::currentTotalStories)
        .Field("friendshipLevel", &EmployeeController::friendshipLevel)
        .Field("hasPendingStory", &EmployeeController::hasPendingStory)
        .Field("store", &EmployeeController::store)
        .State("employee", &EmployeeController::employee)
        .Field("cooldownTimer", &EmployeeController::cooldownTimer)
        .Field("employeeIdx", &EmployeeController::employeeIdx)
        .Field("cooldownResetDate", &EmployeeController::cooldownResetDate)
        .State("effectCurrentUses", &EmployeeController::effectCurrentUses)
        .State("effectMaxUses", &EmployeeController::effectMaxUses)
        .State("cooldownTime", &EmployeeController::cooldownTime)
        .State("effectIsActive", &EmployeeController::effectIsActive)
        .State("activePos", &EmployeeController::activePos)
        .State("restPos", &EmployeeController::restPos)
        .State("sitPos", &EmployeeController::sitPos)
        .Method("SetAfterIntro", &EmployeeController::SetAfterIntro)
        .Method("SetAfterStory", &EmployeeController::SetAfterStory)
        .Method("SetCharacterStory", &EmployeeController::SetCharacterStory);
}

void EmployeeController::OnCreated() {
    SpecialCharacterController::OnCreated();
    unlocksManager = ZDGameManager::Unlocks();
    employeeEffects = ZDGameManager::IdleManager()->EmployeeEffects();
    skinController = Owner().Get<EmployeeSkinController>();
    // The name of the enum value doubles as the key by which the employee's products are found and
    // their analytics sent, so renaming the value changes both.
    employee = EnumName(employeeType);
    // Hired or not, the employee goes on this list; unlockedEmployees is filled by JoinTheStaff.
    unlocksManager->Stories()->totalEmployees.push_back(this);
}

void EmployeeController::OnStarted() {
    SpecialCharacterController::OnStarted();
    // Must come before SetEffectOnStart, which relies on the rest and sit positions and on a hired
    // employee already standing at activePos.
    SetEmployeeAtStart();
    SetEffectOnStart();
}

void EmployeeController::SetEmployeeAtStart() {
    animations->PlayAnimationAtRandomFrame("Employee_Idle", 0);
    // One index serves both lists, so it has to be within the rest points and the sit points
    // alike.
    restPos = restaurantManager->EmployeesRestPoints()[employeeIdx]->Position();
    sitPos = restaurantManager->EmployeesSitPoints()[employeeIdx]->Position();
    RefreshStoryFlag();
    if (FriendshipLevel() > 0) {
        JoinTheStaff();
    }
}

// Meant to run once per employee, since push_back does not look for duplicates: at the start for
// those already hired, after the intro for a newcomer.
void EmployeeController::JoinTheStaff() {
    unlocksManager->Stories()->unlockedEmployees.push_back(this);
    unlocksManager->Miscellaneous()->AddEmployeeItemsToList(employee);
    activePos = restaurantManager->SetEmployeeAtRndPos(Owner());
}

void EmployeeController::SetEffectOnStart() {
    if (FriendshipLevel() <= 0) {
        return;
    }
    // The story goes first: even when the rest is over, the employee sits down instead of working.
    // The working branch sets no position because JoinTheStaff has just placed them.
    if (StoryWaitsAtTable()) {
        Owner().SetPosition(sitPos);
        SetAtTableBehaviour();
    } else if (CooldownHasPassed()) {
        SetEffect();
    } else {
        SetInteractionState(true);
        Owner().SetPosition(restPos);
        SetCooldownVisual();
        StartRest();
    }
}

bool EmployeeController::StoryWaitsAtTable() const {
    // Without the table the story stays pending, and the employee goes on working and resting as
    // usual.
    return HasPendingStory() && unlocksManager->Stories()->IsEmployeesTableUnlocked();
}

void EmployeeController::RefreshStoryFlag() const {
    // The flowchart is optional, unlike the alert, dots, dial and store that Validate asks for.
    if (flowchart) {
        flowchart->SetBooleanVariable(std::string(storyFlag), HasPendingStory());
    }
}

void EmployeeController::SetAtTableBehaviour() {
    RefreshStoryFlag();
    SetInteractionState(true);
    anim->SetTrigger("Sit");
    alert->SetActive(true);
    alertDots->SetActive(true);
}

void EmployeeController::SetEffect() {
    alert->SetActive(false);
    cooldownTimer->Owner().SetActive(false);
    // Has to be set before the routine starts, because WorkWhileActive tests it on entry and would
    // end at once.
    effectIsActive = true;
    SetInteractionState(false);
    effect.Stop();
    effect = StartRoutine(SetCustomEmployeeEffect());
}

Routine EmployeeController::SetCustomEmployeeEffect() {
    // The default does no work and counts no uses; a role overrides it.
    co_return;
}

// The callables are taken by value because the routine lives on after its caller has returned and
// must hold its own copies.
Routine EmployeeController::WorkWhileActive(std::function<bool()> blocked, std::function<void()> use, float pause) {
    while (effectIsActive) {
        co_await NextFrame();
        // The run may have ended during the frame just waited, so the flag is tested again before
        // a use. When blocked, it looks again next frame without the pause.
        if (!effectIsActive || blocked()) {
            continue;
        }
        use();
        co_await Seconds(pause);
    }
}

void EmployeeController::SetRole(int maxUses, float restSeconds) {
    effectMaxUses = maxUses;
    cooldownTime = restSeconds;
}

void EmployeeController::SetAfterSingleEffectUse() {
    anim->SetTrigger("Action");
    // With a limit of 3, the first two uses make the count 1 and 2 and the work goes on; the third
    // reaches 3 and sends the employee off.
    if (++effectCurrentUses >= effectMaxUses) {
        SendEmployeeToSideRoom();
    }
}

void EmployeeController::EndRun() {
    effectIsActive = false;
    SetInteractionState(true);
    effectCurrentUses = 0;
    // The rest counts from here, before the walk, so time spent walking or sitting with a story is
    // part of it.
    SetCooldownResetTime();
}

void EmployeeController::SendEmployeeToSideRoom() {
    EndRun();
    if (StoryWaitsAtTable()) {
        WalkTo(sitPos, {this, [this] { SetAtTableBehaviour(); }});
    } else {
        WalkTo(restPos, {this, [this] {
                             SetCooldownVisual();
                             StartRest();
                         }});
    }
}

bool EmployeeController::CooldownHasPassed() const {
    return CooldownResetDate() <= NTimeManager::CurrentTime();
}

void EmployeeController::SetCooldownResetTime() const {
    SetCooldownResetDate(NTimeManager::CurrentTime() + TimeSpan::FromSeconds(cooldownTime));
}

void EmployeeController::SetCooldownVisual() {
    // Story and rest share one alert: dots stand for a waiting story, the dial for a rest.
    alert->SetActive(true);
    cooldownTimer->Owner().SetActive(true);
    alertDots->SetActive(false);
    cooldownTimer->SetTimer(CooldownResetDate());
}

void EmployeeController::StartRest() {
    restWatch.Stop();
    restWatch = StartRoutine(SetCooldownTimer());
}

Routine EmployeeController::SetCooldownTimer() {
    // The date is tested before the first wait, so a rest already over ends at once; otherwise the
    // return can come up to about a second late.
    while (!CooldownHasPassed()) {
        co_await Seconds(secondsBetweenLooks);
    }
    // This only starts the walk, so the effect begins while the employee is still on the way.
    WalkTo(activePos);
    SetEffect();
    cooldownTimer->SetTimerToRestart();
}

void EmployeeController::WalkTo(Vec2 endPos, Callback<> onArrived) {
    // Stopping an earlier walk also drops its onArrived, so a seat or rest planned for the old
    // destination does not follow.
    walk.Stop();
    walk = StartRoutine(MoveEmployeeFromRoom(endPos, std::move(onArrived)));
}

Routine EmployeeController::MoveEmployeeFromRoom(Vec2 endPos, Callback<> onArrived) {
    anim->SetTrigger("Exit");
    // The employee does not glide across the room: they leave, are moved after 1 second, and
    // settle for 0.5, so onArrived comes about 1.5 seconds after the start.
    co_await Seconds(secondsOutOfSight);
    anim->SetTrigger("Enter");
    Owner().SetPosition(endPos);
    Owner().SetDepth(0);
    co_await Seconds(secondsToSettle);
    anim->SetTrigger("Idle");
    if (onArrived) {
        onArrived();
    }
}

void EmployeeController::SetCharacterStory() {
    Log::Info("{} - SetCharacterStory", Owner().Name());
    if (FriendshipLevel() != 0) {
        // Nothing is played yet. The story is noticed when the present run ends or at the next
        // start, and the employee then goes to the table.
        SetHasPendingStory(true);
        return;
    }
    if (flowchart) {
        // Set directly, because a newcomer's story is not stored as pending and RefreshStoryFlag
        // would write that stored value instead.
        flowchart->SetBooleanVariable(std::string(storyFlag), true);
    }
    SetInteractionState(false);
    SetIntro("Employee_Walk", "Employee_Idle", introOffset);
}

void EmployeeController::OnPointerClick(const PointerEvent& event) {
    if (restaurantManager->IsAnyRestaurantFlowchartActive()) {
        return;
    }
    // A tap that a line on screen swallowed starts nothing, so it must not end the wait for the story either.
    if (!TapCharacter(event)) {
        return;
    }
    CheckQuest();
    // A hired employee with no story ends here, with the quest and the interaction counted. A
    // newcomer, whose level is still 0, goes on as a story.
    if (FriendshipLevel() > 0 && !HasPendingStory()) {
        ZDAnalytics::Send("Employee_Interaction", {{"Employee_Name", employee}});
        return;
    }
    alert->SetActive(false);
    alertDots->SetActive(false);
    SetInteractionState(false);
    const Ref<ZDGameManager> game = ZDGameManager::Instance();
    ZDAnalytics::Send("Employee_Story", {{"Employee_Name", employee},
                                         {"Employee_Level", FriendshipLevel()},
                                         {"Day_Unlocked", game->DaysPlayed()},
                                         {"Waves_Passed", game->StoryWavesPassed()}});
}

void EmployeeController::CheckQuest() const {
    const Ref<ZDQuestManager> quests = ZDGameManager::Quest();
    const bool finished = ZDTutorialManager::isTutorialFinished();
    const bool active = quests->IsThereTasksActive();
    const bool done = quests->IsActiveQuestComplete(Quest::TalkWithEmployee);
    Log::Info("{} - CheckQuest, tutorial finished: {}, tasks active: {}, talk done: {}", Owner().Name(), finished,
              active, done);
    // Progress is added only until the talk is done, so further taps do not count past it.
    if (finished && active && !done) {
        quests->UpdateQuestProgress(Quest::TalkWithEmployee, 1);
    }
}

void EmployeeController::SetAfterIntro() {
    UnlockOnInventory();
    JoinTheStaff();
    // Going from 0 to 1 is what makes SetEmployeeAtStart treat the employee as staff from the next
    // start on.
    SetFriendshipLevel(FriendshipLevel() + 1);
    SetEffect();
}

void EmployeeController::UnlockOnInventory() const {
    for (const Ref<ProductObject>& product : store->GetAllProducts()) {
        const std::string name = product->name();
        // The employee's name may stand anywhere in the product's name but must match in case,
        // while the description key is compared in lower case.
        if (name.find(employee) == std::string::npos || Text::ToLower(product->descriptionKey) != ownProduct) {
            continue;
        }
        const std::string kind = EnumName(product->inventory);
        // The key joins kind, id and name: a product with inventoryId 4 is saved as kind_4_name.
        const std::string variableName = fmt::format("{}_{}_{}", kind, product->inventoryId, name);
        Log::Info("variableName: {}", variableName);
        SaveManager::SetPersistentVariable(kind, variableName, 1);
    }
}

void EmployeeController::SetAfterStory() {
    SetFriendshipLevel(FriendshipLevel() + 1);
    // Has to come before RefreshStoryFlag, which copies this value to the flowchart and would
    // otherwise leave the told story marked as available.
    SetHasPendingStory(false);
    RefreshStoryFlag();
    // The date was set when the last run ended, so a long stay at the table can use up the whole
    // rest and the employee goes straight back to work.
    if (CooldownHasPassed()) {
        WalkTo(activePos, {this, [this] { anim->SetTrigger("Idle"); }});
        SetEffect();
    } else {
        // The dial and the watch wait for the arrival, so they do not appear while the employee is
        // still leaving the table.
        WalkTo(restPos, {this, [this] {
                             anim->SetTrigger("Idle");
                             SetCooldownVisual();
                             StartRest();
                         }});
    }
}

void EmployeeController::SetSkin(int outfitId) const {
    skinController->GiveOutfit(outfitId);
}

void EmployeeController::Validate(Problems& problems) const {
    if (employeeType == EmployeesType::None || employeeType == EmployeesType::Chef) {
        problems.Add(Origin(), "an employee needs a kind of its own, other than the chef's");
    }
    // These are used elsewhere without a null check, so a gap has to be reported here.
    if (!store || !cooldownTimer || !alert || !alertDots) {
        problems.Add(Origin(), "an employee needs its store, its dial, its alert and its alert dots");
    }
}

} // namespace Zandoro
