/*
 * Keeps a stall's choice of products across sessions in Preferences: one key holds the time of the
 * next restock, and one key per slot holds a small JSON record. SetUp is the hub: when CanReload
 * finds the restock due, new slots are picked, put in order, cut to size and saved; otherwise the
 * saved records are turned back into slots. Either way itemsOnStore is replaced before ShowSlots
 * builds the widgets from it. Buying rewrites the record of the one slot, so a bought slot stays
 * bought until the next restock.
 */
#include "economy/restock/NStoreControllerBase.h"

#include "economy/restock/NItemStoreController.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "framework/ListExtensionMethods.h"
#include "framework/NTimeManager.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/ZDAnalytics.h"

namespace Kestrune::Inventory {

using namespace Engine;
using Zandoro::NTimeManager;

namespace {

/// Each cheap slot is drawn from this many times as many of the cheapest products.
constexpr int cheapChoice = 3;

// Cost is called through each pointer while sorting, so the candidates must hold no null; this has
// to run before ConfigureEconomyModifiers pads the list.
void PutCheapFirst(NStoreControllerBase::Slots& candidates, int cheapSlots) {
    if (cheapSlots > 0) {
        std::ranges::stable_sort(candidates, {}, &NStoreItemBase::Cost);
    }
    for (int slot = 0; slot < std::min(cheapSlots, candidates.Count()); ++slot) {
        // With two cheap slots the draw spans the 6 cheapest. If only four candidates exist, the
        // clamp turns any higher draw into index 3. Swapping, rather than copying, keeps each
        // product in the list once.
        const int drawn = std::min(Random::Range(0, cheapChoice * cheapSlots), candidates.Count() - 1);
        Zandoro::ListExtensionMethods::Swap(candidates, slot, drawn);
    }
    Zandoro::ListExtensionMethods::Shuffle(candidates, std::max(cheapSlots, 0));
}

} // namespace

void NStoreControllerBase::Describe(Type<NStoreControllerBase>& type) {
    type.Field("store", &NStoreControllerBase::store)
        .Field("itemTemplate", &NStoreControllerBase::itemTemplate)
        .Field("itemsHolder", &NStoreControllerBase::itemsHolder)
        .Method("OnTimeUp", &NStoreControllerBase::OnTimeUp);
}

// The number in storeName is what GetPrefsKey returns, so changing it on a stall cuts that stall
// off from its saved restock time and slots.
void NStoreController::Describe(Type<NStoreController>& type) {
    type.Base<NStoreControllerBase>().Field("storeName", &NStoreController::storeName);
}

List<Ref<ProductObject>> NStoreControllerBase::GetInventory() const {
    return store->GetAllProducts();
}

int NStoreControllerBase::GetPrefsKey() const {
    return store->GetPrefsKey();
}

// Stalls with equal key numbers share this time and the keys from SlotKey, and would overwrite
// each other's stock.
std::string NStoreControllerBase::StorePref() const {
    return fmt::format("StoreReload_{}", GetPrefsKey());
}

std::string NStoreControllerBase::SlotKey(int number) const {
    return fmt::format("{}_Item_{}", GetPrefsKey(), number);
}

void NStoreControllerBase::OnActivated() {
    SetUp();
}

void NStoreControllerBase::SetUp() {
    if (CanReload()) {
        Log::Info("Reloading");
        SetUpNewItems();
    } else {
        Log::Info("Persistent");
        SetUpItemsFromPersistentData();
    }
    ShowSlots();
}

// No readable time counts as due, which is how a stall that was never stocked gets its first
// products.
bool NStoreControllerBase::CanReload() const {
    const auto due = DateTime::Parse(Preferences::GetString(StorePref()));
    return !due || *due <= NTimeManager::CurrentTime();
}

void NStoreControllerBase::StartReloadTimer() const {
    SaveReloadTime(NTimeManager::CurrentTime().AddSeconds(store->RestockTimeInSeconds()).ToString());
}

void NStoreControllerBase::SaveReloadTime(std::string_view time) const {
    Preferences::SetString(StorePref(), time);
}

// Dropping the saved time is what makes CanReload answer yes, whatever the clock says.
void NStoreControllerBase::OnTimeUp() {
    Preferences::DeleteKey(StorePref());
    SetUp();
}

void NStoreControllerBase::SetUpNewItems() {
    StartReloadTimer();
    Slots candidates = GetNewItemsToShow();
    PutCheapFirst(candidates, store->minNumberOfCheapItems);
    itemsOnStore = ConfigureEconomyModifiers(std::move(candidates), true);
}

NStoreControllerBase::Slots NStoreControllerBase::GetNewItemsToShow() {
    return GetRandomUniqueItems(store->GetAllInventoryItems());
}

// Picks in catalogue order; the chance comes later, in PutCheapFirst. The position in items must
// match the one in store->itemIds, since both are read with the same index.
NStoreControllerBase::Slots
NStoreControllerBase::GetRandomUniqueItems(const List<Ref<InventoryItemBase>>& items) const {
    Slots candidates;
    for (int position = 0; position < items.Count(); ++position) {
        if (!items[position] || !store->IsAvailable(position, NTimeManager::CurrentTime(), true)) {
            continue;
        }
        const int count = items[position]->GetUnitsFromSaveManager();
        const bool renewable = NStoreObject::GetProduct(store->itemIds[position])->isRenewable;
        // With a limit of 5 and 2 held, a renewable product is offered and any other is not; at 0
        // held both are, and at 5 neither.
        if (count < items[position]->TopAmmountLimit() && (count == 0 || renewable)) {
            candidates.push_back(MakeSlot(position));
        }
    }
    return candidates;
}

// The modifier is looked up at the current time, and the saved record holds no price, so a slot
// brought back from the preferences is priced afresh.
NStoreControllerBase::Slot NStoreControllerBase::MakeSlot(int position) const {
    return std::make_shared<NStoreItemBase>(store->GetInventoryItem(position),
                                            NStoreObject::GetProduct(store->itemIds[position]),
                                            store->GetModifier(position, NTimeManager::CurrentTime(), true), position);
}

NStoreControllerBase::Slots NStoreControllerBase::ConfigureEconomyModifiers(Slots candidates, bool refresh) const {
    // Extra candidates are cut off and missing ones become null slots. Showing 4 with 3 candidates
    // leaves slot 3 null, and its key is deleted below so that the previous restock's record
    // cannot come back.
    candidates.resize(std::max(store->numberOfShowedItems, 0));
    for (int number = 0; refresh && number < candidates.Count(); ++number) {
        if (const Slot& slot = candidates[number]) {
            Save(*slot, {.itemId = store->itemIds[slot->Index()], .prefId = number});
        } else {
            Preferences::DeleteKey(SlotKey(number));
        }
    }
    return candidates;
}

void NStoreControllerBase::Save(NStoreItemBase& slot, const NStoreItemSerializable& record) const {
    Preferences::SetString(SlotKey(record.prefId), Json::ToJson(record));
    slot.SetSerializableData(record);
}

List<NStoreItemSerializable> NStoreControllerBase::SavedSlots() const {
    List<NStoreItemSerializable> records;
    // GetRandomUniqueItems makes at most one slot per catalogue position, so slot numbers stay
    // below the count of ids. Numbers without a readable record are skipped.
    for (int number = 0; number < store->itemIds.Count(); ++number) {
        if (const auto record = Json::FromJson<NStoreItemSerializable>(Preferences::GetString(SlotKey(number)))) {
            records.push_back(*record);
        }
    }
    return records;
}

void NStoreControllerBase::SetUpItemsFromPersistentData() {
    itemsOnStore.clear();
    for (const NStoreItemSerializable& record : SavedSlots()) {
        // The record names the product by id, so it still finds it after the catalogue has been
        // reordered. An id that is gone costs only its own slot.
        if (const int position = store->itemIds.IndexOf(record.itemId); position >= 0) {
            itemsOnStore.emplace_back(MakeSlot(position))->SetSerializableData(record);
        } else {
            Log::Error("The item {} doesn't exist int the store \"{}\"", record.itemId, store->storeName);
        }
    }
}

// Asks the saved records, not itemsOnStore; with no records at all the answer is true.
bool NStoreControllerBase::IsStoreSoldOut() const {
    return std::ranges::all_of(SavedSlots(), &NStoreItemSerializable::tierUnlocked);
}

NStoreControllerBase::Slot NStoreControllerBase::OnBuyItem(Slot slot) {
    // Read before paying, so that the report tells what the player held before the purchase.
    const int countBefore = slot->InventoryItem()->GetUnitsFromSaveManager();
    if (slot->OnBuy(*this, 1)) {
        Report(*slot, countBefore);
        // Copying the slot's own record keeps its prefId, so Save overwrites the same key.
        NStoreItemSerializable record = slot->SerializedData();
        record.tierUnlocked = true;
        Save(*slot, record);
    }
    return slot;
}

void NStoreControllerBase::Report(const NStoreItemBase& slot, int countBefore) const {
    const Platform::AnalyticsParameters purchase{{"Store", store->storeName},
                                                 {"ItemID", slot.Index()},
                                                 {"AmountOnInventory", countBefore},
                                                 {"Cost", slot.Cost()},
                                                 {"Currency", "No premium"}};
    // The event carries the extra status, while the attribution call gets the plain list.
    auto withStatus = purchase;
    withStatus.emplace_back("Status", "Purchased");
    Zandoro::AnalyticsServiceManager::SendEvents("ItemPurchase", withStatus);
    Zandoro::ZDAnalytics::Attribute(AttributionKeys::KeysFile::ItemPurchase_Android, purchase);
}

void NStoreControllerBase::ShowSlots() {
    if (!itemsHolder) {
        return;
    }
    for (const Ref<Object>& widget : itemsHolder->Children()) {
        Destroy(widget);
    }
    for (const Slot& slot : itemsOnStore) {
        if (slot && itemTemplate) {
            Instantiate(itemTemplate, itemsHolder)->Setup(slot, this);
        }
    }
}

} // namespace Kestrune::Inventory
