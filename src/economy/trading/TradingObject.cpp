/*
 * Answers lookups in the catalogue's lists of products and services. The finders hand a predicate
 * to First, which returns a Ref to the entry inside the list and can report its catalogue id.
 * GetCurrency builds on those lookups and falls back to the catalogue's default currency, while
 * Validate reports entries that would make lookups or currencies ambiguous.
 */
#include "economy/trading/TradingObject.h"

#include "economy/inventory/InventoriesRecord.h"
#include "engine/core/Problems.h"
#include "engine/core/Type.h"
#include "framework/save/VariableBaseProperty.h"

#include <fmt/core.h>

#include <set>

namespace Kestrune::Inventory {

using Engine::List;
using Engine::Ref;

namespace {

template <class Entry>
Ref<Entry> First(List<Entry>& entries, int* id, const auto& matches) {
    const auto found = std::ranges::find_if(entries, matches);
    // The id is written on a miss too, as -1, so callers need not set it beforehand.
    if (id) {
        *id = found == entries.end() ? -1 : found->id;
    }
    return found == entries.end() ? nullptr : &*found;
}

// Compares addresses, not contents: a copy of an entry that is not itself in the list gives -1.
// The result is the entry's id field, not its position.
template <class Entry>
int IdOf(List<Entry>& entries, const Ref<Entry>& wanted) {
    int id = -1;
    First(entries, &id, [&](const Entry& entry) { return wanted == &entry; });
    return id;
}

template <class Entry>
List<Ref<Entry>> Available(List<Entry>& entries, Engine::DateTime date) {
    List<Ref<Entry>> found;
    for (Entry& entry : entries) {
        if (entry.isAvailable(date)) {
            found.push_back(entry);
        }
    }
    return found;
}

template <class Entry>
void ValidateEntries(const List<Entry>& entries, const Engine::Source& origin, Engine::Problems& problems) {
    std::set<int> ids;
    for (const Entry& entry : entries) {
        // Each repeat is reported, so three entries with one id give two problems. Lookup by id
        // stops at the first, which leaves the later ones out of its reach.
        if (!ids.insert(entry.id).second) {
            problems.Add(origin, fmt::format("two entries have the id {}", entry.id));
        }
        // Exactly one of the two must be set. defaultCurrency true with an empty currency passes,
        // as does false with a currency; true with a currency, or false without one, is reported.
        if (entry.defaultCurrency != entry.currency.empty()) {
            problems.Add(origin, fmt::format("entry {} needs both a currency and defaultCurrency: false", entry.id));
        }
    }
}

} // namespace

void TradingObject::Describe(Engine::Type<TradingObject>& type) {
    type.Field("Products", &TradingObject::Products)
        .Field("Services", &TradingObject::Services)
        .Field("defualtCurrency", &TradingObject::defualtCurrency, VariableBaseProperty::Of<int>());
}

Ref<ProductObject> TradingObject::GetProduct(int id) {
    return First(Products, nullptr, [id](const ProductObject& product) { return product.id == id; });
}

// Gives the catalogue id, as GetServiceIndex does, so the result fits GetProduct(int) and is no
// index into Products.
int TradingObject::GetProductIndex(const Ref<ProductObject>& product) {
    return IdOf(Products, product);
}

Ref<ProductObject> TradingObject::GetProductByInventoryID(eInventoryType kind, int itemId, int* id) {
    return First(Products, id, [&](const ProductObject& product) {
        return product.inventory == kind && product.inventoryId == itemId;
    });
}

Ref<ProductObject> TradingObject::GetProductByName(std::string_view name, int* id) {
    return First(Products, id, [name](const ProductObject& product) {
        // A product whose item cannot be found is passed over rather than ending the search.
        const auto item = product.GetInventoryItem();
        return item && item->ObjectName() == name;
    });
}

Ref<ProductObject> TradingObject::GetProductByGUID(Engine::Guid guid, int* id) {
    const auto item = InventoriesRecord::GetItemFromGUID(guid);
    return First(Products, id, [&](const ProductObject& product) {
        // The item is tested inside the predicate so that an unknown GUID still runs through
        // First, which then sets the id to -1.
        return item && product.inventory == item->Type() && product.inventoryId == item->Id();
    });
}

Ref<ServiceObject> TradingObject::GetService(int id) {
    return First(Services, nullptr, [id](const ServiceObject& service) { return service.id == id; });
}

int TradingObject::GetServiceIndex(const Ref<ServiceObject>& service) {
    return IdOf(Services, service);
}

Engine::Guid TradingObject::GetCurrency(int id, bool isProduct) {
    // Both branches are converted to the shared base, since a conditional expression needs one
    // common type.
    const Ref<GenericObject> entry =
        isProduct ? Ref<GenericObject>(GetProduct(id)) : Ref<GenericObject>(GetService(id));
    const auto own = entry && !entry->defaultCurrency ? Engine::Guid::Parse(entry->currency) : std::nullopt;
    // The default covers an unknown id, an entry marked defaultCurrency, a currency that does not
    // parse and an empty GUID. The default can itself be empty, when its own text does not parse.
    return own && !own->IsEmpty() ? *own : DefaultCurrency();
}

List<Ref<ProductObject>> TradingObject::GetAvailableProducts(Engine::DateTime date) {
    return Available(Products, date);
}

List<Ref<ServiceObject>> TradingObject::GetAvailableServices(Engine::DateTime date) {
    return Available(Services, date);
}

void TradingObject::Validate(Engine::Problems& problems) const {
    ValidateEntries(Products, Origin(), problems);
    ValidateEntries(Services, Origin(), problems);
    for (const ProductObject& product : Products) {
        if (!product.GetInventoryItem()) {
            problems.Add(Origin(), fmt::format("product {} names no inventory item", product.id));
        }
    }
}

} // namespace Kestrune::Inventory
