/*
 * Reads and changes an item's count through the save manager and builds the names of its
 * variables. The item holds no count itself, only the GUID that finds it, so copies with the same
 * GUID share one count.
 */
#include "economy/inventory/InventoryItemBase.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "framework/save/SaveManager.h"

#include <fmt/core.h>

namespace Kestrune::Inventory {

void InventoryItemPersistentData::Describe(Engine::Type<InventoryItemPersistentData>& type) {
    type.Field("type", &InventoryItemPersistentData::type)
        .Field("varName", &InventoryItemPersistentData::varName)
        .Field("defaultValue", &InventoryItemPersistentData::defaultValue)
        .Field("boolValue", &InventoryItemPersistentData::boolValue)
        .Field("smid", &InventoryItemPersistentData::smid);
}

// The item's id and name play no part here: a `varName` of "Seen" for the kind Tables gives
// "Tables_Seen".
std::string InventoryItemPersistentData::GetSMName(eInventoryType kind) const {
    return fmt::format("{}_{}", Engine::EnumName(kind), varName);
}

// Builds on the item's own count name, so "Seen" on the item "Tables_3_Midnight" gives
// "Tables_3_Midnight_Seen".
std::string InventoryItemPersistentData::GetExtraVariableName(const InventoryItemBase& item) const {
    return fmt::format("{}_{}", item.GetVariableCompositeName(), varName);
}

void InventoryItemBase::Describe(Engine::Type<InventoryItemBase>& type) {
    // The kind is not among the fields: the record that holds the item sets it on loading. Until
    // then it is `System`.
    type.Field("baseAmmount", &InventoryItemBase::baseAmmount)
        .Field("id", &InventoryItemBase::id)
        .Field("objectName", &InventoryItemBase::objectName)
        .Field("description", &InventoryItemBase::description)
        .Field("topAmmountLimit", &InventoryItemBase::topAmmountLimit)
        .Field("sprite", &InventoryItemBase::sprite)
        .Field("worldSprite", &InventoryItemBase::worldSprite)
        .Field("saveManagerId", &InventoryItemBase::saveManagerId)
        .Field("extraVariables", &InventoryItemBase::extraVariables);
}

// An item made here starts as `NotSaved`, where a default-constructed one starts as `Saved`.
// Without a GUID from the caller it gets a new one, not the one derived from its path.
InventoryItemBase::InventoryItemBase(eInventoryType type, int id, std::string objectName, int topAmmountLimit,
                                     Engine::Guid saveManagerId)
    : type(type), id(id), objectName(std::move(objectName)), topAmmountLimit(topAmmountLimit),
      saveManagerId(saveManagerId), variableStatus(eVariableStatus::NotSaved) {}

int InventoryItemBase::GetUnitsFromSaveManager() const {
    return SaveManager::GetPersistentVariable<int>(saveManagerId);
}

void InventoryItemBase::AddPersistent(int addition) const {
    // The sum is made in 64 bits because adding 1 to an int of 2147483647 would overflow, which is
    // undefined. `Saturate` gets the true sum, 2147483648. A negative addition takes units away.
    SaveManager::SetPersistentVariable(saveManagerId,
                                       Engine::Numbers::Saturate(std::int64_t{GetUnitsFromSaveManager()} + addition));
}

std::string InventoryItemBase::GetVariableCompositeName() const {
    return fmt::format("{}_{}_{}", Engine::EnumName(type), id, objectName);
}

void DailyItemStruct::Describe(Engine::Type<DailyItemStruct>& type) {
    type.Field("invType", &DailyItemStruct::invType)
        .Field("itemId", &DailyItemStruct::itemId)
        .Field("amount", &DailyItemStruct::amount);
}

} // namespace Kestrune::Inventory
