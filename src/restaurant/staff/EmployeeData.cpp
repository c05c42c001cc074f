/*
 * Turns one employee's outfit record into JSON and back, under a variable named after the
 * restaurant and the kind. Read falls back to First when nothing readable is saved, so callers get
 * a usable record either way. Changes made to a record reach the save once Write is called.
 */
#include "restaurant/staff/EmployeeData.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "framework/save/SaveManager.h"

namespace Zandoro {

using namespace Engine;

void EmployeeData::Describe(Type<EmployeeData>& type) {
    type.Field("name", &EmployeeData::name)
        .Field("type", &EmployeeData::type)
        .Field("skinSelected", &EmployeeData::skinSelected)
        .Field("purchasedItems", &EmployeeData::purchasedItems);
}

std::string EmployeeData::VariableName(int restaurant, EmployeesType kind) {
    return fmt::format("R{}_{}", restaurant, EnumName(kind));
}

EmployeeData EmployeeData::First(int restaurant, EmployeesType kind) {
    return {VariableName(restaurant, kind), EnumName(kind), everydayOutfit, {everydayOutfit}};
}

EmployeeData EmployeeData::Read(int restaurant, EmployeesType kind, std::string_view from) {
    const std::string variable = VariableName(restaurant, kind);
    const auto saved = SaveManager::GetPersistentVariable<std::string>({from, variable});
    EmployeeData record = Json::FromJson<EmployeeData>(saved).value_or(First(restaurant, kind));
    // It goes back where it came from, whatever the text claimed.
    record.name = variable;
    return record;
}

void EmployeeData::Write() const {
    SaveManager::SetPersistentVariable(collection, name, Json::ToJson(*this));
}

// With the everyday outfit selected, the first place matches whatever its inventory id is;
// otherwise the id decides. With skinSelected 0, place 0 is worn and place 1 is not; with 12, it
// is the outfit of id 12, at whatever place.
bool EmployeeData::Wears(int outfitId, int place) const {
    return skinSelected == everydayOutfit ? place == 0 : skinSelected == outfitId;
}

void EmployeeData::Acquire(int outfitId) {
    purchasedItems.push_back(outfitId);
    skinSelected = outfitId;
}

} // namespace Zandoro
