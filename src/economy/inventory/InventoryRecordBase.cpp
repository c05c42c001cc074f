/*
 * Holds the items of one kind by value and answers queries by scanning them in order. Loading
 * gives each item its kind and fills in missing GUIDs, which must come before any query that
 * depends on a count, since counts are found by GUID. Results refer to the stored items and are
 * not copies.
 */
#include "economy/inventory/InventoryRecordBase.h"

#include "engine/core/Problems.h"
#include "engine/core/Type.h"
#include "framework/save/SaveManager.h"

#include <fmt/core.h>

#include <set>

namespace Kestrune::Inventory {

void InventoryRecordBase::Describe(Engine::Type<InventoryRecordBase>& type) {
    type.Field("autoUpdateOnSaveManager", &InventoryRecordBase::autoUpdateOnSaveManager)
        .Field("objectsAditionalVariables", &InventoryRecordBase::objectsAditionalVariables)
        .Field("inventoryObjects", &InventoryRecordBase::inventoryObjects)
        .Field("inventoryType", &InventoryRecordBase::inventoryType);
}

void InventoryRecordBase::OnLoaded() {
    for (InventoryItemBase& item : inventoryObjects) {
        // The kind has to be set before the path is built, because the composite name contains it.
        item.type = inventoryType;
        if (item.saveManagerId.IsEmpty()) {
            // For kind Tables, id 3 and name "Midnight" the path is "Tables:Tables_3_Midnight".
            // Changing any of the three in content changes the path, and so the variable in which
            // the item looks for its count.
            item.saveManagerId = SaveManager::GuidOfPath(
                fmt::format("{}:{}", Engine::EnumName(inventoryType), item.GetVariableCompositeName()));
        }
    }
}

void InventoryRecordBase::Validate(Engine::Problems& problems) const {
    std::set<int> ids;
    for (const InventoryItemBase& item : inventoryObjects) {
        // Each repeat is reported, not each id: three items with the id 4 give two problems.
        if (!ids.insert(item.id).second) {
            problems.Add(Origin(), fmt::format("two items have the id {}", item.id));
        }
    }
}

InventoryRecordBase::Items InventoryRecordBase::Where(const std::function<bool(const InventoryItemBase&)>& matches) {
    Items found;
    for (InventoryItemBase& item : inventoryObjects) {
        if (matches(item)) {
            found.push_back(item);
        }
    }
    return found;
}

InventoryRecordBase::Items InventoryRecordBase::InventoryObjects() {
    return {inventoryObjects.begin(), inventoryObjects.end()};
}

Engine::Ref<InventoryItemBase> InventoryRecordBase::GetItemById(int id) {
    const auto found = std::ranges::find(inventoryObjects, id, &InventoryItemBase::id);
    return found == inventoryObjects.end() ? nullptr : &*found;
}

// The result follows the record's order, not that of `ids`. An id without an item is passed over,
// and one listed twice adds nothing.
InventoryRecordBase::Items InventoryRecordBase::GetItemsByIds(const Engine::List<int>& ids) {
    return Where([&](const InventoryItemBase& item) { return ids.Contains(item.id); });
}

bool InventoryRecordBase::ItemGuidExists(Engine::Guid guid) {
    return std::ranges::count(inventoryObjects, guid, &InventoryItemBase::saveManagerId) > 0;
}

int InventoryRecordBase::GetTopId() const {
    // The largest id, wherever it stands: ids 3, 7, 5 give 7. The empty case is split off because
    // `max_element` would then return the end, which must not be dereferenced.
    return inventoryObjects.empty() ? 0 : std::ranges::max_element(inventoryObjects, {}, &InventoryItemBase::id)->id;
}

int InventoryRecordBase::ItemAmmount(int id) {
    const auto item = GetItemById(id);
    return item ? item->GetUnitsFromSaveManager() : 0;
}

// Any count other than 0 passes, a negative one included.
InventoryRecordBase::Items InventoryRecordBase::GetUnlockedItems() {
    return Where(&InventoryItemBase::IsUnlocked);
}

InventoryRecordBase::Items InventoryRecordBase::GetConsumableItems() {
    return Where([](const InventoryItemBase& item) { return item.topAmmountLimit > 1; });
}

InventoryRecordBase::Items InventoryRecordBase::GetUniqueUnpurchasedItems() {
    return Where([](const InventoryItemBase& item) { return item.topAmmountLimit == 1 && !item.IsUnlocked(); });
}

// An item with a limit of 0 or less is left out even when its count is 0. With limits 1, 5 and 0
// and nothing owned, the result is 2.
int InventoryRecordBase::ItemsToShowAmmount() {
    return Where([](const InventoryItemBase& item) { return item.topAmmountLimit > 0 && !item.IsUnlocked(); }).Count();
}

} // namespace Kestrune::Inventory
