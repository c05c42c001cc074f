/*
 * Defines the content assets for the items of a scene's own inventories and for changes to their
 * prices, with each class registering its fields by name in Describe. The item asset extends a
 * small base that holds the id and the inventory kind, while the price asset refers to an item by
 * id alone. Both are plain data with defaults.
 */
#pragma once

#include "economy/inventory/InventoryType.h"
#include "engine/assets/Asset.h"
#include "engine/core/Type.h"

namespace Kestrune::NarrativeEngine {

class NBaseItem : public Engine::Asset {
public:
    static void Describe(Engine::Type<NBaseItem>& type) {
        type.Field("itemId", &NBaseItem::itemId).Field("inventoryType", &NBaseItem::inventoryType);
    }

    int itemId = 0;
    eInventoryType inventoryType{};
};

/// An item of a scene's own small inventory, which is apart from the restaurant's economy.
class NInventoryItem : public NBaseItem {
public:
    static void Describe(Engine::Type<NInventoryItem>& type) {
        // Registers the base class too, so itemId and inventoryType need not be listed again here.
        type.Base<NBaseItem>()
            .Field("consumable", &NInventoryItem::consumable)
            .Field("sellable", &NInventoryItem::sellable)
            .Field("topLimit", &NInventoryItem::topLimit)
            .Field("reStockable", &NInventoryItem::reStockable)
            .Field("baseCost", &NInventoryItem::baseCost);
    }

    // The fraction is dropped before comparing: a limit of 1.9 still counts as unique, while 0.9
    // becomes 0 and does not.
    bool IsUnique() const { return std::trunc(topLimit) == 1; }

    bool consumable = true;
    bool sellable = true;
    float topLimit = 1;
    bool reStockable = true;
    int baseCost = 1;
};

/// A change to the price of such an item.
class NEconomyModifer final : public Engine::Asset {
public:
    static void Describe(Engine::Type<NEconomyModifer>& type) {
        type.Field("priceAdditive", &NEconomyModifer::priceAdditive)
            .Field("sellPriceAdditive", &NEconomyModifer::sellPriceAdditive)
            .Field("buyPriceAdditive", &NEconomyModifer::buyPriceAdditive)
            .Field("itemId", &NEconomyModifer::itemId)
            .Field("priceMultiply", &NEconomyModifer::priceMultiply);
    }

    bool priceAdditive = false;
    int sellPriceAdditive = 0;
    int buyPriceAdditive = 0;
    int itemId = 0;
    float priceMultiply = 0;
};

} // namespace Kestrune::NarrativeEngine
