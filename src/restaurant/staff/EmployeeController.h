#pragma once

#include "framework/save/PersistentVariable.h"
#include "restaurant/customers/SpecialCharacterController.h"
#include "restaurant/staff/EmployeesType.h"

namespace Zandoro {

/// One of the floor staff: hired by a first dialogue, and a closer friend with every story told.
class EmployeeController : public SpecialCharacterController {
public:
    static void Describe(Engine::Type<EmployeeController>& type);

    EmployeesType EmployeeType() const { return employeeType; }
    /// 0 until hired.
    int FriendshipLevel() const { return friendshipLevel.Value(); }
    bool HasStoryAvailable() const { return FriendshipLevel() < currentTotalStories; }
    /// Offers the next story; somebody who is not hired yet walks in to be introduced.
    void SetCharacterStory();

private:
    EmployeesType employeeType = EmployeesType::None;
    /// The introduction counts as one.
    int currentTotalStories = 0;
    PersistentVariable<int> friendshipLevel;
    PersistentVariable<bool> hasPendingStory;
};

} // namespace Zandoro
