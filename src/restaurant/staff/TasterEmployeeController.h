#pragma once

#include "restaurant/staff/EmployeeController.h"

namespace Zandoro {

/// Vuvozo eats the scraps off the floor, "for research", and now and then finds a coin among them. Until the staff
/// room opens there is nowhere to go, so the taster rests where it stands.
class TasterEmployeeController final : public EmployeeController {
public:
    static void Describe(Engine::Type<TasterEmployeeController>& type);

    bool EmployeeRoomUnlocked() const { return employeeRoomUnlocked.Value(); }
    void CleanScrapsSpot();
    void SendEmployeeToSideRoom() override;

private:
    static constexpr int mostFlyingCoins = 10;

    void OnStarted() override;
    Engine::Routine SetCustomEmployeeEffect() override;

    PersistentVariable<bool> employeeRoomUnlocked;
};

} // namespace Zandoro
