#include "restaurant/staff/EmployeeController.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float introOffset = -2.5F;

} // namespace

void EmployeeController::Describe(Type<EmployeeController>& type) {
    type.Base<SpecialCharacterController>()
        .Field("employeeType", &EmployeeController::employeeType)
        .Field("currentTotalStories", &EmployeeController::currentTotalStories)
        .Field("friendshipLevel", &EmployeeController::friendshipLevel)
        .Field("hasPendingStory", &EmployeeController::hasPendingStory);
}

void EmployeeController::SetCharacterStory() {
    Log::Info("{} - SetCharacterStory", Owner().Name());
    if (FriendshipLevel() != 0) {
        hasPendingStory.SetValue(true);
    } else {
        SetIntro("Employee_Walk", "Employee_Idle", introOffset);
    }
}

} // namespace Zandoro
