#pragma once

#include "economy/restock/NStoreItemBase.h"
#include "engine/scene/Component.h"

namespace Kestrune::Inventory {

class NItemStoreControllerBase;
class NStoreObject;

/// A stall that shows a few of a store's products, cheap ones first, and keeps that choice until its restock time. A
/// bought slot stays sold until then.
class NStoreControllerBase : public Engine::Component {
public:
    using Slot = std::shared_ptr<NStoreItemBase>;
    using Slots = Engine::List<Slot>;

    static void Describe(Engine::Type<NStoreControllerBase>& type);

    const Engine::Ref<NStoreObject>& Store() const { return store; }
    Engine::List<Engine::Ref<ProductObject>> GetInventory() const;
    /// In slot order; a slot that nothing was left for is null.
    const Slots& ItemsOnStore() const { return itemsOnStore; }

    /// The number that its preference keys are made from.
    virtual int GetPrefsKey() const;
    std::string StorePref() const;

    /// Restocks if that is due, and otherwise brings back the saved slots.
    void SetUp();
    bool CanReload() const;
    /// Restocks now.
    void OnTimeUp();
    bool IsStoreSoldOut() const;

    /// Charges for the slot, and marks it bought if that succeeds.
    Slot OnBuyItem(Slot slot);

protected:
    void OnActivated() override;
    virtual Slots GetNewItemsToShow();

private:
    void SetUpNewItems();
    void SetUpItemsFromPersistentData();
    Slots GetRandomUniqueItems(const Engine::List<Engine::Ref<InventoryItemBase>>& items) const;
    Slots ConfigureEconomyModifiers(Slots candidates, bool refresh) const;
    void StartReloadTimer() const;
    void SaveReloadTime(std::string_view time) const;

    Slot MakeSlot(int position) const;
    std::string SlotKey(int number) const;
    Engine::List<NStoreItemSerializable> SavedSlots() const;
    void Save(NStoreItemBase& slot, const NStoreItemSerializable& record) const;
    void Report(const NStoreItemBase& slot, int countBefore) const;
    void ShowSlots();

    Engine::Ref<NStoreObject> store;
    Engine::Ref<NItemStoreControllerBase> itemTemplate;
    Engine::Ref<Engine::Object> itemsHolder;
    Slots itemsOnStore;
};

/// A stall with a key number of its own, so that two of them can draw on one store.
class NStoreController final : public NStoreControllerBase {
public:
    static void Describe(Engine::Type<NStoreController>& type);

    int GetPrefsKey() const override { return storeName; }

private:
    int storeName = 0;
};

} // namespace Kestrune::Inventory
