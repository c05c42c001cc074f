/*
 * Edits several products as one record by keeping, for each editable field, a shared value and a
 * flag that says whether the products disagree on it. Init fills both from a list of products, and
 * the Apply methods then write one value through to all of them and clear that field's flag. The
 * record holds references, so a change lands in the very products that were passed in. OnLoaded
 * registers the asset that instance() hands out, and a later load replaces an earlier one.
 */
#include "economy/trading/MultipleProductObjects.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Type.h"

#include <stdexcept>

namespace Kestrune::Inventory {

using Engine::List;
using Engine::Ref;

namespace {

Engine::RunLocal<Ref<MultipleProductObjectsBase>> loaded;

/// Blanks the shared value the first time that a product differs from it.
template <class V>
void Compare(V& shared, bool& differs, const V& value) {
    // Costs of 100, 100 and 250 leave the shared cost at 0 with the flag set, and later products
    // are no longer compared. Costs of 0 and 0 also leave 0, but with the flag clear, so only the
    // flag tells a blank from a real value.
    if (!differs && value != shared) {
        differs = true;
        shared = V{};
    }
}

// Member is a free template parameter because &ProductObject::costAmmount has the type int
// GenericObject::*, the field being declared in the base. A parameter written as V
// ProductObject::* would not be deduced from it.
template <class V, class Member>
void Apply(MultipleProductObjects& edit, V& shared, bool& differs, V value, Member member) {
    // The value is moved into the record first and copied to the products from there; after the
    // move, a string in `value` can no longer be relied on.
    shared = std::move(value);
    for (const Ref<ProductObject>& product : edit.products) {
        (*product).*member = shared;
    }
    differs = false;
}

} // namespace

void MultipleProductObjects::Describe(Engine::Type<MultipleProductObjects>& type) {
    using Edit = MultipleProductObjects;
    type.Field("sellAmmount", &Edit::sellAmmount)
        .Field("isRenewable", &Edit::isRenewable)
        .Field("available", &Edit::available)
        .Field("costAmmount", &Edit::costAmmount)
        .Field("defaultCurrency", &Edit::defaultCurrency)
        .Field("currency", &Edit::currency)
        .Field("nameKey", &Edit::nameKey)
        .Field("descriptionKey", &Edit::descriptionKey)
        .Field("inventory", &Edit::inventory)
        .Field("multiple_sellAmmount", &Edit::multiple_sellAmmount)
        .Field("multiple_isRenewable", &Edit::multiple_isRenewable)
        .Field("multiple_available", &Edit::multiple_available)
        .Field("multiple_costAmmount", &Edit::multiple_costAmmount)
        .Field("multiple_defaultCurrency", &Edit::multiple_defaultCurrency)
        .Field("multiple_currency", &Edit::multiple_currency)
        .Field("multiple_nameKey", &Edit::multiple_nameKey)
        .Field("multiple_descriptionKey", &Edit::multiple_descriptionKey)
        .Field("multiple_inventory", &Edit::multiple_inventory)
        .Field("stores", &Edit::stores);
}

void MultipleProductObjects::Init(List<Ref<ProductObject>> edited) {
    // Tested before the reset, so a refused call leaves the earlier edit as it was.
    if (edited.empty()) {
        throw std::invalid_argument("Several products are edited together, and none was given");
    }
    *this = {};
    // The list is a parameter by value, so it outlives the reset above even when the caller passes
    // this record's own products. The reset also clears the flags, without which Compare would
    // skip the fields that differed last time.
    products = std::move(edited);
    const ProductObject& first = *products.front();
    sellAmmount = first.sellAmmount;
    isRenewable = first.isRenewable;
    available = first.available;
    costAmmount = first.costAmmount;
    defaultCurrency = first.defaultCurrency;
    currency = first.currency;
    nameKey = first.nameKey;
    descriptionKey = first.descriptionKey;
    inventory = first.inventory;
    // The first product is compared with itself, which changes nothing, so a list of one ends with
    // no flag set.
    for (const Ref<ProductObject>& product : products) {
        Compare(sellAmmount, multiple_sellAmmount, product->sellAmmount);
        Compare(isRenewable, multiple_isRenewable, product->isRenewable);
        Compare(available, multiple_available, product->available);
        Compare(costAmmount, multiple_costAmmount, product->costAmmount);
        Compare(defaultCurrency, multiple_defaultCurrency, product->defaultCurrency);
        Compare(currency, multiple_currency, product->currency);
        Compare(nameKey, multiple_nameKey, product->nameKey);
        Compare(descriptionKey, multiple_descriptionKey, product->descriptionKey);
        Compare(inventory, multiple_inventory, product->inventory);
    }
}

void MultipleProductObjects::ApplySellAmmountChanges(int value) {
    Apply(*this, sellAmmount, multiple_sellAmmount, value, &ProductObject::sellAmmount);
}

void MultipleProductObjects::ApplyIsRenewableChanges(bool value) {
    Apply(*this, isRenewable, multiple_isRenewable, value, &ProductObject::isRenewable);
}

void MultipleProductObjects::ApplyAvailableChanges(bool value) {
    Apply(*this, available, multiple_available, value, &ProductObject::available);
}

void MultipleProductObjects::ApplyCostAmmountChanges(int value) {
    Apply(*this, costAmmount, multiple_costAmmount, value, &ProductObject::costAmmount);
}

void MultipleProductObjects::ApplyDefaultCurrencyChanges(bool value) {
    Apply(*this, defaultCurrency, multiple_defaultCurrency, value, &ProductObject::defaultCurrency);
}

// Leaves defaultCurrency alone. While that flag is on, GenericObject::Balance() ignores the
// currency given here, so a switch of currency takes both Apply calls.
void MultipleProductObjects::ApplyCurrencyChanges(std::string value) {
    Apply(*this, currency, multiple_currency, std::move(value), &ProductObject::currency);
}

void MultipleProductObjects::ApplyNameKeyChanges(std::string value) {
    Apply(*this, nameKey, multiple_nameKey, std::move(value), &ProductObject::nameKey);
}

void MultipleProductObjects::ApplyDescriptionKeyChanges(std::string value) {
    Apply(*this, descriptionKey, multiple_descriptionKey, std::move(value), &ProductObject::descriptionKey);
}

// Changes the inventory type only. Products keep their inventoryId, which from then on is looked
// up in the new inventory.
void MultipleProductObjects::ApplyInventoryChanges(eInventoryType value) {
    Apply(*this, inventory, multiple_inventory, value, &ProductObject::inventory);
}

void MultipleProductObjectsBase::Describe(Engine::Type<MultipleProductObjectsBase>& type) {
    type.Field("data", &MultipleProductObjectsBase::data);
}

Ref<MultipleProductObjectsBase> MultipleProductObjectsBase::instance() {
    return *loaded;
}

void MultipleProductObjectsBase::OnLoaded() {
    *loaded = this;
}

} // namespace Kestrune::Inventory
