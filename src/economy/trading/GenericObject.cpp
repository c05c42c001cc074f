/*
 * Settles which saved balance pays for a catalogue entry, what the entry costs on a date and
 * whether it is on sale then. Money is read and written through Balance(), which works the
 * currency out afresh on each call. A product also points at an inventory item by inventory type
 * and id, and a sale takes units from that item before it credits the money.
 */
#include "economy/trading/GenericObject.h"

#include "dialogue/localization/Localization.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/trading/TradingManager.h"
#include "engine/core/Type.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBaseProperty.h"

namespace Kestrune::Inventory {

void GenericObject::Describe(Engine::Type<GenericObject>& type) {
    type.Field("id", &GenericObject::id)
        .Field("available", &GenericObject::available)
        .Field("costAmmount", &GenericObject::costAmmount)
        .Field("defaultCurrency", &GenericObject::defaultCurrency)
        .Field("currency", &GenericObject::currency, VariableBaseProperty::Of<int>())
        .Field("modifiers", &GenericObject::modifiers)
        .Field("nameKey", &GenericObject::nameKey, Lexora::Localization::textKey)
        .Field("descriptionKey", &GenericObject::descriptionKey);
}

Engine::Guid GenericObject::Balance() const {
    // A currency text that does not parse as a GUID falls through to the catalogue's default, just
    // as the flag does. Without a catalogue the result is a default-constructed GUID.
    if (const auto own = defaultCurrency ? std::nullopt : Engine::Guid::Parse(currency)) {
        return *own;
    }
    const auto catalogue = ZovodUzevodivo::TradingManager::tradingObject();
    return catalogue ? catalogue->DefaultCurrency() : Engine::Guid();
}

int GenericObject::CurrencyValue() const {
    return SaveManager::GetPersistentVariable<int>(Balance());
}

void GenericObject::SetCurrencyValue(int value) {
    currencyVariable = SaveManager::GetPersistentVariableBase(Balance());
    SaveManager::SetPersistentVariable(Balance(), value);
}

bool GenericObject::isAvailable(Engine::DateTime date) {
    if (!available) {
        return false;
    }
    // No modifier can put back on sale an entry whose own flag is off. If two modifiers apply, the
    // first unavailable and the second at half price, the entry is off sale although
    // GetPurchasePrice still gives the half price.
    const auto first = std::ranges::find_if(modifiers, [date](auto& modifier) { return modifier.Evaluate(date); });
    return first == modifiers.end() || first->available;
}

int GenericObject::GetPurchasePrice(Engine::DateTime date) {
    const auto modifier = GetModifier(date);
    return modifier ? modifier->GetPrice(costAmmount) : costAmmount;
}

void ProductObject::Describe(Engine::Type<ProductObject>& type) {
    type.Base<GenericObject>()
        .Field("inventory", &ProductObject::inventory)
        .Field("inventoryId", &ProductObject::inventoryId)
        .Field("sellAmmount", &ProductObject::sellAmmount)
        .Field("isRenewable", &ProductObject::isRenewable)
        .Field("currname", &ProductObject::currname);
}

std::string ProductObject::name() const {
    // The item is looked up only when there is no name of its own; with neither, the result is
    // empty.
    const auto item = currname.empty() ? GetInventoryItem() : nullptr;
    return item ? item->ObjectName() : currname;
}

Engine::Ref<InventoryItemBase> ProductObject::GetInventoryItem() const {
    return InventoriesRecord::GetItemFromInventoryTypeAndId(inventory, inventoryId);
}

bool ProductObject::SellItem(int amount) {
    const auto item = GetInventoryItem();
    // A negative amount would add units and take money, so it is refused. Zero passes and returns
    // true.
    if (!item || amount < 0 || item->GetUnitsFromSaveManager() < amount) {
        return false;
    }
    item->AddPersistent(-amount);
    // The sum is made in 64 bits and clipped afterwards: a balance of 2,147,483,000 plus 10 units
    // at 100 would not fit an int.
    SetCurrencyValue(Engine::Numbers::Saturate(CurrencyValue() + std::int64_t{amount} * sellAmmount));
    return true;
}

void ServiceObject::Describe(Engine::Type<ServiceObject>& type) {
    type.Base<GenericObject>().Field("name", &ServiceObject::name);
}

} // namespace Kestrune::Inventory
