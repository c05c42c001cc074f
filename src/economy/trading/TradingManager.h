#pragma once

#include "economy/trading/NStoreObject.h"
#include "economy/trading/TradingObject.h"

namespace Kestrune::ZovodUzevodivo {

/// Hands out the catalogue and the stores, which it loads from "Stores/" at the first question.
class TradingManager {
public:
    /// Empty, with an error in the log, while the content has none.
    static Engine::Ref<Inventory::TradingObject> tradingObject();
    static void SetTradingObject(const Engine::Ref<Inventory::TradingObject>& catalogue);
    static void InitializeTrading();

    static const Engine::List<Engine::Ref<Inventory::NStoreObject>>& Stores();
    /// Empty when there is no such store.
    static Engine::Ref<Inventory::NStoreObject> GetStore(int index);
    static Engine::Ref<Inventory::NStoreObject> GetStore(std::string_view name) {
        return GetStore(GetStoreIndex(name));
    }
    /// Of the first store with that name, or -1.
    static int GetStoreIndex(std::string_view name);
};

} // namespace Kestrune::ZovodUzevodivo

namespace Zandoro {
using Kestrune::ZovodUzevodivo::TradingManager;
}
