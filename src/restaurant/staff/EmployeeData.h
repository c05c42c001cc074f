#pragma once

#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"
#include "restaurant/staff/EmployeesType.h"

namespace Zandoro {

/// What one employee of one restaurant owns and wears, saved as JSON. An outfit's id is its inventory id, and 0 stands
/// for anybody's everyday outfit.
struct EmployeeData {
    static constexpr std::string_view collection = "EmployeesGameplay";
    static constexpr int everydayOutfit = 0;

    static void Describe(Engine::Type<EmployeeData>& type);

    /// Such as "R1_Taster".
    static std::string VariableName(int restaurant, EmployeesType kind);
    /// The record that everybody starts with.
    static EmployeeData First(int restaurant, EmployeesType kind);
    /// The saved record, or the first one when there is none that can be read.
    static EmployeeData Read(int restaurant, EmployeesType kind, std::string_view from = collection);

    void Write() const;
    /// Whether the outfit with that id, at that place among the employee's outfits, is the one worn.
    bool Wears(int outfitId, int place) const;
    /// Lists the outfit as owned, even if it already is, and puts it on.
    void Acquire(int outfitId);

    /// Of its own variable.
    std::string name;
    std::string type;
    /// Negative to leave the character as it was drawn.
    int skinSelected = 0;
    Engine::List<int> purchasedItems;
};

} // namespace Zandoro
