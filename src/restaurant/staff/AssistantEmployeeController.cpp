/*
 * Gives the shared employee run its job: while no cooking station is on and somebody is ordering,
 * it picks one of those customers at random, serves them and counts the use.
 */
#include "restaurant/staff/AssistantEmployeeController.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/IdleCustomerBehaviour.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/staff/EmployeeEffects.h"

namespace Zandoro {

using namespace Engine;

void AssistantEmployeeController::Describe(Type<AssistantEmployeeController>& type) {
    type.Base<EmployeeController>();
}

void AssistantEmployeeController::OnStarted() {
    EmployeeController::OnStarted();
    // May follow the base start, which can already begin the effect: WorkWhileActive lets a frame
    // pass before the first use, and the limits are read only after a use.
    SetRole(Effects()->Assistant().maxUses, Effects()->Assistant().cooldownTime);
}

Routine AssistantEmployeeController::SetCustomEmployeeEffect() {
    const auto blocked = [] {
        return ZDGameManager::IsCookingStationOn() || ZDGameManager::IdleManager()->customersOrdering.empty();
    };
    return WorkWhileActive(blocked, [this] { FinishCustomerOrder(); }, Effects()->Assistant().waitBetweenUses);
}

void AssistantEmployeeController::FinishCustomerOrder() {
    const auto& cooking = ZDGameManager::IdleManager()->customersOrdering;
    if (cooking.empty()) {
        return;
    }
    const Ref<IdleCustomerBehaviour> customer = Random::Pick(cooking);
    // Stopped before the food is set, so that the customer's own wait does not carry on beside it.
    customer->StopAllRoutines();
    customer->SetFood(false);
    SetAfterSingleEffectUse();
}

} // namespace Zandoro
