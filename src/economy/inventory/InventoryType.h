#pragma once

namespace Kestrune::Inventory {

/// The kinds of thing that the player can own. Their names are part of the save format.
enum class eInventoryType {
    System,
    Items,
    Currency,
    Tables,
    WallDecorations,
    FloorDecorations,
    Employees,
    Customers,
    Walls,
    Floors,
    Doors,
    Ingredients,
    MainBar,
    BrokenTiers,
    QuelpBelt,
    Recipes,
    EmployeePlaces,
};

} // namespace Kestrune::Inventory

namespace Kestrune {
using Inventory::eInventoryType;
}
namespace Zandoro {
using Kestrune::eInventoryType;
}
