/*
 * Answers lookups from three caches filled on demand: the list of loaded records, a map from kind
 * to record and a map from GUID to item. Both maps are built from the list, so a first lookup
 * loads the records on its way. Forcing a map rebuilds it from the list as it stands; to take in
 * newly loaded records, force `RefreshData` first and then both maps, which a reload alone leaves
 * as they were.
 */
#include "economy/inventory/InventoriesRecord.h"

#include "engine/assets/Assets.h"
#include "engine/core/RunLocal.h"

#include <map>

namespace Kestrune::Inventory {

using Engine::Ref;

namespace {

Engine::RunLocal<InventoriesRecord::Records> inventoryList;
Engine::RunLocal<std::map<eInventoryType, Ref<InventoryRecordBase>>> inventories;
Engine::RunLocal<std::map<Engine::Guid, Ref<InventoryItemBase>>> items;

template <class Map>
Map::mapped_type Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

const InventoriesRecord::Records& InventoriesRecord::RefreshData(bool force) {
    // An empty list counts as not loaded, so while there are no records the load is tried again at
    // every call.
    if (force || inventoryList->empty()) {
        *inventoryList = Engine::Assets::LoadAll<InventoryRecordBase>("InventoryRecord/");
    }
    return *inventoryList;
}

void InventoriesRecord::MakeDictionary(bool force) {
    if (force || inventories->empty()) {
        inventories->clear();
        for (const auto& record : RefreshData()) {
            inventories->emplace(record->InventoryType(), record);
        }
    }
}

void InventoriesRecord::MakeGUIDDictionary(bool force) {
    if (force || items->empty()) {
        items->clear();
        for (const auto& record : RefreshData()) {
            for (const auto& item : record->InventoryObjects()) {
                items->emplace(item->SaveManagerId(), item);
            }
        }
    }
}

Engine::List<std::string> InventoriesRecord::GetAllInventoryNames() {
    Engine::List<std::string> names;
    // Unlike the lookups, this reloads the records every time, which also replaces the list that
    // `RefreshData` hands out by reference.
    for (const auto& record : RefreshData(true)) {
        names.push_back(record->AssetName());
    }
    return names;
}

Ref<InventoryRecordBase> InventoriesRecord::GetInventoryDictionary(eInventoryType kind) {
    MakeDictionary();
    return Lookup(*inventories, kind);
}

Ref<InventoryItemBase> InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType kind, int id) {
    const auto record = GetInventoryDictionary(kind);
    return record ? record->GetItemById(id) : nullptr;
}

Ref<InventoryItemBase> InventoriesRecord::GetItemFromGUID(Engine::Guid guid) {
    MakeGUIDDictionary();
    return Lookup(*items, guid);
}

int InventoriesRecord::GetLastItemIdFromInventory(eInventoryType kind) {
    const auto record = GetInventoryDictionary(kind);
    // The count is checked first because `back` on an empty list is undefined.
    return record && record->GetTotalItems() > 0 ? record->InventoryObjects().back()->Id() : 0;
}

// Each item's variable carries the GUID by which the item later reads its count. For an item of
// kind Tables with id 3, name "Midnight" and base amount 1, that gives collection "Tables",
// variable "Tables_3_Midnight" and default "1".
std::vector<ZovodUzevodivo::NewVariableGenericInfo> InventoriesRecord::Declarations() {
    std::vector<ZovodUzevodivo::NewVariableGenericInfo> declarations;
    for (const auto& record : RefreshData()) {
        if (!record->AutoUpdateOnSaveManager()) {
            continue;
        }
        for (const auto& item : record->InventoryObjects()) {
            declarations.push_back({.collectionName = Engine::EnumName(item->Type()),
                                    .variableName = item->GetVariableCompositeName(),
                                    .defValueString = std::to_string(item->BaseAmmount()),
                                    .description = item->Description(),
                                    .idVariable = item->SaveManagerId()});
        }
    }
    return declarations;
}

} // namespace Kestrune::Inventory
