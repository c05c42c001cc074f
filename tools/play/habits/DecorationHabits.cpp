/*
 * Spends coins on the main room, one tap a call, and works out its place afresh from the state of
 * the game each time. An open chooser is served first. Otherwise the cheapest affordable repair or
 * look is sought, decoration mode is entered for its sake, and a later call taps the object
 * itself. Nothing is remembered between calls.
 */
#include "economy/decoration/BrokenActivityController.h"
#include "economy/decoration/FurnitureItemManager.h"
#include "economy/decoration/ItemContent.h"
#include "economy/decoration/PopupFurnitureManager.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/trading/NStoreObject.h"
#include "engine/scene/Scenes.h"
#include "framework/Orvik.h"
#include "framework/save/SaveManager.h"
#include "play/habits/Habits.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Play::Habits {

using namespace Engine;
using namespace Zandoro;

namespace {

/// What the player would buy next: where to tap in decoration mode, and which option, if it is a look.
struct Purchase {
    Ref<Object> target;
    Guid option;
    // Starts at the largest int so that the first affordable product replaces it.
    int cost = std::numeric_limits<int>::max();
};

/// Half a room's width: it shops in the main room, where it plays.
constexpr float halfRoom = 8.8F;

bool InMainRoom(const Object& object) {
    // The room is centred on x = 0: 8 and -8 are inside, 9 is outside.
    return std::abs(object.Position().x) < halfRoom;
}

int Coins() {
    return SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins");
}

void ConsiderRepairs(Purchase& best, int coins) {
    // At the limit repairs drop out, but looks are still considered.
    if (BrokenActivityController::RunningRepairs() >= BrokenActivityController::repairLimit) {
        return;
    }
    for (const Ref<BrokenActivityController>& fitting : Scenes::FindAll<BrokenActivityController>()) {
        const auto& product = fitting->Product();
        // The product is tested before its price is read, as a fitting may have none.
        if (fitting->State() == BrokenActivityState::Display && InMainRoom(fitting->Owner()) && product &&
            product->costAmmount <= coins && product->costAmmount < best.cost) {
            best = {Ref<Object>(&fitting->Owner()), Guid(), product->costAmmount};
        }
    }
}

void ConsiderLooks(Purchase& best, int coins) {
    for (const Ref<RestaurantDecorationController>& slot : Scenes::FindAll<RestaurantDecorationController>()) {
        if (!InMainRoom(slot->Owner())) {
            continue;
        }
        const ItemData& data = *slot->Content()->itemData;
        // The selected items are indices into the item data, which leads to the product by its
        // GUID.
        for (const int offered : slot->Content()->selectedItems) {
            const Guid option(data.items[offered].itemInventoryVariable);
            const auto product = data.store->GetProductByGUID(option);
            const List<int>& bought = slot->ItemJson().purchasedSprites;
            // What was bought is listed by inventory id, so that is compared and not the GUID.
            if (product && product->GetInventoryItem()->IsUnlocked() && product->costAmmount <= coins &&
                product->costAmmount < best.cost && std::ranges::find(bought, product->inventoryId) == bought.end()) {
                best = {Ref<Object>(&slot->Owner()), option, product->costAmmount};
            }
        }
    }
}

// Both steps share `best` and replace it only with something strictly cheaper. With 100 coins, a
// repair for 80 stays ahead of a look for 80 but loses to one for 60.
Purchase NextPurchase() {
    Purchase best;
    const int coins = Coins();
    ConsiderRepairs(best, coins);
    ConsiderLooks(best, coins);
    return best;
}

/// Taps the option for sale that it can pay: once to arm it, and on its next turn to buy it.
bool BuyInChooser(Finger& finger, const PopupFurnitureManager& chooser) {
    const int coins = Coins();
    for (const Ref<FurnitureItemManager>& row : chooser.ItemManagers()) {
        // Takes the first row that fits, not the cheapest, and gives back the result of that tap
        // without trying later rows.
        if (row->ItemEnabled() && !row->IsPurchased() && row->Price() <= coins) {
            return finger.Tap(row->Owner());
        }
    }
    return false;
}

} // namespace

bool Furnish(Finger& finger) {
    // The instance is tested first, since the later checks and steps count on a running
    // restaurant.
    if (!ZDGameManager::Instance() || !ZDTutorialManager::isTutorialFinished() || ZDGameManager::IsCookingStationOn()) {
        return false;
    }
    if (const Ref<PopupFurnitureManager> chooser = Scenes::Find<PopupFurnitureManager>()) {
        return BuyInChooser(finger, *chooser);
    }
    const Purchase next = NextPurchase();
    // Without an affordable purchase it does not enter decoration mode at all. Any popup that is
    // open here is not the chooser, which was handled above.
    if (!next.target || Orvik::PopUp()->IsAnyPopupOpen()) {
        return false;
    }
    if (!ZDGameManager::IsDecorationModeOn()) {
        // From a side room it first goes back to the main one, where it shops.
        using Room = MainHudController::CameraPoints;
        const Room room = ZDGameManager::MainHud()->CameraPosition();
        // In a side room this gives false without a tap, so the turn is free for another habit.
        return room != Room::Left && room != Room::Right && finger.Tap(">OnClickDecorationButton");
    }
    return finger.Tap(*next.target);
}

} // namespace Play::Habits
