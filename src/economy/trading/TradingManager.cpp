/*
 * Keeps the catalogue and the store list in one run-local record and fills both together through
 * InitializeTrading when either is first asked for. Store lookups by name go through GetStoreIndex
 * and then GetStore by index.
 */
#include "economy/trading/TradingManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace Kestrune::ZovodUzevodivo {

using Engine::Ref;
using Inventory::NStoreObject;
using Inventory::TradingObject;

namespace {

struct Loaded {
    Ref<TradingObject> catalogue;
    // The optional tells "not loaded yet" from "loaded, but there are no stores".
    std::optional<Engine::List<Ref<NStoreObject>>> stores;
};

Engine::RunLocal<Loaded> loaded;

} // namespace

Ref<TradingObject> TradingManager::tradingObject() {
    // While no catalogue is found, each call loads again and logs the error again.
    if (!loaded->catalogue) {
        InitializeTrading();
    }
    return loaded->catalogue;
}

void TradingManager::SetTradingObject(const Ref<TradingObject>& catalogue) {
    // Loading the stores also sets the catalogue, so it has to happen first: a later first call of
    // Stores() would otherwise overwrite the one set here.
    Stores();
    loaded->catalogue = catalogue;
}

void TradingManager::InitializeTrading() {
    loaded->catalogue = Engine::Assets::Load<TradingObject>("Stores/Trading");
    loaded->stores = Engine::Assets::LoadAll<NStoreObject>("Stores/");
    if (!loaded->catalogue) {
        Engine::Log::Error("The trading file don't exist!");
    }
}

const Engine::List<Ref<NStoreObject>>& TradingManager::Stores() {
    if (!loaded->stores) {
        InitializeTrading();
    }
    return loaded->stores.value();
}

Ref<NStoreObject> TradingManager::GetStore(int index) {
    return Stores().HasIndex(index) ? Stores()[index] : nullptr;
}

int TradingManager::GetStoreIndex(std::string_view name) {
    const auto& stores = Stores();
    const auto found = std::ranges::find_if(stores, [name](const auto& store) { return store->storeName == name; });
    return found == stores.end() ? -1 : static_cast<int>(found - stores.begin());
}

} // namespace Kestrune::ZovodUzevodivo
