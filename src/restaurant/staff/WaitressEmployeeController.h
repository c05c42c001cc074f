#pragma once

#include "restaurant/staff/EmployeeController.h"

namespace Zandoro {

/// Pim takes the orders of seated customers while the chef is busy, and is not held to the limit of orders in progress
/// that holds the player.
class WaitressEmployeeController final : public EmployeeController {
public:
    static void Describe(Engine::Type<WaitressEmployeeController>& type);

    void TakeOrderFromCustomer();

private:
    void OnStarted() override;
    Engine::Routine SetCustomEmployeeEffect() override;
};

} // namespace Zandoro
