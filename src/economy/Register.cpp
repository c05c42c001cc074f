/*
 * Makes the economy's components and assets known to the engine by type, so that content can refer
 * to them. One function holds the whole list, and beside the types it hooks up two things that are
 * not types: a content rule for the fittings and the source of the inventory's saved variables.
 * Nothing here creates an object or reads a balance.
 */
#include "economy/Register.h"

#include "economy/CollectCurrency.h"
#include "economy/CurrencyController.h"
#include "economy/CurrencySprites.h"
#include "economy/TradingManagerUI.h"
#include "economy/daily/DailyRewardPopup.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/daily/ToolDailyRewardsManager.h"
#include "economy/decoration/BrokenActivityController.h"
#include "economy/decoration/FittingNote.h"
#include "economy/decoration/FurnitureItemManager.h"
#include "economy/decoration/ItemContent.h"
#include "economy/decoration/MatchingSprite.h"
#include "economy/decoration/PopupFurnitureManager.h"
#include "economy/decoration/PopupRepairManager.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/decoration/ToggleInDecor.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/restock/NItemStoreController.h"
#include "economy/restock/NStoreControllerBase.h"
#include "economy/screens/PopupClientsManager.h"
#include "economy/tasks/QuestConditionManager.h"
#include "economy/tasks/QuestContainer.h"
#include "economy/tasks/QuestsPopup.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/trading/MultipleProductObjects.h"
#include "economy/trading/TradingManager.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/RestaurantUnlockables.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlockBFD.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/assets/Checks.h"
#include "engine/core/Type.h"
#include "framework/save/SaveManager.h"

namespace Zandoro {

// A new economy type that content has to name belongs in one of these lists.
void RegisterEconomyTypes() {
    using namespace Kestrune::Inventory;
    Engine::Register<InventoryRecordBase, TradingObject, NStoreObject, TradingManagerUI, MultipleProductObjectsBase>();
    Engine::Register<NStoreControllerBase, NStoreController, NItemStoreController>();
    Engine::Register<ItemContent, ItemData, MatchingSprite, RestaurantDecorationController>();
    Engine::Register<FurnitureItemManager, PopupFurnitureManager, BrokenActivityController, ToggleInDecor>();
    Engine::Register<FittingNote>();
    // The rule is added apart from the fitting's own Validate because it counts across all the
    // fittings of a restaurant, which a single fitting cannot judge.
    Engine::Checks::AddRule(BrokenActivityController::ValidateHiring);
    // Ties the inventory's declarations to the owner under which they are saved.
    SaveManager::AddDeclarationSource(Kestrune::ZovodUzevodivo::VarOwner::InventoryManager,
                                      InventoriesRecord::Declarations);
    Engine::Register<CollectCurrency>();
    Engine::Register<CurrencyController>();
    Engine::Register<CurrencySprites>();
    Engine::Register<PopupRepairManager>();
    Engine::Register<PopupClientsManager>();
    // DailyReward and DailyRewardItem describe themselves too but are left out of this list: they
    // are plain structs, held by value inside DailyRewardList.
    Engine::Register<DailyRewardList, DailyRewardPopup, DailyRewardsManager, ToolDailyRewardsManager>();
    Engine::Register<QuestConditionManager>();
    Engine::Register<QuestContainer, QuestsPopup, ZovodUzevodivo::Quests::QuestData>();
    Engine::Register<ZDQuestManager>();
    Engine::Register<CharactersToUnlock>();
    Engine::Register<MiscUnlocks, RestaurantUnlockables>();
    Engine::Register<StoryUnlocks>();
    Engine::Register<UnlockBFD>();
    Engine::Register<UnlocksManager>();
}

} // namespace Zandoro
