#pragma once

#include "engine/core/Ref.h"
#include "platform/Purchases.h"
#include "platform/local/Behaviour.h"

#include <map>

namespace Platform {

class PurchaseSheet;

/// A store that charges nothing: each purchase asks on a sheet that says so. A paid purchase is written to the data
/// folder's "purchases.json" before the game hears of it, and stays there until the game confirms it. It can be told
/// to `fail` or `cancel` a purchase, or to stay `silent` after the player has paid.
class LocalStore final : public Purchases {
public:
    static constexpr std::string_view currency = "USD";

    void Initialize(const std::vector<Product>& products, Listener listener) override;
    const Listing* Find(const std::string& productId) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;

    /// What each product costs here, by the end of its identifier.
    static double PriceOf(const std::string& productId);
    /// A product's name in the language of a locale such as "es-MX"; in English for a language the store lacks.
    static std::string TitleOf(const std::string& productId, std::string_view locale);

private:
    void Initialized();
    void Decided(const std::string& productId, bool confirmed);
    std::vector<Transaction> ReadPending() const;
    bool WritePending(const std::vector<Transaction>& pending) const;

    Behaviour behaviour{"store", {"fail", "cancel", "silent"}};
    Listener listener;
    std::map<std::string, Listing> listings;
    bool initialized = false;
    /// The last purchase's number, as the file holds it.
    mutable long long serial = 0;
    Engine::Ref<PurchaseSheet> sheet;
};

} // namespace Platform
