#pragma once

#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"
#include "restaurant/staff/EmployeesType.h"

namespace Zandoro {

class EmployeeController;

/// Offers a hired employee's next story at the end of a wave, once the staff have a table to tell it at.
class StoryUnlocks final : public Engine::Component {
public:
    using Employees = Engine::List<Engine::Ref<EmployeeController>>;

    static void Describe(Engine::Type<StoryUnlocks>& type);

    void UnlockRandomCharacterStory() const;
    /// Whether hired or not.
    bool AnyCharacterHasStory() const;
    bool IsEmployeesTableUnlocked() const;
    bool IsHired(EmployeesType kind) const;
    /// Has the employees of that kind walk in to be introduced.
    void SetFirstCharacterStory(EmployeesType kind) const;

    // Employees add themselves: all to the first, the hired to the second. Those of an unloaded restaurant test empty.
    Employees totalEmployees;
    Employees unlockedEmployees;

private:
    Employees OfKind(EmployeesType kind) const;

    PersistentVariable<std::string> brokenEmployeesTableVar;
};

} // namespace Zandoro
