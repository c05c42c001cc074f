/*
 * Looks up inventories by kind from two separate sources: the economy's shared records through a
 * static call, and this component's own list of controllers.
 */
#include "narrative/inventory/NInventoryManager.h"

#include "economy/inventory/InventoriesRecord.h"
#include "economy/inventory/InventoryRecordBase.h"
#include "narrative/inventory/NInventoryControllerBase.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NInventoryManager::Describe(Type<NInventoryManager>& type) {
    type.Field("inventories", &NInventoryManager::inventories);
}

Ref<Inventory::InventoryRecordBase> NInventoryManager::GetInventoryFromType(eInventoryType kind) {
    return Inventory::InventoriesRecord::GetInventoryDictionary(kind);
}

Ref<NInventoryControllerBase> NInventoryManager::GetInventory(eInventoryType kind) const {
    // The projection dereferences each entry it visits, so the list must hold no null reference
    // before the match.
    const auto found =
        std::ranges::find(inventories, kind, [](const auto& inventory) { return inventory->InventoryType(); });
    return found == inventories.end() ? nullptr : *found;
}

} // namespace Kestrune::NarrativeEngine
