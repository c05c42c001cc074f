#pragma once

#include "restaurant/staff/EmployeeController.h"

namespace Zandoro {

/// Nettle finishes an order that is cooking, so that its customer eats at once.
class AssistantEmployeeController final : public EmployeeController {
public:
    static void Describe(Engine::Type<AssistantEmployeeController>& type);

    void FinishCustomerOrder();

private:
    void OnStarted() override;
    Engine::Routine SetCustomEmployeeEffect() override;
};

} // namespace Zandoro
