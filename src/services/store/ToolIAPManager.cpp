/*
 * Stands between the shop and the store manager: it turns products into store identifiers and
 * back, starts purchases and settles paid ones. Init finds the store manager and hands it the
 * product list, so it has to come before a purchase. A completed transaction goes into `pending`
 * and an event tells the shop, which then calls GrantPending to pay out what waits. Confirmation
 * to the store comes last, after the record of granted transactions has been committed.
 */
#include "services/store/ToolIAPManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"
#include "framework/save/SaveManager.h"
#include "services/KeysFile.h"
#include "services/store/DateEvents.h"

namespace Zandoro {
namespace {

using namespace Engine;

constexpr std::string_view noWrapper = "There is no OrvikStoreManager attached to the ToolIAPManager";

// The granted transaction identifiers, kept as one comma-separated string; blank pieces are
// dropped so that an unset preference gives an empty list.
std::vector<std::string> Granted() {
    std::vector<std::string> granted = Text::Split(Preferences::GetString(ToolIAPManager::grantedKey), ',');
    std::erase(granted, "");
    return granted;
}

} // namespace

void ToolIAPManager::ProductEntry::Describe(Type<ProductEntry>& type) {
    type.Field("name", &ProductEntry::name).Field("type", &ProductEntry::type);
}

void ToolIAPManager::Describe(Type<ToolIAPManager>& type) {
    type.Field("_iapProducts", &ToolIAPManager::_iapProducts).Field("_storeManager", &ToolIAPManager::_storeManager);
}

std::string ToolIAPManager::PRODUCTS_PREFIX() {
    return Kestrune::ZovodUzevodivo::KeysFile::ApplicationIdentifier.Value() + ".";
}

// The enumerator's name is part of the identifier, so renaming a product in the enum also changes
// what the store is asked for and what ProductOf recognizes.
std::string ToolIAPManager::IdOf(IAP_Product product) {
    return PRODUCTS_PREFIX() + EnumName(product);
}

IAP_Product ToolIAPManager::ProductOf(const std::string& storeId) {
    const std::string prefix = PRODUCTS_PREFIX();
    if (!storeId.starts_with(prefix)) {
        return IAP_Product::none;
    }
    return ParseEnum<IAP_Product>(std::string_view(storeId).substr(prefix.size())).value_or(IAP_Product::none);
}

void ToolIAPManager::Init() {
    // The first purchase is reported with the days since this.
    if (!DateEvents::HasDate("FirstLogin")) {
        DateEvents::UpdateDatePair("FirstLogin", NTimeManager::CurrentTime());
    }
    if (_storeManager) {
        return;
    }
    _storeManager = Owner().Get<OrvikStoreManager>();
    // The reference then stays unset, and the methods below fall back to a log line, a "--" price
    // or an empty name.
    if (!_storeManager) {
        Log::Error("{}", noWrapper);
        return;
    }
    std::vector<StoreProductItem> products;
    for (const ProductEntry& entry : _iapProducts) {
        products.push_back({IdOf(entry.name), entry.type});
    }
    _storeManager->Initialize(std::move(products));
    Subscribe();
}

void ToolIAPManager::OnActivated() {
    if (_storeManager) {
        Subscribe();
    }
}

void ToolIAPManager::OnDeactivated() {
    if (_storeManager) {
        _storeManager->successCall.RemoveAllOf(this);
        _storeManager->failCall.RemoveAllOf(this);
    }
}

void ToolIAPManager::Subscribe() {
    _storeManager->successCall.AddOnce(this, &ToolIAPManager::OnPurchaseCompleted);
    _storeManager->failCall.AddOnce(this, &ToolIAPManager::OnPurchaseFailed);
}

void ToolIAPManager::PurchaseProduct(IAP_Product product, PurchaseCallback onSuccess, PurchaseCallback onFail) {
    if (!_storeManager) {
        Log::Error("{}", noWrapper);
        return;
    }
    // Stored before the store is asked, so that an answer during the call finds them. One pair is
    // held, which the next purchase replaces.
    _onSuccessPurchaseCallback = std::move(onSuccess);
    _onFailPurchaseCallback = std::move(onFail);
    _storeManager->BuyProductID(IdOf(product));
}

std::string ToolIAPManager::GetProductPrice(IAP_Product product) const {
    return _storeManager ? OrvikStoreManager::GetPriceByID(IdOf(product)) : "--";
}

std::string ToolIAPManager::GetProductNameById(const std::string& storeId) const {
    return _storeManager ? OrvikStoreManager::GetProductNameById(storeId) : "";
}

void ToolIAPManager::RestorePurchasesOniOS() const {
    if (_storeManager) {
        _storeManager->RestorePurchases();
    }
}

void ToolIAPManager::OnPurchaseCompleted(const Transaction& transaction) {
    Log::Info("ToolIAPManager purchase completed: {}", transaction.productId);
    // A transaction delivered again while it still waits is queued once.
    if (std::ranges::none_of(
            pending, [&](const Transaction& each) { return each.transactionId == transaction.transactionId; })) {
        pending.push_back(transaction);
    }
    // Raised after the queueing, since a listener may call GrantPending at once; the success
    // callback can therefore find the queue already emptied.
    onPurchasePending.Raise();
    _onSuccessPurchaseCallback(ProductOf(transaction.productId));
}

void ToolIAPManager::OnPurchaseFailed(const std::string& storeId) {
    Log::Info("ToolIAPManager purchase failed: {}", storeId.empty() ? "no product" : storeId);
    _onFailPurchaseCallback(ProductOf(storeId));
}

void ToolIAPManager::GrantPending(const std::function<bool(IAP_Product)>& grant) {
    std::vector<std::string> granted = Granted();
    std::vector<Transaction> settled;
    for (auto each = pending.begin(); each != pending.end();) {
        // Say T1 is on record, T2 is granted and T3 declined: T1 settles without a call to
        // `grant`, T2 settles and joins the record, T3 stays in `pending`.
        const bool before = std::ranges::find(granted, each->transactionId) != granted.end();
        if (before || grant(ProductOf(each->productId))) {
            if (!before) {
                granted.push_back(each->transactionId);
            }
            settled.push_back(*each);
            each = pending.erase(each);
        } else {
            ++each;
        }
    }
    if (settled.empty()) {
        return;
    }
    // The record is written before the commit and the store is told after it, so a run that ends
    // in between leaves a record that catches the repeated delivery.
    Preferences::SetString(grantedKey, Text::Join(granted, ","));
    SaveManager::Flush();
    if (!Preferences::Commit()) {
        // Granted, and on the disk later; until then the store keeps them, and the list above stops a second grant.
        Log::Warning("The save could not be written; {} purchases stay unconfirmed", settled.size());
        return;
    }
    for (const Transaction& each : settled) {
        _storeManager->ConfirmPurchase(each);
    }
}

} // namespace Zandoro
