#pragma once

#include "framework/OrvikToolManager.h"
#include "services/store/IAPProduct.h"
#include "services/store/OrvikStoreManager.h"

namespace Zandoro {

/// Sells the store's products, and grants each paid purchase exactly once. A purchase is confirmed to the store only
/// after the shop has granted it and the save holding the grant is on the disk; until then it waits here, and at
/// worst the store delivers it again in the next run.
class ToolIAPManager : public OrvikToolManager {
public:
    using Transaction = Platform::Purchases::Transaction;
    using PurchaseCallback = Engine::Callback<IAP_Product>;

    /// One entry of the product list.
    struct ProductEntry {
        static void Describe(Engine::Type<ProductEntry>& type);

        IAP_Product name = IAP_Product::none;
        Platform::Purchases::ProductType type = Platform::Purchases::ProductType::Consumable;
    };

    /// Keeps the identifiers of granted purchases, so that one delivered again is not granted twice.
    static constexpr std::string_view grantedKey = "IAP_GrantedPurchases";

    static void Describe(Engine::Type<ToolIAPManager>& type);
    /// The application's identifier and a ".".
    static std::string PRODUCTS_PREFIX();
    static std::string IdOf(IAP_Product product);
    /// `none` for an identifier that names none of ours.
    static IAP_Product ProductOf(const std::string& storeId);

    void Init() override;
    void PurchaseProduct(IAP_Product product, PurchaseCallback onSuccess, PurchaseCallback onFail);
    std::string GetProductPrice(IAP_Product product) const;
    std::string GetProductNameById(const std::string& storeId) const;
    bool IsInitialized() const { return _storeManager && OrvikStoreManager::IsInitialized(); }
    void RestorePurchasesOniOS() const;
    const Engine::List<ProductEntry>& iapProducts() const { return _iapProducts; }

    /// Offers every purchase that waits to `grant`, which pays it and says so, or says that it cannot. Each one that
    /// is paid, or was paid before, is confirmed once the save is on the disk.
    void GrantPending(const std::function<bool(IAP_Product)>& grant);
    bool HasPending() const { return !pending.empty(); }
    /// A paid purchase waits to be granted.
    Engine::Event<> onPurchasePending;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Subscribe();

    void OnPurchaseCompleted(const Transaction& transaction);
    void OnPurchaseFailed(const std::string& storeId);

    Engine::List<ProductEntry> _iapProducts;
    Engine::Ref<OrvikStoreManager> _storeManager;
    PurchaseCallback _onSuccessPurchaseCallback;
    PurchaseCallback _onFailPurchaseCallback;
    std::vector<Transaction> pending;
};

} // namespace Zandoro
