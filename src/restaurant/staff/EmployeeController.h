#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

#include "framework/save/PersistentVariable.h"
#include "restaurant/customers/SpecialCharacterController.h"
#include "restaurant/staff/EmployeesType.h"
#include <functional>

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

class EmployeeEffects;
class EmployeeSkinController;
class EmployeeTimer;
class UnlocksManager;

/// One of the floor staff: hired by a first dialogue, and a closer friend with every story told. Once hired it works a
/// run of uses, then rests until a deadline on the game clock, so that a rest goes on while the game is closed. A story
/// that is offered waits for the end of a run, and is told at the staff table.
class EmployeeController : public SpecialCharacterController {
public:
    static void Describe(Engine::Type<EmployeeController>& type);

    EmployeesType EmployeeType() const { return employeeType; }
    const std::string& Employee() const { return employee; }
    /// 0 until hired.
    int FriendshipLevel() const { return friendshipLevel.Value(); }
    void SetFriendshipLevel(int value) const { friendshipLevel.SetValue(value); }
    bool HasPendingStory() const { return hasPendingStory.Value(); }
    void SetHasPendingStory(bool value) const { hasPendingStory.SetValue(value); }
    Engine::DateTime CooldownResetDate() const { return cooldownResetDate.Value(); }
    void SetCooldownResetDate(Engine::DateTime value) const { cooldownResetDate.SetValue(value); }
    bool EffectIsActive() const { return effectIsActive; }

    bool HasStoryAvailable() const { return FriendshipLevel() < currentTotalStories; }
    /// Offers the next story; somebody who is not hired yet walks in to be introduced.
    void SetCharacterStory();
    /// The end of the introduction: hired, and straight to work.
    void SetAfterIntro();
    void SetAfterStory();
    /// Gives an outfit and puts it on.
    void SetSkin(int outfitId) const;
    /// Counts one use of the effect, and ends the run after the last.
    void SetAfterSingleEffectUse();
    /// Ends a run of uses: to the table if a story waits there, else to rest.
    virtual void SendEmployeeToSideRoom();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void Validate(Engine::Problems& problems) const override;

protected:
    void OnCreated() override;
    void OnStarted() override;

    /// The role's work while it is on; ends at its first look after `effectIsActive` was cleared.
    virtual Engine::Routine SetCustomEmployeeEffect();

    /// The usual run: a frame at a time while the role is blocked, else one use and then the pause.
    Engine::Routine WorkWhileActive(std::function<bool()> blocked, std::function<void()> use, float pause);
    /// Copies the role's tuning.
    void SetRole(int maxUses, float restSeconds);

    /// Stops the work and starts the rest's clock, wherever the employee is.
    void EndRun();
    bool StoryWaitsAtTable() const;

    /// Whether the rest is over.
    bool CooldownHasPassed() const;
    void SetCooldownResetTime() const;
    void SetCooldownVisual();
    /// Watches the clock through the rest.
    void StartRest();
    /// Walks out of sight, and comes back at the end point.
    void WalkTo(Engine::Vec2 endPos, Engine::Callback<> onArrived = {});
    const Engine::Ref<EmployeeEffects>& Effects() const { return employeeEffects; }

    float cooldownTime = 0;
    int effectMaxUses = 0;
    Engine::Vec2 restPos;

private:
    void SetEmployeeAtStart();
    void SetEffectOnStart();
    void JoinTheStaff();
    void SetAtTableBehaviour();
    void SetEffect();
    void RefreshStoryFlag() const;
    void CheckQuest() const;
    void UnlockOnInventory() const;
    Engine::Routine MoveEmployeeFromRoom(Engine::Vec2 endPos, Engine::Callback<> onArrived);
    Engine::Routine SetCooldownTimer();

    EmployeesType employeeType = EmployeesType::None;
    /// The introduction counts as one.
    int currentTotalStories = 0;
    PersistentVariable<int> friendshipLevel;
    PersistentVariable<bool> hasPendingStory;
    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
    std::string employee;
    Engine::Ref<EmployeeTimer> cooldownTimer;
    /// Its place among the rest and sit points of the room.
    int employeeIdx = 0;
    PersistentVariable<Engine::DateTime> cooldownResetDate;
    int effectCurrentUses = 0;
    bool effectIsActive = false;
    Engine::Vec2 activePos;
    Engine::Vec2 sitPos;
    Engine::Ref<UnlocksManager> unlocksManager;
    Engine::Ref<EmployeeSkinController> skinController;
    Engine::Ref<EmployeeEffects> employeeEffects;

    Engine::RoutineHandle effect;
    Engine::RoutineHandle restWatch;
    Engine::RoutineHandle walk;
};

} // namespace Zandoro
