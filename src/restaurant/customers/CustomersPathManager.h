#pragma once

#include "engine/scene/Component.h"
#include "restaurant/customers/CustomerPath.h"

namespace Zandoro {

/// Every seat of the restaurant, in the order in which customers choose them: that in which the tables registered.
class CustomersPathManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomersPathManager>& type);

    const Engine::List<Seat>& Paths() const { return paths; }
    /// The first seat that is free and clean, or -1.
    int GetAvailableSeatPathIdx() const;
    bool HasCleanSeat() const { return GetAvailableSeatPathIdx() >= 0; }
    /// The free seats, clean or dirty.
    int GetAvailablePathsCount() const;
    bool CheckIfRestaurantEmpty() const { return GetAvailablePathsCount() == paths.Count(); }

    /// Registers a seat.
    Seat GetAvailableTablePath(const Engine::Ref<PathToTable>& component, PathType type);
    /// Takes the special table's seats out of the list, or puts them back at its end.
    void ToggleSpecialPaths(bool on);
    /// Forgets every seat, the special ones too, before the restaurant is unloaded.
    void ClearPaths();

private:
    int SeatCount() const { return paths.Count(); }
    int DirtySeatCount() const;

    Engine::List<Seat> paths;
    Engine::List<Seat> specialPaths;
    bool specialPathsListed = true;
};

} // namespace Zandoro
