/*
 * Picks the one purchase to save up for in a given currency. Each call to Next starts an empty
 * Search and passes it through the repairs, looks, side rooms, upgrades and outfits, which offer
 * it what can be bought at the present stars and unlocks. Search keeps the offer of lowest weight,
 * while the wish itself still carries its full price. Nothing is remembered between calls, so the
 * choice follows the state of the game, and the scene and its managers must be there before Next
 * is called.
 */
#include "play/habits/Wishes.h"

#include "economy/decoration/BrokenActivityController.h"
#include "economy/decoration/ItemContent.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/screens/SkinData.h"
#include "economy/trading/NStoreObject.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/LevelSheets.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/rating/Rating_Info.h"
#include "restaurant/session/SideRoomController.h"
#include "restaurant/staff/EmployeeData.h"

namespace Play::Wishes {

using namespace Engine;
using namespace Zandoro;
using Kestrune::Inventory::GenericObject;
using Room = Rooms::Room;

namespace {

/// The restaurant whose staff it dresses.
constexpr int restaurant = 1;

CurrencyType PaidIn(const GenericObject& entry) {
    return entry.defaultCurrency ? CurrencyType::Coins : CurrencyType::Cash;
}

/// A keen player values what opens more of the game, a room or a mended table or station, above a look or an
/// upgrade: it saves up for one as if it cost only this share of its price. Without that it would always find a look
/// cheaper than the next room, and never buy it.
constexpr int openingDiscount = 4;

/// What a wish is worth saving up for: the lower, the sooner.
int Weight(const Wish& wish) {
    // A repair at 1000 weighs 250 and so beats a look at 300. The division drops the remainder, so
    // a repair or room that costs less than 4 weighs 0.
    const bool opens = wish.kind == Wish::Kind::Repair || wish.kind == Wish::Kind::SideRoom;
    return opens ? wish.cost / openingDiscount : wish.cost;
}

/// The wish to save up for so far among those paid with one currency.
struct Search {
    CurrencyType currency;
    std::optional<Wish> best;

