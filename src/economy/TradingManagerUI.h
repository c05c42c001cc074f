#pragma once

#include "economy/decoration/FurnitureType.h"
#include "engine/scene/Component.h"
#include "restaurant/staff/EmployeesType.h"

namespace Zandoro {

/// Carries word from the decoration and outfit screens to the things in the restaurant that they change.
class TradingManagerUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<TradingManagerUI>& type);

    /// Tells the slots and fittings of a kind what to show.
    static Engine::Event<FurnitureType, ToggleableObject>& ToggleActivities();
    /// Tells an employee to put on the saved outfit.
    static Engine::Event<EmployeesType>& SkinCharacter();
    /// Tells the decoration menu that the curtain has closed.
    static Engine::Event<>& ChangeToEditorView();

    void CallToggleActivitiesEvent(FurnitureType furniture, ToggleableObject toggled) const;
    void CallChangeSkinForCharacter(EmployeesType employee) const;
    void CallChangeToEditorViewEvent() const;
};

} // namespace Zandoro
