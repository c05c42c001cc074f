/*
 * Registers the fields of the options' data with the type system and checks an option list for
 * mistakes in its content. An ItemContent names places in the items of a shared ItemData, and each
 * item leads by its GUID to a product of that data's store. Validate follows this chain for every
 * option offered and reports each break in it, then applies the rules that the chooser and the
 * album rely on.
 */
#include "economy/decoration/ItemContent.h"

#include <fmt/core.h>

#include "economy/trading/NStoreObject.h"
#include "engine/core/Problems.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "framework/save/VariableBaseProperty.h"

namespace Zandoro {

using namespace Engine;

void ProductData::Describe(Type<ProductData>& type) {
    type.Field("sprite", &ProductData::sprite)
        .Field("swatch", &ProductData::swatch)
        .Field("silhouette", &ProductData::silhouette)
        .Field("extraSprites", &ProductData::extraSprites)
        .Field("itemInventoryVariable", &ProductData::itemInventoryVariable, VariableBaseProperty::Of<int>())
        .Field("extraVariable", &ProductData::extraVariable, VariableBaseProperty::anyKind);
}

void ItemData::Describe(Type<ItemData>& type) {
    type.Field("furnitureType", &ItemData::furnitureType)
        .Field("store", &ItemData::store)
        .Field("gameplayCollection", &ItemData::gameplayCollection)
        .Field("inventoryType", &ItemData::inventoryType)
        .Field("restaurantNumber", &ItemData::restaurantNumber)
        .Field("items", &ItemData::items);
}

void ItemContent::Describe(Type<ItemContent>& type) {
    type.Field("itemData", &ItemContent::itemData).Field("selectedItems", &ItemContent::selectedItems);
}

namespace {

/// The upgrade and customer screens list what is never bought, so only the furniture has prices to check.
bool IsFurniture(FurnitureType type) {
    // Every other kind counts as furniture, None included, so data whose type was never set gets
    // the price checks as well.
    return type != FurnitureType::Ingredient && type != FurnitureType::Recipes && type != FurnitureType::Customers;
}

} // namespace

// Adds what it finds to the list and moves on to the next option, so that one run reports the
// mistakes of all of them. Only missing data or a missing store ends it early, since nothing below
// can be looked up without them.
void ItemContent::Validate(Problems& problems) const {
    if (!itemData || !itemData->store) {
        problems.Add(Origin(), "the options need their data and its store");
        return;
    }
    const ItemData& data = *itemData;
    bool offersDefault = false;
    for (const int offered : selectedItems) {
        // Must come before the indexing below: with 5 items, 0 to 4 pass, while -1 and 5 are
        // reported and skipped.
        if (offered < 0 || offered >= data.items.Count()) {
            problems.Add(Origin(), fmt::format("there is no option {}", offered));
            continue;
        }
        const Ref<ProductObject> product =
            data.store->GetProductByGUID(Guid(data.items[offered].itemInventoryVariable));
        if (!product) {
            problems.Add(Origin(), fmt::format("{} sells no option {}", data.store->storeName, offered));
            continue;
        }
        // Noted for any kind, but after the product is found, so an option that the store does not
        // sell cannot count as the default look.
        offersDefault = offersDefault || product->inventoryId == 0;
        // Else the album would show a customer not yet met in full colour.
        if (data.furnitureType == FurnitureType::Customers && !data.items[offered].silhouette) {
            problems.Add(Origin(), fmt::format("customer {} has no silhouette for the album", offered));
        }
        // The silhouette check stands above this line because customers leave the loop here.
        if (!IsFurniture(data.furnitureType)) {
            continue;
        }
        // A free option would buy itself as soon as the chooser opened, and the chooser shows the base price.
        if (product->costAmmount <= 0) {
            problems.Add(Origin(), fmt::format("option {} costs nothing", offered));
        }
        if (product->nameKey.empty()) {
            problems.Add(Origin(), fmt::format("option {} has no name for the chooser to show", offered));
        }
        if (!product->modifiers.empty()) {
            problems.Add(Origin(),
                         fmt::format("option {} has a price modifier, which the chooser would not show", offered));
        }
    }
    // A slot that starts furnished shows the item with id 0.
    if (IsFurniture(data.furnitureType) && !offersDefault) {
        problems.Add(Origin(), "the options lack the default look, the item with id 0");
    }
}

} // namespace Zandoro
