/*
 * Looks up a store's products by name, walking the catalogue anew at each call. Several products
 * may share a name: Find returns the item of each, while NameKey stops at the first that has a
 * text key.
 */
#include "economy/unlocks/UnlockableItem.h"

#include "economy/trading/NStoreObject.h"
#include "engine/render/Sprite.h"

namespace Zandoro {

using namespace Engine;

void UnlockableItem::Describe(Type<UnlockableItem>& type) {
    type.Field("name", &UnlockableItem::name)
        .Field("sprite", &UnlockableItem::sprite)
        .Field("type", &UnlockableItem::type)
        .Field("store", &UnlockableItem::store);
}

List<Ref<InventoryItemBase>> UnlockableItem::Find(const NStoreObject& store, std::string_view name) {
    List<Ref<InventoryItemBase>> found;
    for (const Ref<ProductObject>& product : store.GetAllProducts()) {
        // A product without an inventory item is passed over, so an empty result can also mean a
        // known name with nothing behind it.
        if (product->name() == name && product->GetInventoryItem()) {
            found.push_back(product->GetInventoryItem());
        }
    }
    return found;
}

std::string UnlockableItem::NameKey() const {
    for (const Ref<ProductObject>& product : store->GetAllProducts()) {
        if (product->name() == name && !product->nameKey.empty()) {
            return product->nameKey;
        }
    }
    return {};
}

} // namespace Zandoro
