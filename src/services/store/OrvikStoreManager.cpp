/*
 * Wraps the platform's store: it passes the product list over, starts purchases and turns the
 * platform's callbacks into events. Initialization state and the ready event are shared by all
 * wrappers, while the product list and the purchase events belong to each one. Initialization has
 * to succeed before a purchase can start or a price can be read. A delivered purchase goes out
 * through successCall, and a listener ends it by calling ConfirmPurchase.
 */
#include "services/store/OrvikStoreManager.h"

#include "dialogue/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <fmt/format.h>

namespace Zandoro {
namespace {

using namespace Engine;
using Platform::Purchases;

/// Shared by every wrapper, as the platform's store is one.
struct StoreState {
    bool initialized = false;
    // True from the request until the platform answers; it keeps a second wrapper or an early
    // purchase from starting initialization twice.
    bool isInitializing = false;
    Event<> ready;
};

RunLocal<StoreState> state;

} // namespace

void OrvikStoreManager::Describe(Type<OrvikStoreManager>& /*type*/) {}

Event<>& OrvikStoreManager::onOrvikStoreReady() {
    return state->ready;
}

void OrvikStoreManager::Initialize(std::vector<StoreProductItem> products) {
    // The list is replaced even when the store is already up. It is then not sent to the platform
    // and serves only the name and index lookups here.
    _products = std::move(products);
    if (!state->initialized) {
        InitializePurchasing();
    }
}

void OrvikStoreManager::InitializePurchasing() {
    if (IsInitialized() || state->isInitializing) {
        return;
    }
    // Set before the platform is called: if the answer came during that call, setting it
    // afterwards would leave the flag stuck at true and block later attempts.
    state->isInitializing = true;
    std::vector<Purchases::Product> products;
    products.reserve(_products.size());
    for (const StoreProductItem& item : _products) {
        products.push_back({item.bundle, item.type});
    }
    // The callbacks hold a bare `this`, so this wrapper must live as long as the platform may call
    // them. Purchases are reported through the events of the wrapper that started initialization,
    // not those of another.
    Purchases::Current().Initialize(
        products,
        {.initializeFailed = [this](const std::string& reason) { OnInitializeFailed(reason); },
         .processPurchase = [this](const Transaction& bought) { ProcessPurchase(bought); },
         .purchaseFailed = [this](const std::string& id, const std::string& reason) { OnPurchaseFailed(id, reason); },
         .initialized = [this] { OnInitialized(); }});
}

bool OrvikStoreManager::IsInitialized() {
    return state->initialized;
}

void OrvikStoreManager::OnInitialized() {
    // The flags change before the event is raised, so a listener that asks for a price or starts a
    // purchase at once finds the store ready.
    state->initialized = true;
    state->isInitializing = false;
    state->ready.Raise();
}

void OrvikStoreManager::OnInitializeFailed(const std::string& reason) {
    // Clearing the flag lets a later call try again; `initialized` stays false and the ready event
    // is not raised.
    state->isInitializing = false;
    Log::Warning("OrvikStore OnInitializeFailed: {}", reason);
}

void OrvikStoreManager::BuyProductID(const std::string& productId) {
    // The purchase is not queued. Initialization is started again if none is running, this attempt
    // fails at once with an empty identifier, and the player has to tap again once the store is
    // ready.
    if (!IsInitialized()) {
        InitializePurchasing();
        Log::Info("OrvikStore BuyProductID FAIL. Not initialized. Trying to re initialize...");
        failCall.Raise({});
        return;
    }
    const Purchases::Listing* product = Purchases::Current().Find(productId);
    if (product && product->availableToPurchase) {
        Purchases::Current().Buy(productId);
    }
}

void OrvikStoreManager::ProcessPurchase(const Transaction& transaction) {
    Log::Info("OrvikStore ProcessPurchase: PASS. Product: '{}'", transaction.productId);
    successCall.Raise(transaction);
}

void OrvikStoreManager::ConfirmPurchase(const Transaction& transaction) {
    Purchases::Current().Confirm(transaction.transactionId);
}

void OrvikStoreManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    failCall.Raise(productId);
    Log::Info("OrvikStore OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
}

std::string OrvikStoreManager::GetPriceByID(const std::string& productId) {
    // The platform is asked only after initialization; before that the null listing leads to the
    // same "--" as an unknown product.
    const Purchases::Listing* product = IsInitialized() ? Purchases::Current().Find(productId) : nullptr;
    return product ? fmt::format("{} {}", Localization::Fixed(product->price, 2), product->currency) : "--";
}

std::string OrvikStoreManager::GetProductNameById(const std::string& productId) {
    const Purchases::Listing* product = IsInitialized() ? Purchases::Current().Find(productId) : nullptr;
    return product ? product->title : "";
}

std::string OrvikStoreManager::GetProductNameByIndex(int index) const {
    // The range check also accepts the -1 that GetIndexWithID returns for an unknown product and
    // turns it into an empty name.
    return index >= 0 && index < static_cast<int>(_products.size()) ? GetProductNameById(_products[index].bundle) : "";
}

int OrvikStoreManager::GetIndexWithID(const std::string& productId) const {
    // Searches the wrapper's own list, so it answers before the store is ready; with duplicate
    // identifiers the first position wins.
    const auto found = std::ranges::find(_products, productId, &StoreProductItem::bundle);
    return found == _products.end() ? -1 : static_cast<int>(found - _products.begin());
}

void OrvikStoreManager::RestorePurchases() const {
    if (!IsInitialized()) {
        Log::Info("OrvikStore RestorePurchases FAIL. Not initialized.");
    } else if (!Purchases::Current().CanRestore()) {
        Log::Info("OrvikStore RestorePurchases FAIL. Not supported on this platform. Current = Desktop");
    }
}

} // namespace Zandoro
