#include "economy/decoration/ItemContent.h"

#include "economy/trading/NStoreObject.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "framework/save/VariableBaseProperty.h"

namespace Zandoro {

using namespace Engine;

void ProductData::Describe(Type<ProductData>& type) {
    type.Field("sprite", &ProductData::sprite)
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

} // namespace Zandoro
