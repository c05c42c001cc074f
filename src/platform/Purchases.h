#pragma once

#include "platform/Service.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// The platform's store of in-app products. A purchase is delivered until the game confirms it, so one that the game
/// could not yet grant comes again, at the next initialisation at the latest.
class Purchases : public Service<Purchases> {
public:
    enum class ProductType { Consumable, NonConsumable, Subscription };

    struct Product {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    /// A product as the store offers it.
    struct Listing {
        std::string id;
        std::string title;
        /// In the currency's units, such as 4.99.
        double price = 0;
        /// ISO 4217, such as "USD".
        std::string currency;
        bool availableToPurchase = false;
    };

    /// One paid purchase, which stays pending until it is confirmed.
    struct Transaction {
        std::string transactionId;
        std::string productId;
    };

    struct Listener {
        std::function<void(const std::string& reason)> initializeFailed;
        std::function<void(const Transaction&)> processPurchase;
        std::function<void(const std::string& productId, const std::string& reason)> purchaseFailed;
        std::function<void()> initialized;
    };

    /// Answers once, on a later frame, through the listener's first or last member; this fallback never answers.
    virtual void Initialize(const std::vector<Product>& /*products*/, Listener /*listener*/) {}
    /// None for a product that the store does not know, or before it is initialised.
    virtual const Listing* Find(const std::string& /*productId*/) const { return nullptr; }
    virtual void Buy(const std::string& /*productId*/) {}
    /// The game has granted it, and its grant is on the disk: the store forgets it.
    virtual void Confirm(const std::string& /*transactionId*/) {}
    /// Whether the platform can restore non-consumable purchases at all.
    virtual bool CanRestore() const { return false; }
};

} // namespace Platform
