#pragma once

#include "economy/inventory/InventoryRecordBase.h"
#include "framework/save/VariableRev.h"

namespace Kestrune::Inventory {

/// Finds any inventory item, by kind and id or by the GUID of its count. The records under "InventoryRecord/" are
/// loaded at the first question; where two answer to the same kind or GUID, the first wins. A miss gives an empty Ref.
class InventoriesRecord {
public:
    using Records = Engine::List<Engine::Ref<InventoryRecordBase>>;

    static const Records& RefreshData(bool force = false);
    static void MakeDictionary(bool force = false);
    static void MakeGUIDDictionary(bool force = false);

    static const Records& GetInventoryList() { return RefreshData(); }
    static Engine::List<std::string> GetAllInventoryNames();
    static Engine::Ref<InventoryRecordBase> GetInventoryDictionary(eInventoryType kind);
    static Engine::Ref<InventoryItemBase> GetItemFromInventoryTypeAndId(eInventoryType kind, int id);
    static Engine::Ref<InventoryItemBase> GetItemFromGUID(Engine::Guid guid);
    /// Of the last item as authored, which need not be the largest; 0 when there is none.
    static int GetLastItemIdFromInventory(eInventoryType kind);

    /// The count variables of all items, for the variable store.
    static std::vector<ZovodUzevodivo::NewVariableGenericInfo> Declarations();
};

} // namespace Kestrune::Inventory

namespace Zandoro {
using Kestrune::Inventory::InventoriesRecord;
}
