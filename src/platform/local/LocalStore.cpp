/*
 * Sells a fixed table of offers and keeps each paid purchase in a text file until the game
 * confirms it. Initialize builds the listings, Buy puts up a sheet, Decided turns its answer into
 * a pending transaction, and Confirm takes that out again. Because the file is written before the
 * listener is told, an unconfirmed purchase can be delivered again at the next start. The
 * listener's callbacks are optional, so each is tested before it is called.
 */
#include "platform/local/LocalStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "platform/Device.h"
#include "platform/local/PurchaseSheet.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace Platform {
namespace {

using namespace Engine;

/// A store lists its products under the device's language, as the store's own pages do.
struct Titles {
    std::string_view english;
    std::string_view spanish;
    std::string_view japanese;
};

struct Offer {
    std::string_view product;
    Titles title;
    double price;
};

// Keyed by the last part of a product's identifier. A product without an entry here gets no
// listing and cannot be bought.
constexpr std::array offers{
    Offer{"pack1", {"Handful of Coins", "Puñado de monedas", "コインひと握り"}, 0.99},
    Offer{"pack2", {"Purse of Coins", "Bolsa de monedas", "コインのお財布"}, 4.99},
    Offer{"pack3", {"Treasure of Coins", "Tesoro de monedas", "コインの宝箱"}, 9.99},
    Offer{"pack4", {"Bundle of Cash", "Fajo de billetes", "お札ひと束"}, 2.99},
    Offer{"pack5", {"Stack of Cash", "Montón de billetes", "お札の山"}, 19.99},
    Offer{"pack6", {"Vault of Cash", "Cámara de billetes", "お札の金庫"}, 49.99},
    Offer{"specialdeal1", {"Harbour Deal", "Oferta del puerto", "港のお得"}, 3.99},
    Offer{"specialdeal2", {"Market Deal", "Oferta del mercado", "市場のお得"}, 7.99},
    Offer{"specialdeal3", {"Captain's Deal", "Oferta del capitán", "船長のお得"}, 14.99},
};

std::string_view TitleIn(const Titles& titles, std::string_view locale) {
    // Both "es-MX" and "es_MX" give "es", and a plain "ja" is taken whole. An empty or other
    // language falls through to English.
    const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    if (language == "es") {
        return titles.spanish;
    }
    if (language == "ja") {
        return titles.japanese;
    }
    return titles.english;
}

const Offer* OfferOf(const std::string& productId) {
    // "shop.pack1" gives "pack1". Without a dot rfind returns npos, which wraps to 0 when one is
    // added, so the whole identifier is the name.
    const std::string_view name = std::string_view(productId).substr(productId.rfind('.') + 1);
    const auto found = std::ranges::find(offers, name, &Offer::product);
    // Points into the constant table, so it stays valid for the whole run.
    return found == offers.end() ? nullptr : &*found;
}

/// Numbers every purchase of the installation, so that no two share an identifier.
constexpr std::string_view serialLine = "serial ";

std::filesystem::path PendingFile() {
    return Files::DataFolder() / "purchases.txt";
}

} // namespace

double LocalStore::PriceOf(const std::string& productId) {
    const Offer* offer = OfferOf(productId);
    return offer ? offer->price : 0;
}

std::string LocalStore::TitleOf(const std::string& productId, std::string_view locale) {
    const Offer* offer = OfferOf(productId);
    return offer ? std::string(TitleIn(offer->title, locale)) : std::string();
}

void LocalStore::Initialize(const std::vector<Product>& products, Listener told) {
    listener = std::move(told);
    const std::string locale = Device::Current().Locale();
    for (const Product& product : products) {
        if (const Offer* offer = OfferOf(product.id)) {
            listings[product.id] = {.id = product.id,
                                    .title = TitleOf(product.id, locale),
                                    .price = offer->price,
                                    .currency = std::string(currency),
                                    .availableToPurchase = true};
        }
    }
    behaviour.Answer([this] { Initialized(); });
}

