/*
 * Flowchart commands that act on a character found through its activity id. The lookup runs from
 * the current scene to the activity's controller, then to the object that carries it, and last to
 * the component that the command needs. The two helpers log a failed step and return an empty
 * result, so the commands only test what they get and then call Continue.
 */
#include "dialogue/commands/CharacterCommands.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "restaurant/session/AdCustomerController.h"
#include "restaurant/staff/EmployeeController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view noActivity = "The Activity ID does not exist";
constexpr std::string_view noEmployee = "This activity doesn't have a EmployeeController component";

/// The object of the activity's controller; null after saying that there is none.
Object* FindCharacter(int activityId) {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    // Having no current scene counts as a missing activity, so both cases end in the same message.
    const Ref<NActivityController> activity =
        scene ? scene->GetGeneratedActivityControllerById(activityId) : Ref<NActivityController>();
    if (!activity) {
        Log::Error("{}", noActivity);
        return nullptr;
    }
    // A plain pointer that keeps nothing alive; the callers here use it at once and do not store
    // it.
    return &activity->Owner();
}

/// The employee of the activity; empty after saying why there is none.
Ref<EmployeeController> FindEmployee(int activityId) {
    Object* character = FindCharacter(activityId);
    // FindCharacter has already logged the reason, so no second message is written.
    if (!character) {
        return {};
    }
    const Ref<EmployeeController> employee = character->Get<EmployeeController>();
    if (!employee) {
        Log::Error("{}", noEmployee);
    }
    return employee;
}

} // namespace

void SetEmployeeAfterDialog::Describe(Type<SetEmployeeAfterDialog>& type) {
    type.Base<Flow::Command>().Field("employeeActivityID", &SetEmployeeAfterDialog::employeeActivityID);
}

void SetEmployeeAfterDialog::OnEnter() {
    if (const Ref<EmployeeController> employee = FindEmployee(employeeActivityID)) {
        // A level of 0 or below means that the introduction has just been told, while 1 and above
        // means a story. Level 0 leads to SetAfterIntro, level 3 to SetAfterStory.
        if (employee->FriendshipLevel() <= 0) {
            employee->SetAfterIntro();
        } else {
            employee->SetAfterStory();
        }
    }
    // Stands outside the test, so the block also goes on when no employee was found; otherwise the
    // dialogue would stay at this command.
    Continue();
}

void SetEmployeeSkin::Describe(Type<SetEmployeeSkin>& type) {
    type.Base<Flow::Command>()
        .Field("employeeActivityID", &SetEmployeeSkin::employeeActivityID)
        .Field("skinIdx", &SetEmployeeSkin::skinIdx);
}

void SetEmployeeSkin::OnEnter() {
    if (const Ref<EmployeeController> employee = FindEmployee(employeeActivityID)) {
        employee->SetSkin(skinIdx);
    }
    Continue();
}

void SpecialCharacterLeave::Describe(Type<SpecialCharacterLeave>& type) {
    type.Base<Flow::Command>().Field("activityID", &SpecialCharacterLeave::activityID);
}

void SpecialCharacterLeave::OnEnter() {
    // The visitor component is looked for on the same object that carries the activity's
    // controller.
    if (Object* character = FindCharacter(activityID)) {
        if (const Ref<AdCustomerController> visitor = character->Get<AdCustomerController>()) {
            visitor->Leave();
        } else {
            Log::Error("{}", noActivity);
        }
    }
    Continue();
}

} // namespace Zandoro
