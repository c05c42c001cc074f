/*
 * Calls customers into the line through the promote bar for as long as the effect is active. The
 * work loop is its own and not WorkWhileActive, because here the pause comes before the use.
 */
#include "restaurant/staff/ManagerEmployeeController.h"

#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/session/Promote.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void ManagerEmployeeController::Describe(Type<ManagerEmployeeController>& type) {
    type.Base<EmployeeController>();
}

void ManagerEmployeeController::OnCreated() {
    EmployeeController::OnCreated();
    queueManager = ZDGameManager::CustomerManager()->QueueManager();
    promote = ZDGameManager::MainHud()->Promote();
}

void ManagerEmployeeController::OnStarted() {
    EmployeeController::OnStarted();
    SetRole(Effects()->Manager().maxUses, Effects()->Manager().cooldownTime);
}

bool ManagerEmployeeController::CanCallCustomer() const {
    // Customers on their way count as well as those in line, or too many would be called. With
    // room for 5, 3 waiting and 2 pending make 5, and no further call is made.
    const int inLine = queueManager->currentCustomersWaiting.Count() + queueManager->pendingCustomersToQueue;
    return inLine < queueManager->MaxCustomersInLine() && !promote->HasCalledAll() &&
           !ZDGameManager::IsCookingStationOn();
}

Routine ManagerEmployeeController::SetCustomEmployeeEffect() {
    while (EffectIsActive()) {
        if (CanCallCustomer()) {
            co_await Seconds(Effects()->Manager().waitBetweenUses);
            promote->SpawnCustomerAtRandom();
            SetAfterSingleEffectUse();
        } else {
            // Gives the frame back while no call is possible; without it the loop would spin
            // without letting the game go on to change that.
            co_await NextFrame();
        }
    }
}

} // namespace Zandoro
