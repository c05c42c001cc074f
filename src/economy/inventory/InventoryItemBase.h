#pragma once

#include "economy/inventory/InventoryType.h"
#include "engine/core/Guid.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "framework/save/PersistentTypeData.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Inventory {

class InventoryItemBase;

enum class eVariableStatus { NotSaved, Saved, Conflict };

/// A further save variable that belongs with an item or a kind. Only its author reads it.
struct InventoryItemPersistentData {
    static void Describe(Engine::Type<InventoryItemPersistentData>& type);

    /// Its name when there is one for the whole kind.
    std::string GetSMName(eInventoryType kind) const;
    /// Its name when there is one for each item.
    std::string GetExtraVariableName(const InventoryItemBase& item) const;

    ZovodUzevodivo::TypeData type = ZovodUzevodivo::TypeData::Int;
    std::string varName;
    std::string defaultValue;
    bool boolValue = false;
    Engine::Guid smid;
};

/// Something that the player can own: a table's look, an outfit, an ingredient. How many they have is an integer save
/// variable, in the collection named after the item's kind; 0 means locked.
class InventoryItemBase : public Engine::Tracked {
public:
    static void Describe(Engine::Type<InventoryItemBase>& type);

    InventoryItemBase() = default;
    InventoryItemBase(eInventoryType type, int id, std::string objectName, int topAmmountLimit,
                      Engine::Guid saveManagerId = Engine::Guid::New());

    int GetUnitsFromSaveManager() const;
    bool IsUnlocked() const { return GetUnitsFromSaveManager() != 0; }
    /// Nothing keeps the count between 0 and the limit.
    void AddPersistent(int addition) const;

    /// The count variable's name, such as "Tables_3_Midnight".
    std::string GetVariableCompositeName() const;
    /// The count variable's GUID: the one that content gave, or else the one derived from its path.
    Engine::Guid SaveManagerId() const { return saveManagerId; }
    void SetSaveManagerId(Engine::Guid value) { saveManagerId = value; }

    int Id() const { return id; }
    eInventoryType Type() const { return type; }
    /// The count that a new player starts with.
    int BaseAmmount() const { return baseAmmount; }
    const std::string& ObjectName() const { return objectName; }
    const std::string& Description() const { return description; }
    const Engine::Ref<Engine::Sprite>& Sprite() const { return sprite; }
    const Engine::Ref<Engine::Sprite>& WorldSprite() const { return worldSprite; }
    /// 1 for a unique item, more for a consumable.
    int TopAmmountLimit() const { return topAmmountLimit; }
    eVariableStatus VariableStatus() const { return variableStatus; }
    const Engine::List<InventoryItemPersistentData>& ExtraVariables() const { return extraVariables; }

    InventoryItemBase Clone() const { return *this; }
    std::string Whereabouts() const override { return GetVariableCompositeName(); }

private:
    friend class InventoryRecordBase;

    eInventoryType type = eInventoryType::System;
    int baseAmmount = 0;
    int id = 0;
    std::string objectName;
    std::string description;
    int topAmmountLimit = 1;
    Engine::Ref<Engine::Sprite> sprite;
    Engine::Ref<Engine::Sprite> worldSprite;
    Engine::Guid saveManagerId;
    eVariableStatus variableStatus = eVariableStatus::Saved;
    Engine::List<InventoryItemPersistentData> extraVariables;
};

/// A reward: so many of one item.
struct DailyItemStruct {
    static void Describe(Engine::Type<DailyItemStruct>& type);

    eInventoryType invType = eInventoryType::System;
    int itemId = 0;
    int amount = 0;
};

} // namespace Kestrune::Inventory

namespace Zandoro {
using Kestrune::Inventory::DailyItemStruct;
using Kestrune::Inventory::InventoryItemBase;
} // namespace Zandoro
