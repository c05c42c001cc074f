/*
 * Works the dining floor with single taps and reports on its state. The tapping habits mostly name
 * objects by component and filter, and read the managers only where a limit decides. The reports
 * change nothing, and each copes with a missing manager, as when no restaurant is loaded.
 */
#include "framework/NTimeManager.h"
#include "play/habits/Habits.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/session/Promote.h"
#include "restaurant/session/SessionManager.h"
#include "shell/hud/MainHudController.h"

namespace Play::Habits {

using namespace Engine;
using namespace Zandoro;

namespace {

/// It calls nobody to stand behind so many.
constexpr int longestWelcomeLine = 2;

} // namespace

bool PickUpMoney(Finger& finger) {
    // The second tap is tried only when the first found nothing in reach, so one call picks up one
    // thing.
    return finger.Tap("@CustomerTableCurrency") || finger.Tap("@SpecialTableBehaviour[canCollect=true]");
}

bool TakeOrders(Finger& finger) {
    const Ref<IdleManager> idle = ZDGameManager::IdleManager();
    // Stops at the limit: with room for 3 orders and 3 taken, it does not tap even if a customer
    // is ready.
    return idle && idle->currentOrders < idle->MaxOrdersToTake() &&
           finger.Tap("@IdleCustomerBehaviour[orderReady=true]");
}

bool TidyUp(Finger& finger) {
    return finger.Tap("@DirtyTable[isStained=true]") || finger.Tap("@Scraps");
}

bool CallCustomers(Finger& finger) {
    if (!ZDGameManager::Instance()) {
        return false;
    }
    const Promote& promote = *ZDGameManager::MainHud()->Promote();
    const CustomerQueueManager& queue = *ZDGameManager::CustomerManager()->QueueManager();
    // Customers who were called but have not yet queued count too. One waiting and none pending
    // makes 1, so it calls; one waiting and one pending makes 2, so it does not.
    const bool lineIsShort = queue.currentCustomersWaiting.Count() + queue.pendingCustomersToQueue < longestWelcomeLine;
    // It takes one tap beyond the last customer to start the countdown to the next wave.
    const bool hasDone = promote.HasCalledAll() && promote.SessionTimerSet();
    return lineIsShort && !hasDone && finger.Tap(promote.Owner());
}

std::optional<DateTime> NextWave() {
    const Ref<SessionManager> session = ZDGameManager::SessionManager();
    // Without a session there is no appointment. If the cooldown has passed at 10:00 and a wave
    // takes 30 minutes, the answer is 10:30; before that it is the reset time already set.
    if (!session) {
        return std::nullopt;
    }
    // Leaving after the deadline sets a new one.
    return session->RefillCooldownHasPassed()
               ? NTimeManager::CurrentTime() + TimeSpan::FromMinutes(session->MinutesForWave())
               : session->WaveResetTime();
}

// Gives the first reason that holds, in the order of the checks, so a later one shows only when
// the earlier ones are clear. Without a customer manager the floor counts as at rest.
std::string BusyOnFloor() {
    const Ref<CustomerManager> customers = ZDGameManager::CustomerManager();
    if (!customers) {
        return {};
    }
    if (!customers->totalCustomersInScene.empty()) {
        return "there are customers in the room";
    }
    if (!std::ranges::all_of(customers->PathManager()->Paths(), &CustomerPath::CanBeTaken)) {
        return "a seat is held or dirty";
    }
    // Such a customer is not in the room's list yet, so the check above for customers would miss
    // them.
    if (customers->QueueManager()->pendingCustomersToQueue > 0) {
        return "a customer who was called has not come";
    }
    // An open wave can bring more customers, so an empty room alone is not rest.
    return customers->IsWave() ? "the wave is still open" : "";
}

std::string CustomersOnFloor() {
    std::string states;
    if (const Ref<CustomerManager> customers = ZDGameManager::CustomerManager()) {
        for (const Ref<CustomerController>& customer : customers->totalCustomersInScene) {
            // The names run together without a separator, in the order of the list; an empty room
            // gives an empty string.
            states += EnumName(customer->State());
        }
    }
    return states;
}

} // namespace Play::Habits
