#pragma once

#include "economy/trading/GenericObject.h"
#include "engine/assets/Asset.h"

namespace Kestrune::Inventory {

/// The catalogue of everything that can be bought, by catalogue id. A miss gives an empty Ref, and an id of -1.
class TradingObject final : public Engine::Asset {
public:
    static void Describe(Engine::Type<TradingObject>& type);

    Engine::Ref<ProductObject> GetProduct(int id);
    int GetProductIndex(const Engine::Ref<ProductObject>& product);
    // Each finds the first, and tells its catalogue id when asked.
    Engine::Ref<ProductObject> GetProductByInventoryID(eInventoryType kind, int itemId, int* id = nullptr);
    /// By its item's name, not its own.
    Engine::Ref<ProductObject> GetProductByName(std::string_view name, int* id = nullptr);
    /// By the GUID of its item's count.
    Engine::Ref<ProductObject> GetProductByGUID(Engine::Guid guid, int* id = nullptr);

    Engine::Ref<ServiceObject> GetService(int id);
    int GetServiceIndex(const Engine::Ref<ServiceObject>& service);

    int GetProductPrice(int id, Engine::DateTime date) { return GetProduct(id)->GetPurchasePrice(date); }
    int GetServicePrice(int id, Engine::DateTime date) { return GetService(id)->GetPurchasePrice(date); }
    /// The balance variable that the entry is paid with.
    Engine::Guid GetCurrency(int id, bool isProduct);
    Engine::Guid DefaultCurrency() const { return Engine::Guid::Parse(defualtCurrency).value_or(Engine::Guid()); }

    Engine::List<Engine::Ref<ProductObject>> GetAvailableProducts(Engine::DateTime date);
    Engine::List<Engine::Ref<ServiceObject>> GetAvailableServices(Engine::DateTime date);

    void Validate(Engine::Problems& problems) const override;

    Engine::List<ProductObject> Products;
    Engine::List<ServiceObject> Services;

private:
    std::string defualtCurrency;
};

} // namespace Kestrune::Inventory
