#pragma once

#include "economy/inventory/InventoryItemBase.h"
#include "engine/assets/Asset.h"

#include <functional>

namespace Kestrune::Inventory {

/// All the items of one kind, in authored order. Counts are read from the save at every call.
class InventoryRecordBase : public Engine::Asset {
public:
    using Items = Engine::List<Engine::Ref<InventoryItemBase>>;

    static void Describe(Engine::Type<InventoryRecordBase>& type);

    eInventoryType InventoryType() const { return inventoryType; }
    Items InventoryObjects();
    const Engine::List<InventoryItemPersistentData>& ObjectsAditionalVariables() const {
        return objectsAditionalVariables;
    }
    /// Whether its items declare their own count variables.
    bool AutoUpdateOnSaveManager() const { return autoUpdateOnSaveManager; }

    /// The first with that id; empty when there is none.
    Engine::Ref<InventoryItemBase> GetItemById(int id);
    Items GetItemsByIds(const Engine::List<int>& ids);
    bool ItemGuidExists(Engine::Guid guid);
    int GetTotalItems() const { return inventoryObjects.Count(); }
    int GetTopId() const;

    /// 0 for an id that is not here.
    int ItemAmmount(int id);
    bool IsItemUnlocked(int id) { return ItemAmmount(id) != 0; }
    static void AddAmmountToItem(int amount, const InventoryItemBase& item) { item.AddPersistent(amount); }

    Items GetUnlockedItems();
    Items GetConsumableItems();
    Items GetUniqueUnpurchasedItems();
    /// How many unique and consumable items the player has none of.
    int ItemsToShowAmmount();

    void Validate(Engine::Problems& problems) const override;

private:
    void OnLoaded() override;
    Items Where(const std::function<bool(const InventoryItemBase&)>& matches);

    bool autoUpdateOnSaveManager = true;
    Engine::List<InventoryItemPersistentData> objectsAditionalVariables;
    Engine::List<InventoryItemBase> inventoryObjects;
    eInventoryType inventoryType = eInventoryType::System;
};

} // namespace Kestrune::Inventory

namespace Zandoro {
using Kestrune::Inventory::InventoryRecordBase;
}
