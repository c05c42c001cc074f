/*
 * Turns the order of a list into places on the floor, and looks each frame for a clean seat for
 * whoever is first. CheckIfUpdateQueue loops without end; once a seat is free it calls
 * UpdateQueue, which sends the head off, and then starts SendPendingCustomers anew for those still
 * owed. The head leaves the list as it is sent, so ReturnToHead has to put it back if the seat is
 * lost. A customer still walking in the line holds up both the advance and the spawning.
 */
#include "restaurant/customers/CustomerQueueManager.h"

#include "engine/scene/Object.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/BasicObjectMovement.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBeforePending = 1.3F;

} // namespace

void CustomerQueueManager::Describe(Type<CustomerQueueManager>& type) {
    type.Field("maxCustomersInLine", &CustomerQueueManager::maxCustomersInLine)
        .Field("distanceBetweenCustomers", &CustomerQueueManager::distanceBetweenCustomers)
        .State("currentCustomersWaiting", &CustomerQueueManager::currentCustomersWaiting)
        .State("pendingCustomersToQueue", &CustomerQueueManager::pendingCustomersToQueue);
}

void CustomerQueueManager::OnStarted() {
    StartRoutine(CheckIfUpdateQueue());
}

Vec2 CustomerQueueManager::PlaceInLine(int place) const {
    // With the default spacing of 0.5, place 1 is 0.5 from the wait point and place 4 is 2 from
    // it.
    return RestaurantManager::Current()->WaitPoint()->Position() +
           Vec2(0, distanceBetweenCustomers * static_cast<float>(place));
}

bool CustomerQueueManager::AnyCustomerIsMovingInLine() const {
    // An empty line counts as standing still.
    return std::ranges::any_of(currentCustomersWaiting,
                               [](const auto& customer) { return customer->QueueMovement()->IsMoving(); });
}

bool CustomerQueueManager::HasSeatForHead() const {
    return !currentCustomersWaiting.empty() && ZDGameManager::CustomerManager()->PathManager()->HasCleanSeat();
}

void CustomerQueueManager::UpdateQueue() {
    if (!HasSeatForHead() || AnyCustomerIsMovingInLine()) {
        return;
    }
    currentCustomersWaiting.Take(0)->StepTo(PlaceInLine(0), CustomerState::TakingSeat);
    CloseRanks();
}

void CustomerQueueManager::ReturnToHead(const Ref<CustomerController>& customer) {
    currentCustomersWaiting.insert(currentCustomersWaiting.begin(), customer);
    CloseRanks();
}

void CustomerQueueManager::CloseRanks() const {
    int place = 0;
    for (const Ref<CustomerController>& customer : currentCustomersWaiting) {
        // The count goes up before it is used, so the first in the list gets place 1. Place 0
        // stays free for the one on the way to a seat.
        customer->StepTo(PlaceInLine(++place), CustomerState::Queuing);
    }
}

Routine CustomerQueueManager::CheckIfUpdateQueue() {
    while (true) {
        co_await NextFrame();
        if (!HasSeatForHead()) {
            continue;
        }
        // One more frame is all the line gets to settle; UpdateQueue checks again and does nothing
        // if somebody still walks.
        if (AnyCustomerIsMovingInLine()) {
            co_await NextFrame();
        }
        UpdateQueue();
        // A wait still running from an earlier pass is dropped, so two of them can't spawn side by
        // side.
        SpawnCustomers.Stop();
        SpawnCustomers = StartRoutine(SendPendingCustomers());
    }
}

Routine CustomerQueueManager::SendPendingCustomers() {
    if (AnyCustomerIsMovingInLine()) {
        co_return;
    }
    co_await Seconds(secondsBeforePending);
    // The count is zeroed before the first spawn, so whatever is added to it during the loop is
    // kept for a later run.
    for (int left = std::exchange(pendingCustomersToQueue, 0); left > 0; --left) {
        ZDGameManager::CustomerManager()->SpawnCustomer();
    }
}

} // namespace Zandoro
