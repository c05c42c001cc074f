#pragma once

namespace Zandoro {

/// The kinds of decoration slot. All addresses every slot.
enum class FurnitureType {
    None,
    FloorDecoration,
    WallDecoration,
    Table,
    Floor,
    Wall,
    Door,
    MainBar,
    Ingredient,
    Customers,
    QuelpBelt,
    Recipes,
    EmployeePlaces,
    All,
};

/// Which of a slot's two objects decoration mode switches: its picture or its pointer.
enum class ToggleableObject { None, Main, Pointer, All };

} // namespace Zandoro
