/*
 * Lets the hired waitress take orders by herself, one at a time. OnStarted sets her number of uses
 * and her cooldown from the shared effect settings, and the effect routine calls
 * TakeOrderFromCustomer between waits, as long as nothing blocks it.
 */
#include "restaurant/staff/WaitressEmployeeController.h"

#include "engine/core/Random.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/IdleCustomerBehaviour.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/staff/EmployeeEffects.h"

namespace Zandoro {

using namespace Engine;

void WaitressEmployeeController::Describe(Type<WaitressEmployeeController>& type) {
    type.Base<EmployeeController>();
}

void WaitressEmployeeController::OnStarted() {
    EmployeeController::OnStarted();
    SetRole(Effects()->Waitress().maxUses, Effects()->Waitress().cooldownTime);
}

Routine WaitressEmployeeController::SetCustomEmployeeEffect() {
    // Checked anew through the managers on each call, since the chef, the cooking station and the
    // queue change while she works.
    const auto blocked = [] {
        const Ref<IdleManager> idle = ZDGameManager::IdleManager();
        return idle->ChefCooldownPassed() || ZDGameManager::IsCookingStationOn() || idle->customersReadyToOrder.empty();
    };
    return WorkWhileActive(blocked, [this] { TakeOrderFromCustomer(); }, Effects()->Waitress().waitBetweenUses);
}

void WaitressEmployeeController::TakeOrderFromCustomer() {
    const auto& ready = ZDGameManager::IdleManager()->customersReadyToOrder;
    if (ready.empty()) {
        return;
    }
    Random::Pick(ready)->SetAsIdle();
    // Reached only after an order was taken, so an empty queue costs her no use.
    SetAfterSingleEffectUse();
}

} // namespace Zandoro
