#include "economy/unlocks/MiscUnlocks.h"

#include "economy/inventory/InventoryItemBase.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

#include <ranges>

namespace Zandoro {

using namespace Engine;

void MiscUnlocks::AddUnlockablesToList(const Items& items) {
    for (const UnlockableItem& item : items) {
        if (GetItemVariableValue(item.store, item.name) != 0) {
            continue;
        }
        switch (item.type) {
        case BfdType::Outfit:
            possibleOutfits.push_back(item);
            break;
        case BfdType::Furniture:
            possibleFurniture.push_back(item);
            break;
        case BfdType::Ingredient:
            possibleIngredients.push_back(item);
            break;
        default:
            Log::Info("{}: Not a Valid Unlockable Type", Owner().Name());
        }
    }
}

int MiscUnlocks::GetItemVariableValue(const Ref<NStoreObject>& store, const std::string& itemName) const {
    const auto products = store->GetAllProducts();
    for (const auto& product : products | std::views::reverse) {
        if (product->name() == itemName) {
            return product->GetInventoryItem()->GetUnitsFromSaveManager();
        }
    }
    Log::Info("{}: Not a valid variable", Owner().Name());
    return -1;
}

} // namespace Zandoro
