/*
 * Offers a table's seats to customers by registering them with the shared path manager, and
 * enlarges the object pools for them. At the start the decoration slot decides: a table in place
 * is unlocked, and otherwise its seats are hidden until SetAfterRepair unlocks them. Both routes
 * can run for one table, so the flags unlocked and spotsAdded keep either step from being done
 * twice.
 */
#include "restaurant/tables/TableAvailability.h"

#include "economy/decoration/RestaurantDecorationController.h"
#include "engine/core/Problems.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/customers/PathToTable.h"
#include "restaurant/tables/CustomerTableCurrency.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// Enough for the line, and for those on their way out.
constexpr int customersBeyondSeats = 10;

CustomersPathManager& SeatList() {
    return *ZDGameManager::CustomerManager()->PathManager();
}

} // namespace

void TableAvailability::Describe(Type<TableAvailability>& type) {
    type.Field("pathType", &TableAvailability::pathType).State("unlocked", &TableAvailability::unlocked);
}

void TableAvailability::OnCreated() {
    FindSeats();
}

void TableAvailability::FindSeats() {
    paths = Owner().FindAllInChildren<PathToTable>(Include::Inactive);
}

void TableAvailability::OnStarted() {
    CheckIfAvailable();
    AddSpotsToPools();
}

void TableAvailability::CheckIfAvailable() {
    // Sprite 0 already counts as a table in place; only a negative value leaves the seats hidden.
    if (Owner().FindInParents<RestaurantDecorationController>()->ItemJson().currentSprite >= 0) {
        UnlockTable();
    } else {
        HideSeats();
    }
}

void TableAvailability::HideSeats() const {
    for (const Ref<PathToTable>& path : paths) {
        path->Owner().SetActive(false);
    }
}

void TableAvailability::SetAfterRepair() {
    // A table that was hidden behind its broken fitting may not have been created yet.
    FindSeats();
    // Must follow FindSeats: unlocking walks the paths found there and happens only once, so with
    // an empty list the seats would never be offered.
    UnlockTable();
    AddSpotsToPools();
}

void TableAvailability::UnlockTable() {
    // The exchange hands back the old flag, so a second call leaves before it can register the
    // same seats again.
    if (std::exchange(unlocked, true)) {
        return;
    }
    for (const Ref<PathToTable>& path : paths) {
        path->Owner().SetActive(true);
        configuredPaths.push_back(SeatList().GetAvailableTablePath(path, pathType));
    }
}

void TableAvailability::AddSpotsToPools() {
    if (std::exchange(spotsAdded, true) || configuredPaths.empty()) {
        return;
    }
    GOPooler& pooler = *GOPooler::Instance();
    for (int seat = 0; seat < configuredPaths.Count(); ++seat) {
        // The pool grows by at most one customer per seat of this table, and only while it is
        // below the listed paths plus ten. With 12 paths, a pool of 22 or more is left alone.
        if (pooler.PoolOf(CustomerController::basicCustomers).size <
            SeatList().Paths().Count() + customersBeyondSeats) {
            pooler.GrowPool(CustomerController::basicCustomers, 1);
        }
    }
    // Food grows by one for each seat, whatever the check on customers decided.
    pooler.GrowPool(CustomerController::customersFood, configuredPaths.Count());
    // One money object is enough for the whole table, since TableBehaviourAfterLeaving keeps a
    // single one and adds every seat's payment to it.
    if (pathType == PathType::Normal) {
        pooler.GrowPool(TableBehaviourAfterLeaving::coinsPool, 1);
    }
}

void TableAvailability::Validate(Problems& problems) const {
    // Searches for the seats itself, so the check does not depend on OnCreated having filled
    // paths.
    const auto seats = Owner().FindAllInChildren<PathToTable>(Include::Inactive);
    if (pathType == PathType::Normal && seats.Count() > CustomerTableCurrency::stackCount) {
        problems.Add(Origin(), "a normal table has at most two seats, one for each stack of its money");
    }
    for (const Ref<PathToTable>& seat : seats) {
        if (!seat->HandleA() || !seat->HandleB() || !seat->PointB() || seat->MoveSpeed() <= 0) {
            problems.Add(seat->Origin(), "the way to a seat needs two handles, an end and a speed");
        }
    }
}

} // namespace Zandoro
