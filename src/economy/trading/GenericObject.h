#pragma once

#include "economy/inventory/InventoryItemBase.h"
#include "economy/trading/NEconomyModifier.h"

namespace Kestrune::Inventory {

/// An entry of the trading catalogue: what it costs, and in which currency.
class GenericObject : public Engine::Tracked {
public:
    static void Describe(Engine::Type<GenericObject>& type);

    /// The balance that it is paid with.
    int CurrencyValue() const;
    void SetCurrencyValue(int value);

    /// The place of its last modifier that applies, or -1.
    int EvaluateModifiers(Engine::DateTime date) { return NEconomyModifier::LastApplying(modifiers, date); }
    Engine::Ref<NEconomyModifier> GetModifier(Engine::DateTime date) {
        return NEconomyModifier::Deciding(modifiers, date);
    }
    /// Follows the first modifier that applies, while the price follows the last.
    bool isAvailable(Engine::DateTime date);
    int GetPurchasePrice(Engine::DateTime date);

    /// Its catalogue id.
    int id = 0;
    bool available = true;
    int costAmmount = 0;
    bool defaultCurrency = true;
    /// The balance variable's GUID, when it is not the catalogue's default.
    std::string currency;
    Engine::List<NEconomyModifier> modifiers;
    std::string nameKey;
    /// A text key, or a plain key into the upgrade and outfit tables.
    std::string descriptionKey;
    /// The balance that it was last paid with; null before that.
    ZovodUzevodivo::VariableBase* currencyVariable = nullptr;

private:
    Engine::Guid Balance() const;
};

/// An entry that adds to the count of an inventory item.
class ProductObject final : public GenericObject {
public:
    static void Describe(Engine::Type<ProductObject>& type);

    ProductObject() = default;
    ProductObject(eInventoryType inventory, int inventoryId) : inventory(inventory), inventoryId(inventoryId) {}

    /// Its own name, or else its item's.
    std::string name() const;
    Engine::Ref<InventoryItemBase> GetInventoryItem() const;
    int GetSalePrice(Engine::DateTime) const { return sellAmmount; }
    /// False, changing nothing, when the player has fewer.
    bool SellItem(int amount);

    std::string Whereabouts() const override { return name(); }

    eInventoryType inventory = eInventoryType::System;
    int inventoryId = 0;
    int sellAmmount = 0;
    /// A restocking store may offer it again once it is owned.
    bool isRenewable = false;
    std::string currname;
};

/// An entry that is bought without an item, such as a repair.
class ServiceObject final : public GenericObject {
public:
    static void Describe(Engine::Type<ServiceObject>& type);

    std::string name;
};

} // namespace Kestrune::Inventory

namespace Zandoro {
using Kestrune::Inventory::ProductObject;
using Kestrune::Inventory::ServiceObject;
} // namespace Zandoro
