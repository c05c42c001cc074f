#include "economy/Register.h"

#include "economy/TradingManagerUI.h"
#include "economy/decoration/ItemContent.h"
#include "economy/decoration/MatchingSprite.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/restock/NItemStoreController.h"
#include "economy/restock/NStoreControllerBase.h"
#include "economy/trading/TradingManager.h"
#include "engine/core/Type.h"
#include "framework/save/SaveManager.h"

namespace Zandoro {

void RegisterEconomyTypes() {
    using namespace Kestrune::Inventory;
    Engine::Register<InventoryRecordBase, TradingObject, NStoreObject, TradingManagerUI>();
    Engine::Register<NStoreControllerBase, NStoreController, NItemStoreController>();
    Engine::Register<ItemContent, ItemData, MatchingSprite, RestaurantDecorationController>();
    SaveManager::AddDeclarationSource(Kestrune::ZovodUzevodivo::VarOwner::InventoryManager,
                                      InventoriesRecord::Declarations);
}

} // namespace Zandoro
