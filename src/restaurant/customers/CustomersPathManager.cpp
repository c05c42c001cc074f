/*
 * Keeps the list that the seat searches and counts run over, and a second list that remembers the
 * special seats while they are left out of it. Both lists share the same seat objects, so a seat
 * keeps its state while it is unlisted.
 */
#include "restaurant/customers/CustomersPathManager.h"

#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void CustomersPathManager::Describe(Type<CustomersPathManager>& type) {
    type.State("seats", &CustomersPathManager::SeatCount)
        .State("freeSeats", &CustomersPathManager::GetAvailablePathsCount)
        .State("dirtySeats", &CustomersPathManager::DirtySeatCount)
        .State("isEmpty", &CustomersPathManager::CheckIfRestaurantEmpty);
}

int CustomersPathManager::GetAvailableSeatPathIdx() const {
    const auto found = std::ranges::find_if(paths, &CustomerPath::CanBeTaken);
    // The index is a position in the list as it is now; ToggleSpecialPaths or ClearPaths can make
    // it stale.
    return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

int CustomersPathManager::GetAvailablePathsCount() const {
    return static_cast<int>(std::ranges::count_if(paths, &CustomerPath::available));
}

int CustomersPathManager::DirtySeatCount() const {
    return static_cast<int>(std::ranges::count(paths, PathStatus::Dirty, &CustomerPath::status));
}

Seat CustomersPathManager::GetAvailableTablePath(const Ref<PathToTable>& component, PathType type) {
    Seat seat = std::make_shared<CustomerPath>(CustomerPath{.component = component, .type = type});
    if (type == PathType::Special) {
        specialPaths.push_back(seat);
    }
    // A special seat that registers while its kind is switched off goes only into specialPaths,
    // and shows up at the next ToggleSpecialPaths(true).
    if (type == PathType::Normal || specialPathsListed) {
        paths.push_back(seat);
    }
    return seat;
}

void CustomersPathManager::ToggleSpecialPaths(bool on) {
    specialPathsListed = on;
    // Erasing first, even when switching on, keeps a repeated call from listing the special seats
    // twice.
    std::erase_if(paths, [](const Seat& seat) { return seat->type == PathType::Special; });
    if (on) {
        paths.insert(paths.end(), specialPaths.begin(), specialPaths.end());
    }
}

void CustomersPathManager::ClearPaths() {
    paths.clear();
    specialPaths.clear();
    specialPathsListed = true;
}

} // namespace Zandoro
