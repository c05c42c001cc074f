#pragma once

#include "restaurant/staff/EmployeeController.h"

namespace Zandoro {

class CustomerQueueManager;
class Promote;

/// Oriel calls customers in, as the promote bar does, while the line has room and the wave's calls are not used up.
/// A call counts as a use even when nobody came of it.
class ManagerEmployeeController final : public EmployeeController {
public:
    static void Describe(Engine::Type<ManagerEmployeeController>& type);

private:
    void OnCreated() override;
    void OnStarted() override;
    Engine::Routine SetCustomEmployeeEffect() override;

    bool CanCallCustomer() const;

    Engine::Ref<CustomerQueueManager> queueManager;
    Engine::Ref<Promote> promote;
};

} // namespace Zandoro
