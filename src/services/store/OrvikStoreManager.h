#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/Purchases.h"

namespace Zandoro {

/// One product for the platform's store.
struct StoreProductItem {
    std::string bundle;
    Platform::Purchases::ProductType type = Platform::Purchases::ProductType::Consumable;
};

/// Stands between the game and the platform's store. A purchase that the store delivers is handed on unconfirmed: the
/// store forgets it only when `ConfirmPurchase` says that its grant is safe.
class OrvikStoreManager final : public Engine::Component {
public:
    using Transaction = Platform::Purchases::Transaction;
    /// Told the store identifier, or nothing when a purchase failed before it had a product.
    using OrvikStoreEvent = Engine::Event<const std::string&>;

    static void Describe(Engine::Type<OrvikStoreManager>& type);

    void Initialize(std::vector<StoreProductItem> products);
    void InitializePurchasing();
    static bool IsInitialized();

    void BuyProductID(const std::string& productId);
    void ConfirmPurchase(const Transaction& transaction);
    /// "--" before the store is ready, or for a product it does not know; else "4.99 USD", with the decimal mark of the
    /// player's language: the store gives the amount and its currency, and the words are ours.
    static std::string GetPriceByID(const std::string& productId);
    static std::string GetProductNameById(const std::string& productId);
    std::string GetProductNameByIndex(int index) const;
    int GetIndexWithID(const std::string& productId) const;
    void RestorePurchases() const;

    /// A purchase has been paid for.
    Engine::Event<const Transaction&> successCall;
    OrvikStoreEvent failCall;
    /// The store can sell and tell prices.
    static Engine::Event<>& onOrvikStoreReady();

private:
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const Transaction& transaction);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void OnInitialized();

    std::vector<StoreProductItem> _products;
};

} // namespace Zandoro
