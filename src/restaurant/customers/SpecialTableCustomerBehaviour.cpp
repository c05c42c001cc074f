/*
 * Runs a customer's meal at a special table on two timers, one before eating and one before
 * leaving. WaitToEat has to come first, since it finds the table that WaitToLeave relies on.
 */
#include "restaurant/customers/SpecialTableCustomerBehaviour.h"

#include "engine/scene/Scenes.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerPath.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/customers/PathToTable.h"
#include "restaurant/tables/SpecialTableBehaviour.h"

namespace Zandoro {

using namespace Engine;

Routine SpecialTableCustomerBehaviour::WaitToEat() {
    // The table of the customer's own seat: the room's standing table and the belt are both special.
    const Seat& seat = Owner().Get<CustomerController>()->Path();
    tableBehaviour = seat && seat->component ? seat->component->Owner().FindInParents<SpecialTableBehaviour>()
                                             : Ref<SpecialTableBehaviour>{};
    if (!tableBehaviour) {
        // With no seat, or a seat outside a special table, any such table in the scenes will do,
        // even an inactive one. At least one must exist, as the next step uses it unchecked.
        tableBehaviour = Scenes::Find<SpecialTableBehaviour>(Include::Inactive);
    }
    co_await Seconds(tableBehaviour->CustomersWaitTime());
    Owner().Get<CustomerController>()->SetMainState(CustomerState::Eating);
    // Awaited rather than started apart, so WaitToEat ends only once the customer has been sent
    // out.
    co_await WaitToLeave();
}

Routine SpecialTableCustomerBehaviour::WaitToLeave() {
    co_await Seconds(tableBehaviour->CustomersEatTime());
    const Ref<CustomerController> controller = Owner().Get<CustomerController>();
    controller->SetMainState(CustomerState::Exit);
    // The controller must still hold its seat after the change to Exit.
    controller->Path()->available = true;
    tableBehaviour->AddPayment();
    // Unlike RemoveFromWaveCustomers, this leaves the count of idle-served customers as it is.
    ZDGameManager::IdleManager()->EndWaveIfSpent();
}

} // namespace Zandoro
