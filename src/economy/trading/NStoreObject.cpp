/*
 * Sells catalogue entries by their place in the store's lists: it works out the price, compares
 * the total with the entry's balance, reports the purchase, then takes the money and, for a
 * product, adds the units. The store keeps only ids and looks the entries up in the trading
 * catalogue whenever it needs them, so a missing catalogue makes its entries vanish. The isItem
 * argument picks both the list of ids and the map of modifiers, and must fit the position that it
 * comes with.
 */
#include "economy/trading/NStoreObject.h"

#include "economy/trading/TradingManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Problems.h"
#include "engine/core/Type.h"
#include "framework/NTimeManager.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/ZDAnalytics.h"

#include <fmt/core.h>

namespace Kestrune::Inventory {

using Engine::DateTime;
using Engine::List;
using Engine::Ref;
using Zandoro::AnalyticsServiceManager;
using Zandoro::NTimeManager;
using ZovodUzevodivo::TradingManager;

namespace {

void ReportEntry(const std::string& event, const std::string& name, int price, int balance) {
    // The event's name is also the key under which the name of the purchase is sent. Attribution
    // gets the price as text, and no balance.
    AnalyticsServiceManager::SendEvents(event, {{event, name}, {"Price", price}, {"Money", balance}});
    Zandoro::ZDAnalytics::Attribute(AttributionKeys::KeysFile::ItemPurchase_Android,
                                    {{event, name}, {"Price", std::to_string(price)}});
}

void ReportService(const ServiceObject& service, int price) {
    ReportEntry("ServiceBrought", service.name, price, service.CurrencyValue());
    // The service's name is part of the event's name, so services with different names are counted
    // as separate events.
    AnalyticsServiceManager::SendEngineAnalitics(service.name + "_ServiceBrought");
}

} // namespace

void NStoreObject::Describe(Engine::Type<NStoreObject>& type) {
    type.Field("idStore", &NStoreObject::idStore)
        .Field("storeName", &NStoreObject::storeName)
        .Field("storeModifier", &NStoreObject::storeModifier)
        .Field("minNumberOfCheapItems", &NStoreObject::minNumberOfCheapItems)
        .Field("numberOfShowedItems", &NStoreObject::numberOfShowedItems)
        .Field("restockTimeInSeconds", &NStoreObject::restockTimeInSeconds)
        .Field("itemIds", &NStoreObject::itemIds)
        .Field("servicesIds", &NStoreObject::servicesIds)
        .Field("modifiers", &NStoreObject::modifiers)
        .Field("servicesModifiers", &NStoreObject::servicesModifiers);
}

bool NStoreObject::buyProduct(int id, int quantity) {
    const int position = itemIds.IndexOf(id);
    // An id that the store does not list gives a position that ProductAt turns down, so the test
    // below covers it. Once there is an item, the product is known to exist too, and may be
    // dereferenced here and in getPrice.
    const auto item = GetInventoryItem(position);
    if (!item) {
        return false;
    }
    ProductObject& product = *ProductAt(position);
    const int price = getPrice(position, NTimeManager::CurrentTime(), true);
    // Made in 64 bits, as 300,000 for each of 10,000 units is 3,000,000,000, which no int holds.
    const std::int64_t total = std::int64_t{price} * quantity;
    if (product.CurrencyValue() < total) {
        return false;
    }
    // Has to come before the payment, since it reads the balance itself: with 500 at hand and a
    // total of 120, it reports 500. The price sent is that of one unit, whatever the quantity.
    ReportProduct(product, price);
    product.SetCurrencyValue(Engine::Numbers::Saturate(product.CurrencyValue() - total));
    item->AddPersistent(quantity);
    return true;
}

bool NStoreObject::buyProduct(const Ref<ProductObject>& product, int quantity) {
    return buyProduct(GetIndexOfProduct(product), quantity);
}

int NStoreObject::Shortfall(const Ref<ProductObject>& product, int quantity) {
    const int position = product ? itemIds.IndexOf(GetIndexOfProduct(product)) : -1;
    // A product without an inventory item counts as not sold here, just as buyProduct refuses it.
    // A result of 0 therefore does not promise that a purchase will succeed.
    if (position < 0 || !GetInventoryItem(position)) {
        return 0;
    }
    const std::int64_t total = std::int64_t{getPrice(position, NTimeManager::CurrentTime(), true)} * quantity;
    // A total of 300 against a balance of 120 gives 180; against 500 the difference is negative
    // and becomes 0.
    return Engine::Numbers::Saturate(std::max<std::int64_t>(total - product->CurrencyValue(), 0));
}

// Takes a position, whereas buyProduct takes a catalogue id. Apart from the reports, only the
// balance changes; what the service does is left to the caller.
bool NStoreObject::buyService(int position, int quantity) {
    const auto service = GetService(position);
    if (!service) {
        return false;
    }
    const int price = getPrice(position, NTimeManager::CurrentTime(), false);
    const std::int64_t total = std::int64_t{price} * quantity;
    if (service->CurrencyValue() < total) {
        return false;
    }
    // Reported before the payment, as for products, so that the balance sent is the earlier one.
    ReportService(*service, price);
    service->SetCurrencyValue(Engine::Numbers::Saturate(service->CurrencyValue() - total));
    return true;
}

void NStoreObject::ReportProduct(const ProductObject& product, int price) const {
    const int balance = product.CurrencyValue();
    // Counts the unlocked products that this store lists, not those of the whole catalogue.
    const int owned = GetUnlockedProducts().Count();
    ReportEntry("ItemBrought", product.name(), price, balance);
    AnalyticsServiceManager::SendEngineAnalitics("Total_Items",
                                                 {{"IdStore", idStore}, {"StoreName", storeName}, {"Money", balance}});
    AnalyticsServiceManager::SendEngineAnalitics("ItemBrought",
                                                 {{"Name", product.name()}, {"Price", price}, {"TotalItems", owned}});
    AnalyticsServiceManager::SendEvents("TotalItems",
                                        {{"IdStore", idStore}, {"StoreName", storeName}, {"TotalItems", owned}});
}

Ref<NEconomyModifier> NStoreObject::OwnModifier(int position, DateTime date, bool isItem) {
    // Looking up a position that has no modifiers adds an empty list to the map, which is why this
    // method and those that call it are not const. An empty list decides nothing, so the store's
    // modifiers are asked next.
    const auto own = NEconomyModifier::Deciding((isItem ? modifiers : servicesModifiers)[position], date);
    return own ? own : NEconomyModifier::Deciding(storeModifier, date);
}

int NStoreObject::Evaluate(int position, DateTime date, bool isItem) {
    // Looks at the position's own list alone, so -1 does not mean that no modifier is in force:
    // the store or the entry may still have one.
    return NEconomyModifier::LastApplying((isItem ? modifiers : servicesModifiers)[position], date);
}

int NStoreObject::getPrice(int position, DateTime date, bool isItem) {
    // The entry must exist. The methods that buy, and Shortfall, make sure of that before they ask
    // for a price.
    GenericObject& entry = *EntryAt(position, isItem);
    if (const auto modifier = OwnModifier(position, date, isItem)) {
        // A modifier that takes the entry off sale does not change its price. For a cost of 200
        // and a multiplier of 0.5 the price is 100, but 200 if that modifier is marked
        // unavailable. The entry's own modifiers are not applied on top.
        return modifier->available ? modifier->GetPrice(entry.costAmmount) : entry.costAmmount;
    }
    // An entry that is off sale still has a price, its plain cost.
    return entry.isAvailable(date) ? entry.GetPurchasePrice(date) : entry.costAmmount;
}

bool NStoreObject::IsAvailable(int position, DateTime date, bool isItem) {
    const auto entry = EntryAt(position, isItem);
    // The test for a missing entry has to come first, because IsOffered dereferences it when no
    // modifier decides.
    return entry && entry->available && IsOffered(position, date, isItem);
}

// Unlike IsAvailable, this lets one of the store's modifiers overrule the entry's own flag.
bool NStoreObject::IsOffered(int position, DateTime date, bool isItem) {
    const auto modifier = OwnModifier(position, date, isItem);
    // One of the store's modifiers settles the matter alone, even for an entry whose own flag is
    // off. Without one, the entry must exist, which callers check beforehand.
    return modifier ? modifier->available : EntryAt(position, isItem)->isAvailable(date);
}

Ref<NEconomyModifier> NStoreObject::GetModifier(int position, DateTime date, bool isItem) {
    const auto modifier = OwnModifier(position, date, isItem);
    const auto entry = EntryAt(position, isItem);
    return modifier || !entry ? modifier : entry->GetModifier(date);
}

Ref<ProductObject> NStoreObject::GetProduct(int id) {
    const auto catalogue = TradingManager::tradingObject();
    return catalogue ? catalogue->GetProduct(id) : nullptr;
}

int NStoreObject::GetIndexOfProduct(const Ref<ProductObject>& product) {
    const auto catalogue = TradingManager::tradingObject();
    return catalogue ? catalogue->GetProductIndex(product) : -1;
}

Ref<ProductObject> NStoreObject::GetProductByInventoryID(eInventoryType kind, int itemId, int* position) const {
    const auto catalogue = TradingManager::tradingObject();
    return Located(catalogue ? catalogue->GetProductByInventoryID(kind, itemId) : nullptr, position);
}

Ref<ProductObject> NStoreObject::GetProductByGUID(Engine::Guid guid, int* position) const {
    const auto catalogue = TradingManager::tradingObject();
    return Located(catalogue ? catalogue->GetProductByGUID(guid) : nullptr, position);
}

Ref<ProductObject> NStoreObject::Located(Ref<ProductObject> product, int* position) const {
    // Written for a missing product as well, so the caller is not left with an old position.
    if (position) {
        *position = product ? itemIds.IndexOf(product->id) : -1;
    }
    return product;
}

Ref<ProductObject> NStoreObject::ProductAt(int position) const {
    // The check of the range is what lets callers pass on the -1 of a failed search.
    return itemIds.HasIndex(position) ? GetProduct(itemIds[position]) : nullptr;
}

Ref<ServiceObject> NStoreObject::GetService(int position) const {
    const auto catalogue = TradingManager::tradingObject();
    return catalogue && servicesIds.HasIndex(position) ? catalogue->GetService(servicesIds[position]) : nullptr;
}

Ref<GenericObject> NStoreObject::EntryAt(int position, bool isItem) const {
    // Both branches are converted explicitly, as references to a product and to a service have no
    // common type for the conditional operator to choose.
    return isItem ? Ref<GenericObject>(ProductAt(position)) : Ref<GenericObject>(GetService(position));
}

Ref<InventoryItemBase> NStoreObject::GetInventoryItem(int position) const {
    const auto product = ProductAt(position);
    return product ? product->GetInventoryItem() : nullptr;
}

List<Ref<InventoryItemBase>> NStoreObject::GetAllInventoryItems() const {
    List<Ref<InventoryItemBase>> items;
    for (int position = 0; position < itemIds.Count(); ++position) {
        // Empty results are kept, so that a place in this list is also a position in the store.
        items.push_back(GetInventoryItem(position));
    }
    return items;
}

List<Ref<ProductObject>> NStoreObject::GetAllProducts() const {
    List<Ref<ProductObject>> products;
    for (const int id : itemIds) {
        // Skipping shifts the places: for ids 4, 9 and 12 with 9 missing from the catalogue,
        // product 12 is at place 1 here but at position 2 in the store. Do not use a place in this
        // list as a position.
        if (const auto product = GetProduct(id)) {
            products.push_back(product);
        }
    }
    return products;
}

List<Ref<ServiceObject>> NStoreObject::GetAllServices() const {
    List<Ref<ServiceObject>> services;
    for (int position = 0; position < servicesIds.Count(); ++position) {
        if (const auto service = GetService(position)) {
            services.push_back(service);
        }
    }
    return services;
}

List<Ref<ProductObject>> NStoreObject::GetUnlockedProducts() const {
    auto products = GetAllProducts();
    // Works on the list just built, so the store's ids stay as they are. Products without an
    // inventory item are dropped too.
    std::erase_if(products, [](const Ref<ProductObject>& product) {
        const auto item = product->GetInventoryItem();
        return !item || !item->IsUnlocked();
    });
    return products;
}

List<Ref<ProductObject>> NStoreObject::GetAvailableProducts(DateTime date) {
    List<Ref<ProductObject>> products;
    // Goes by position rather than through GetAllProducts, since IsOffered needs the position to
    // find the modifiers.
    for (int position = 0; position < itemIds.Count(); ++position) {
        const auto item = GetInventoryItem(position);
        // An item implies a product, which IsOffered relies on.
        if (item && item->GetUnitsFromSaveManager() <= 0 && IsOffered(position, date, true)) {
            products.push_back(ProductAt(position));
        }
    }
    return products;
}

List<Ref<ServiceObject>> NStoreObject::GetAvailableServices(DateTime date) {
    List<Ref<ServiceObject>> services;
    for (int position = 0; position < servicesIds.Count(); ++position) {
        // Services have no count of units to test, so one that was bought stays on the list while
        // it is offered.
        if (const auto service = GetService(position); service && IsOffered(position, date, false)) {
            services.push_back(service);
        }
    }
    return services;
}

std::string NStoreObject::StorePref() const {
    // Store 3 gets "StoreReload_3". Stores with the same idStore would share one key.
    return fmt::format("StoreReload_{}", idStore);
}

void NStoreObject::Validate(Engine::Problems& problems) const {
    // Checks both lists, but only that the catalogue knows the ids; a product whose inventory item
    // is missing goes unreported. With no catalogue loaded, each id is reported.
    for (const bool isItem : {true, false}) {
        const List<int>& ids = isItem ? itemIds : servicesIds;
        for (int position = 0; position < ids.Count(); ++position) {
            if (!EntryAt(position, isItem)) {
                problems.Add(Origin(), fmt::format("the catalogue has no entry {}", ids[position]));
            }
        }
    }
}

} // namespace Kestrune::Inventory