    void Consider(CurrencyType paidIn, Wish wish) {
        // The comparison is strict, so of two wishes with equal weight the one considered first
        // stays. The order of the calls in Next therefore settles ties.
        if (paidIn == currency && (!best || Weight(wish) < Weight(*best))) {
            best = std::move(wish);
        }
    }
};

void ConsiderRepairs(Search& search) {
    // At the limit no repair is wished for, which leaves the purse to the other kinds instead of
    // saving for something that can't be started.
    if (BrokenActivityController::RunningRepairs() >= BrokenActivityController::repairLimit) {
        return;
    }
    for (const Ref<BrokenActivityController>& fitting : Scenes::FindAll<BrokenActivityController>()) {
        const Room room = Rooms::Of(fitting->Owner());
        const auto& product = fitting->Product();
        // The product is tested here because PaidIn and the cost both dereference it.
        if (fitting->State() == BrokenActivityState::Display && Rooms::IsOpen(room) && product) {
            search.Consider(PaidIn(*product), {.kind = Wish::Kind::Repair,
                                               .cost = product->costAmmount,
                                               .room = room,
                                               .target = Ref<Object>(&fitting->Owner())});
        }
    }
}

// A slot can offer several looks, and each unlocked one that isn't bought yet is a wish of its
// own. They all share the slot as target, since the tap opens the slot and the option is chosen
// afterwards.
void ConsiderLooks(Search& search) {
    for (const Ref<RestaurantDecorationController>& slot : Scenes::FindAll<RestaurantDecorationController>()) {
        const Room room = Rooms::Of(slot->Owner());
        if (!Rooms::IsOpen(room)) {
            continue;
        }
        const ItemData& data = *slot->Content()->itemData;
        const List<int>& bought = slot->ItemJson().purchasedSprites;
        for (const int offered : slot->Content()->selectedItems) {
            // The selected items are indices into the store's item list, while the purchases are
            // matched by inventory id, so the product has to be looked up between the two.
            const Guid option(data.items[offered].itemInventoryVariable);
            const auto product = data.store->GetProductByGUID(option);
            if (product && product->GetInventoryItem()->IsUnlocked() &&
                std::ranges::find(bought, product->inventoryId) == bought.end()) {
                search.Consider(PaidIn(*product), {.kind = Wish::Kind::Look,
                                                   .cost = product->costAmmount,
                                                   .room = room,
                                                   .target = Ref<Object>(&slot->Owner()),
                                                   .item = option});
            }
        }
    }
}

void ConsiderSideRooms(Search& search) {
    const int stars = ZDGameManager::Rating()->Rating();
    for (const Room side : {Room::Left, Room::Right}) {
        for (const UnlockSideRoomSettings& room : ZDGameManager::SideRoom()->sideRoomsSettings) {
            // A room beyond the present rating is left out altogether; otherwise its discounted
            // weight could hold the purse for something that isn't on sale yet.
            if (room.IsAt(side) && !room.UnlockVariable.Value() && room.requiredRating <= stars) {
                search.Consider(room.currencyType, {.kind = Wish::Kind::SideRoom, .cost = room.cost, .room = side});
            }
        }
    }
}

/// Each ingredient or recipe that is owned can go up a level, while the level stays below the stars.
template <class Costs>
void ConsiderUpgrades(Search& search, std::string_view contentPath, std::string_view costsPath,
                      std::string_view screen) {
    const int stars = ZDGameManager::Rating()->Rating();
    const int topLevel = Assets::Load<Rating_Info>("Data/Rating_Info")->Data().Count();
    const Ref<ItemContent> content = Assets::Load<ItemContent>(contentPath);
    const Ref<Costs> costs = Assets::Load<Costs>(costsPath);
    const ItemData& data = *content->itemData;
    for (const int offered : content->selectedItems) {
        const ProductData& option = data.items[offered];
        const Guid item(option.itemInventoryVariable);
        const auto product = data.store->GetProductByGUID(item);
        // The level is kept under the item's first extra variable, so every offered item needs at
        // least one. An item that was never saved reads as level 0.
        const int level = SaveManager::GetPersistentVariable<int>(Guid(option.extraVariable.front()), 0);
        // With 3 stars an item at level 2 can still rise, while one at level 3 waits for the next
        // star. Ownership is a saved value of exactly 1, and a missing one counts as not owned.
        if (!product || SaveManager::GetPersistentVariable<int>(item, 0) != 1 || level >= stars || level >= topLevel) {
            continue;
        }
        // The cost is looked up by the present level, the one being left. Without an entry there
        // is no wish.
        if (const auto cost = costs->At(product->descriptionKey, level)) {
            // Upgrades are paid in coins.
            search.Consider(CurrencyType::Coins, {.kind = Wish::Kind::Upgrade,
                                                  .cost = static_cast<int>(*cost),
                                                  .item = item,
                                                  .screen = std::string(screen)});
        }
    }
}

void ConsiderOutfits(Search& search) {
    const Ref<SkinData> catalogue = Assets::Load<SkinData>("Staff/Outfits");
    for (int employee = 0; employee < static_cast<int>(catalogue->skinData.size()); ++employee) {
        const SkinJsonClass& staff = catalogue->skinData[employee];
        // The first outfit's unlock stands for the employee's: while it is locked, none of the
        // others are considered.
        if (staff.skin.empty() || !staff.skin.front().IsUnlocked()) {
            continue;
        }
        const EmployeeData record = EmployeeData::Read(restaurant, staff.employeesType);
        // The first outfit is the everyday one, never sold.
        for (int outfit = 1; outfit < static_cast<int>(staff.skin.size()); ++outfit) {
            const SkinSprites& skin = staff.skin[outfit];
            const auto product = skin.ProductIn(*catalogue->store);
            if (product && skin.IsUnlocked() && !record.purchasedItems.Contains(product->inventoryId)) {
                // Both indices count from 0 and must keep the catalogue's order, because the shop
                // adds 1 to find the portrait and the card: outfit 1 is tapped as Outfit2.
                search.Consider(PaidIn(*product), {.kind = Wish::Kind::Outfit,
                                                   .cost = product->costAmmount,
                                                   .screen = "Menu_EmployeeFull",
                                                   .employee = employee,
                                                   .outfit = outfit});
            }
        }
    }
}

} // namespace

// The result may cost more than the purse holds, and the caller compares the two. With 400 coins,
// a repair at 1000 still wins over a look at 300, so neither is bought until the purse reaches
// 1000.
std::optional<Wish> Next(CurrencyType currency) {
    Search search{.currency = currency};
    ConsiderRepairs(search);
    ConsiderLooks(search);
    ConsiderSideRooms(search);
    ConsiderUpgrades<Recipes_Costs>(search, "Upgrades/Recipes", "Food/Recipes_Costs", "Menu_Recipes");
    ConsiderUpgrades<Ingredients_Costs>(search, "Upgrades/Ingredients", "Food/Ingredients_Costs", "Menu_NEWIngredient");
    ConsiderOutfits(search);
    return search.best;
}

int Balance(CurrencyType currency) {
    return SaveManager::GetPersistentVariable<int>("Currency", currency == CurrencyType::Coins ? "Currency_0_coins"
                                                                                               : "Currency_1_cash");
}

} // namespace Play::Wishes