void LocalStore::Initialized() {
    if (behaviour.Is("fail")) {
        // With no listings Find returns null, and Buy refuses each product.
        listings.clear();
        if (listener.initializeFailed) {
            listener.initializeFailed("The local store was told to fail");
        }
        return;
    }
    // Set before the listener is told, so that its callback can already use Find and Buy.
    initialized = true;
    if (listener.initialized) {
        listener.initialized();
    }
    // What was paid for and never confirmed comes again.
    for (const Transaction& transaction : ReadPending()) {
        // The loop runs over its own copy of the list, so a Confirm from inside this callback can
        // rewrite the file without disturbing it.
        if (listener.processPurchase) {
            listener.processPurchase(transaction);
        }
    }
}

const Purchases::Listing* LocalStore::Find(const std::string& productId) const {
    // Nothing is found before initialization has succeeded, even though the listings are filled
    // earlier. The pointer leads into the map and lasts until the listings are cleared.
    const auto found = listings.find(productId);
    return initialized && found != listings.end() ? &found->second : nullptr;
}

void LocalStore::Buy(const std::string& productId) {
    const Listing* listing = Find(productId);
    // One sheet at a time: while one is held, a second purchase is refused as already pending.
    if (!listing || sheet) {
        if (listener.purchaseFailed) {
            listener.purchaseFailed(productId, sheet ? "ExistingPurchasePending" : "ProductUnavailable");
        }
        return;
    }
    sheet = PurchaseSheet::Show(*listing,
                                {&behaviour, [this, productId](bool confirmed) { Decided(productId, confirmed); }});
}

void LocalStore::Decided(const std::string& productId, bool confirmed) {
    if (!confirmed || behaviour.Is("cancel") || behaviour.Is("fail")) {
        // Closing the sheet or "cancel" outranks "fail", so a decline is reported only for a
        // purchase that the player confirmed.
        const std::string reason = !confirmed || behaviour.Is("cancel") ? "UserCancelled" : "PaymentDeclined";
        behaviour.Answer([this, productId, reason] {
            if (listener.purchaseFailed) {
                listener.purchaseFailed(productId, reason);
            }
        });
        return;
    }
    // Paid: it is on the disk before anyone hears of it.
    std::vector<Transaction> pending = ReadPending();
    // ReadPending has to run first, because it also brings `serial` up to the file's number. With
    // "serial 7" on disk this purchase becomes "local-8", and WritePending stores 8.
    const Transaction transaction{"local-" + std::to_string(++serial), productId};
    pending.push_back(transaction);
    if (!WritePending(pending)) {
        behaviour.Answer([this, productId] {
            if (listener.purchaseFailed) {
                listener.purchaseFailed(productId, "Unknown");
            }
        });
        return;
    }
    behaviour.Answer([this, transaction] {
        if (listener.processPurchase) {
            listener.processPurchase(transaction);
        }
    });
}

void LocalStore::Confirm(const std::string& transactionId) {
    std::vector<Transaction> pending = ReadPending();
    // An unknown or already confirmed identifier removes nothing, and the file is left alone.
    if (std::erase_if(pending, [&](const Transaction& each) { return each.transactionId == transactionId; }) > 0) {
        (void)WritePending(pending);
    }
}

std::vector<Purchases::Transaction> LocalStore::ReadPending() const {
    std::vector<Transaction> pending;
    std::istringstream lines(Files::Read(PendingFile()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(serialLine)) {
            // Reading can only raise the number, so one already used in this run is not handed out
            // again.
            serial = std::max(serial, std::atoll(line.c_str() + serialLine.size()));
            continue;
        }
        // The first blank divides transaction from product, and both sides must have text:
        // "local-8 pack1" is accepted, "local-8" alone is skipped with a warning. Empty lines pass
        // silently.
        const size_t blank = line.find(' ');
        if (blank != std::string::npos && blank > 0 && blank + 1 < line.size()) {
            pending.push_back({line.substr(0, blank), line.substr(blank + 1)});
        } else if (!line.empty()) {
            Log::Warning("The local store skips a line it cannot read in {}", PendingFile().filename().string());
        }
    }
    return pending;
}

bool LocalStore::WritePending(const std::vector<Transaction>& pending) const {
    // Written even when nothing is pending; otherwise numbering would start over after the last
    // confirmation and a restart.
    std::string text = std::string(serialLine) + std::to_string(serial) + '\n';
    for (const Transaction& each : pending) {
        text += each.transactionId + ' ' + each.productId + '\n';
    }
    return Files::Replace(PendingFile(), text);
}

} // namespace Platform
