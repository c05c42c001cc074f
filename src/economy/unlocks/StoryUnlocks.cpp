/*
 * Counts story waves and starts character stories for the employees held in two lists. The count
 * goes up when anyone in the full list has a story, but only someone in the unlocked list can be
 * picked to tell one, and only while the table's saved JSON reads as state 0. References can go
 * empty, so both filters drop those before they look at an employee.
 */
#include "economy/unlocks/StoryUnlocks.h"

#include "economy/decoration/BrokenItem.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/staff/EmployeeController.h"

namespace Zandoro {

using namespace Engine;

namespace {

// Works on a copy, so the erasing leaves the component's own list whole.
StoryUnlocks::Employees WithStory(StoryUnlocks::Employees employees) {
    std::erase_if(employees, [](const auto& employee) { return !employee || !employee->HasStoryAvailable(); });
    return employees;
}

} // namespace

void StoryUnlocks::Describe(Type<StoryUnlocks>& type) {
    type.Field("brokenEmployeesTableVar", &StoryUnlocks::brokenEmployeesTableVar);
}

void StoryUnlocks::UnlockRandomCharacterStory() const {
    if (!AnyCharacterHasStory()) {
        return;
    }
    const Ref<ZDGameManager> game = ZDGameManager::Instance();
    // Raised before a teller is sought, so the wave counts even when nobody hired has a story or
    // the table is still locked.
    game->SetStoryWavesPassed(game->StoryWavesPassed() + 1);
    const Employees tellers = WithStory(unlockedEmployees);
    if (!tellers.empty() && IsEmployeesTableUnlocked()) {
        Random::Pick(tellers)->SetCharacterStory();
    }
}

bool StoryUnlocks::AnyCharacterHasStory() const {
    return !WithStory(totalEmployees).empty();
}

bool StoryUnlocks::IsEmployeesTableUnlocked() const {
    const std::optional<BrokenItem> table = Json::FromJson<BrokenItem>(brokenEmployeesTableVar.Value());
    // Saved text that yields no item counts as locked, as does any state but 0.
    return table && table->state == 0;
}

StoryUnlocks::Employees StoryUnlocks::OfKind(EmployeesType kind) const {
    Employees found = totalEmployees;
    std::erase_if(found, [kind](const auto& employee) { return !employee || employee->EmployeeType() != kind; });
    return found;
}

bool StoryUnlocks::IsHired(EmployeesType kind) const {
    return std::ranges::any_of(OfKind(kind), [](const auto& employee) { return employee->FriendshipLevel() > 0; });
}

void StoryUnlocks::SetFirstCharacterStory(EmployeesType kind) const {
    Log::Info("{} - UnlockCharacterStory, employeeType: {}", Owner().Name(), EnumName(kind));
    for (const Ref<EmployeeController>& employee : OfKind(kind)) {
        Log::Info("{} - Employee Found", Owner().Name());
        employee->SetCharacterStory();
    }
}

} // namespace Zandoro
