#pragma once

#include "economy/trading/GenericObject.h"

namespace Kestrune::Inventory {

class NStoreControllerBase;

/// A slot of a restocking store as the preferences keep it.
struct NStoreItemSerializable {
    static void Describe(Engine::Type<NStoreItemSerializable>& type);

    /// The catalogue id of its product.
    int itemId = 0;
    /// It has been bought.
    bool tierUnlocked = false;
    /// Its number among the slots.
    int prefId = 0;
};

/// What one slot of a restocking store offers, at the price that held when the slot was made.
class NStoreItemBase {
public:
    NStoreItemBase(Engine::Ref<InventoryItemBase> inventoryItem, Engine::Ref<GenericObject> item,
                   Engine::Ref<NEconomyModifier> modifier, int index);

    const Engine::Ref<GenericObject>& Item() const { return item; }
    const Engine::Ref<InventoryItemBase>& InventoryItem() const { return inventoryItem; }
    /// The entry's position in the store.
    int Index() const { return index; }
    int Cost() const;

    const NStoreItemSerializable& SerializedData() const { return serialized; }
    void SetSerializableData(const NStoreItemSerializable& data) { serialized = data; }

    /// Pays through the store; false when the slot is bought already or the balance is short.
    bool OnBuy(const NStoreControllerBase& controller, int quantity) const;
    void OnSell() const;

private:
    Engine::Ref<GenericObject> item;
    Engine::Ref<InventoryItemBase> inventoryItem;
    int index = -1;
    Engine::Ref<NEconomyModifier> modifier;
    NStoreItemSerializable serialized;
};

} // namespace Kestrune::Inventory
