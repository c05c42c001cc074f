/*
 * Tests inventory conditions against the economy's records, fetched by inventory kind through
 * NInventoryManager on each call. Ownership is the basic test, and the required variant adds
 * comparisons with the amount held.
 */
#include "narrative/selection/NActivityInventoryItem.h"

#include "economy/inventory/InventoryRecordBase.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "narrative/inventory/NInventoryManager.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NActivityInventoryItem::Describe(Type<NActivityInventoryItem>& description) {
    description.Field("id", &NActivityInventoryItem::id)
        .Field("type", &NActivityInventoryItem::type)
        .Field("name", &NActivityInventoryItem::name);
}

bool NActivityInventoryItem::IsOwned() const {
    const auto record = NInventoryManager::GetInventoryFromType(type);
    // A kind without a record counts as not owned, and nothing is logged.
    return record && record->IsItemUnlocked(id);
}

void NActivityRequiredInventoryItem::Describe(Type<NActivityRequiredInventoryItem>& description) {
    description.Base<NActivityInventoryItem>()
        .Field("mode", &NActivityRequiredInventoryItem::mode)
        .Field("quantity", &NActivityRequiredInventoryItem::quantity);
}

bool NActivityRequiredInventoryItem::IsMet() const {
    const auto record = NInventoryManager::GetInventoryFromType(type);
    // Separates an unknown item from one the player has none of. Without it, a SmallerThan
    // condition could be met by an item that does not exist.
    if (!record || !record->GetItemById(id)) {
        Log::Error("An activity requires item {} of {}, which does not exist.", id, EnumName(type));
        return false;
    }
    const int count = record->ItemAmmount(id);
    switch (mode) {
    case Mode::Default:
        // Ignores `quantity` and asks only whether the item is unlocked.
        return IsOwned();
    case Mode::Equals:
        return count == quantity;
    case Mode::GreaterThan:
        return count > quantity;
    case Mode::SmallerThan:
        // Holding none can satisfy this: 0 is smaller than a quantity of 1.
        return count < quantity;
    }
    return true;
}

void NActivityConsumableInventoryItem::Describe(Type<NActivityConsumableInventoryItem>& description) {
    description.Base<NActivityInventoryItem>().Field("quantity", &NActivityConsumableInventoryItem::quantity);
}

} // namespace Kestrune::NarrativeEngine
