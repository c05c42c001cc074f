/*
 * Holds a customer back until its saved variable reaches appeared, and announces its first visit.
 * JoinPool keeps it out of the pool at the start, and the manager's customersSetToAppear list
 * marks the one whose turn has come. OnObjectSpawned takes it off that list and flags the visit as
 * new, SetMainState announces it, and Retire undoes the flag if the visit ends before that.
 */
#include "restaurant/customers/UnlockableCustomerController.h"

#include "dialogue/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/overlays/NewCustomerBFD.h"
#include "shell/hud/MainHudAlertsController.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void UnlockableCustomerController::Describe(Type<UnlockableCustomerController>& type) {
    type.Base<CustomerController>()
        .Field("customerVariable", &UnlockableCustomerController::customerVariable)
        .Field("unlockSprite", &UnlockableCustomerController::unlockSprite)
        .Field("nameKey", &UnlockableCustomerController::nameKey, Localization::textKey)
        .State("isNewCustomer", &UnlockableCustomerController::isNewCustomer);
}

void UnlockableCustomerController::JoinPool() {
    if (HasAppeared()) {
        CustomerController::JoinPool();
    } else {
        originalActivity = true;
    }
}

// A customer yet to appear adds its template without asking the pooler, because JoinPool has held
// it back.
void UnlockableCustomerController::AddThisToPoolPrefabs() {
    if (!HasAppeared() || !pooler->PoolerSet()) {
        AddTemplate();
    }
}

// Remove stands left of the && so that the entry leaves the list even when the customer has
// already appeared.
void UnlockableCustomerController::OnObjectSpawned() {
    // Only the one that was waiting is new, not a copy that the pool makes of it before it has been announced.
    isNewCustomer = customerManager->customersSetToAppear.Remove(this) && !HasAppeared();
    if (isNewCustomer) {
        AddThisToPoolPrefabs();
    }
    CustomerController::OnObjectSpawned();
}

void UnlockableCustomerController::SetMainState(CustomerState newState) {
    // The base goes first, so that Path() is asked in the new state.
    CustomerController::SetMainState(newState);
    if (isNewCustomer && Path()) {
        SetNewCustomer();
    }
}

void UnlockableCustomerController::SetNewCustomer() {
    ZDGameManager::BFDs()->NewCustomerBfd()->SetBfd(unlockSprite, nameKey);
    ZDGameManager::MainHud()->Alerts()->ToggleAlert(MainHudAlertsController::AlertType::Client, true);
    // Only 2 counts as appeared; with unlocked, 1, the next spawn from the list would be announced
    // again.
    SetCustomerVariable(appeared);
    isNewCustomer = false;
}

void UnlockableCustomerController::Retire() {
    if (!std::exchange(isNewCustomer, false)) {
        CustomerController::Retire();
        return;
    }
    // A reset has sent it home from the line; its first appearance is still to come.
    auto& waiting = customerManager->customersSetToAppear;
    // At the front it is ahead of the others waiting, and the next OnObjectSpawned finds it there
    // and flags it as new again.
    waiting.insert(waiting.begin(), this);
    Owner().SetActive(false);
}

} // namespace Zandoro
