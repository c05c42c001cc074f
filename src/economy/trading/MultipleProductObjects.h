#pragma once

#include "economy/trading/GenericObject.h"
#include "engine/assets/Asset.h"

namespace Kestrune::Inventory {

/// Several products of the catalogue edited as one, for the authoring tools. A value that they all share is shown; one
/// in which they differ is flagged by its `multiple_` field and left blank until a value is applied to all of them.
struct MultipleProductObjects {
    static void Describe(Engine::Type<MultipleProductObjects>& type);

    MultipleProductObjects() = default;
    explicit MultipleProductObjects(Engine::List<Engine::Ref<ProductObject>> edited) { Init(std::move(edited)); }

    /// Throws a std::invalid_argument for an empty list, which has nothing to show.
    void Init(Engine::List<Engine::Ref<ProductObject>> edited);

    // Each gives every product the value, which then no longer differs among them.
    void ApplySellAmmountChanges(int value);
    void ApplyIsRenewableChanges(bool value);
    void ApplyAvailableChanges(bool value);
    void ApplyCostAmmountChanges(int value);
    void ApplyDefaultCurrencyChanges(bool value);
    void ApplyCurrencyChanges(std::string value);
    void ApplyNameKeyChanges(std::string value);
    void ApplyDescriptionKeyChanges(std::string value);
    void ApplyInventoryChanges(eInventoryType value);

    Engine::List<Engine::Ref<ProductObject>> products;

    int sellAmmount = 0;
    bool isRenewable = false;
    bool available = false;
    int costAmmount = 0;
    bool defaultCurrency = false;
    std::string currency;
    std::string nameKey;
    std::string descriptionKey;
    eInventoryType inventory = eInventoryType::System;

    bool multiple_sellAmmount = false;
    bool multiple_isRenewable = false;
    bool multiple_available = false;
    bool multiple_costAmmount = false;
    bool multiple_defaultCurrency = false;
    bool multiple_currency = false;
    bool multiple_nameKey = false;
    bool multiple_descriptionKey = false;
    bool multiple_inventory = false;

    Engine::List<int> stores;
};

/// The one record of the authoring tools' edit of several products, which it makes known as the instance once loaded.
class MultipleProductObjectsBase final : public Engine::Asset {
public:
    static void Describe(Engine::Type<MultipleProductObjectsBase>& type);
    /// The last one loaded; empty before that.
    static Engine::Ref<MultipleProductObjectsBase> instance();

    MultipleProductObjects data;

private:
    void OnLoaded() override;
};

} // namespace Kestrune::Inventory
