/*
 * Lists one employee's outfits and handles wearing and buying them. SetData chooses the employee
 * and must run before LoadItems, which redraws every row from the catalogue and the saved
 * EmployeeData record. A tap on an owned outfit writes the record at once; a tap on one with a
 * price arms its row, and the next tap on that row pays through the store. Both ways write the
 * record first, then reload the rows, then announce the new outfit. The rows hold only derived
 * state, so the record decides what is owned and worn.
 */
#include "economy/screens/PopupEmployeeStore.h"

#include "dialogue/localization/Localization.h"
#include "economy/TradingManagerUI.h"
#include "economy/screens/DecorationItemManager.h"
#include "economy/screens/SkinData.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/save/VariableBase.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/rating/RatingUI.h"
#include "restaurant/staff/EmployeeData.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// Above this rating a purchase earns no flying stars.
constexpr int lastRatingWithParticles = 4;

// Looks only at the list of bought ids; the everyday outfit need not be in it, so LoadItems treats
// place 0 as owned without asking.
bool Owns(const EmployeeData& record, int outfitId) {
    return std::ranges::find(record.purchasedItems, outfitId) != record.purchasedItems.end();
}

} // namespace

void PopupEmployeeStore::Describe(Type<PopupEmployeeStore>& type) {
    type.Field("nameText", &PopupEmployeeStore::nameText)
        .Field("description", &PopupEmployeeStore::description)
        .Field("effect", &PopupEmployeeStore::effect)
        .Field("itemManagers", &PopupEmployeeStore::itemManagers)
        .Field("currentScene", &PopupEmployeeStore::currentScene)
        .State("kind", &PopupEmployeeStore::kind)
        .Method("OnClickItem", &PopupEmployeeStore::OnClickItem);
}

void PopupEmployeeStore::OnActivated() {
    ClearItems();
}

void PopupEmployeeStore::SetData(const Ref<SkinData>& catalogue, int employee) {
    skins = catalogue;
    employeeIndex = employee;
    // Kept apart from the index because the record is read and the outfit change announced by
    // kind; it is looked up through the index just set, so the order of these lines matters.
    kind = Employee().employeesType;
}

const SkinJsonClass& PopupEmployeeStore::Employee() const {
    return skins->skinData.at(employeeIndex);
}

void PopupEmployeeStore::ClearItems() const {
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        row->ClearData();
        row->icon->Owner().SetActive(true);
        row->ShowLock(true);
    }
}

void PopupEmployeeStore::LoadItems() {
    const EmployeeData record = EmployeeData::Read(currentScene, kind);
    // Leaves every row locked with its icon shown, which is the state a row keeps when the loop
    // below skips it for want of a product.
    ClearItems();
    const SkinJsonClass& employee = Employee();
    nameText->SetText(Localization::Get(employee.nameKey));
    description->SetText(Localization::Get(employee.descriptionKey));
    effect->SetText(Localization::Get(employee.effectKey));
    for (int i = 0; i < static_cast<int>(itemManagers.size()); ++i) {
        const Ref<DecorationItemManager>& row = itemManagers[i];
        // Rows beyond the employee's outfits lose their icon and stay locked: with 3 outfits and 5
        // rows, rows 3 and 4 are left over.
        if (i >= static_cast<int>(employee.skin.size())) {
            row->icon->Owner().SetActive(false);
            continue;
        }
        const SkinSprites& outfit = employee.skin[i];
        row->product = outfit.ProductIn(*skins->store);
        if (!row->product) {
            // An outfit that the catalogue does not sell stays locked.
            Log::Error("{}: no product for the outfit {}", Owner().Name(), outfit.itemInventoryVariable);
            continue;
        }
        // From here on the row's spriteIndex is the product's inventory id, the number the record
        // lists for bought outfits, and not a place in the catalogue.
        row->spriteIndex = row->product->inventoryId;
        row->isAvailable = outfit.IsUnlocked();
        // Framed on paper, like the chosen portrait; the selection's colour is for an outfit armed to buy.
        row->ShowSelected(record.Wears(row->spriteIndex, i));
        // The everyday outfit is always owned; any other, only once it is listed as bought.
        row->purchased = i == 0 || Owns(record, row->spriteIndex);
        // The cost decides what a tap does: an owned outfit priced 300 gets 0 here and is put on
        // at once, while one not yet bought keeps 300 and is armed first.
        row->cost = row->purchased ? 0 : row->product->costAmmount;
        // An outfit still locked keeps its price and product in the row, but a tap on it ends at
        // the enabled check in OnClickItem.
        row->enabled = row->isAvailable;
        row->icon->SetSprite(outfit.idle.empty() ? nullptr : outfit.idle.front());
        row->ShowLock(!row->isAvailable);
        if (row->isAvailable) {
            row->ShowCost();
        } else {
            // Once a gift unlocks it, it is for sale like any other, so the player sees now what it will be worth.
            row->ShowPoints(true);
            row->ShowGift(true);
        }
    }
}

void PopupEmployeeStore::OnClickItem(int index) {
    const Ref<DecorationItemManager>& row = itemManagers.at(index);
    // Tested before anything is reset, because the loop below disarms all rows and would turn the
    // second tap into another first one.
    if (row->enablePurchase) {
        OnClickPurchaseProduct(row);
        return;
    }
    if (!row->enabled) {
        return;
    }
    // Disarming every row keeps at most one armed. It runs before the worn check, so tapping the
    // outfit already worn cancels a purchase that was waiting for its second tap.
    for (const Ref<DecorationItemManager>& other : itemManagers) {
        other->SetColor(EdgeColor::normal);
        other->purchaseText->SetActive(false);
        other->enablePurchase = false;
    }
    EmployeeData record = EmployeeData::Read(currentScene, kind);
    if (record.Wears(row->spriteIndex, index)) {
        return;
    }
    row->SetColor(EdgeColor::selected);
    if (row->cost != 0) {
        row->purchaseText->SetActive(true);
        row->enablePurchase = true;
    } else {
        row->ShowSelected(true);
        // The record names the everyday outfit by 0, whatever its item.
        record.skinSelected = index == 0 ? EmployeeData::everydayOutfit : row->spriteIndex;
        // Written before LoadItems, which reads the record again and would otherwise still mark
        // the old outfit as worn.
        record.Write();
        LoadItems();
        ZDGameManager::TradingUI()->CallChangeSkinForCharacter(kind);
    }
    if (!ZDTutorialManager::IsFinishedOrIdle()) {
        ZDTutorialManager::CallHideHandEvent();
    }
}

void PopupEmployeeStore::OnClickPurchaseProduct(const Ref<DecorationItemManager>& row) {
    // A refusal is treated as a lack of currency: nothing is recorded, the row stays armed, and
    // the HUD is asked to offer more of what is missing.
    if (!skins->store->buyProduct(row->product, 1)) {
        Log::Info("{} - Error, there is not enough currency", Owner().Name());
        ToolAudioManager::PlayEffect("SFX_PromoteBad");
        ZDGameManager::MainHud()->ShowIAPPopupWhenShortOf(*skins->store, row->product);
        return;
    }
    PurchaseLastSelectedItem(row);
}

void PopupEmployeeStore::PurchaseLastSelectedItem(const Ref<DecorationItemManager>& row) {
    EmployeeData record = EmployeeData::Read(currentScene, kind);
    // Read from the product, since LoadItems below sets the row's own cost to 0 once the outfit is
    // owned, and the rating still needs the full price.
    const int cost = row->product->costAmmount;
    // A product may have no currency variable; the event then carries an empty currency name.
    const VariableBase* paidFrom = row->product->currencyVariable;
    ZDAnalytics::Send("Outfit Purchased", {{"Outfit_Name", row->product->GetInventoryItem()->ObjectName()},
                                           {"Outfit_Cost", cost},
                                           {"Currency_Type", paidFrom ? paidFrom->NameVariable() : std::string()}});
    row->textMP->SetText("");
    row->textMP->Owner().Parent()->SetActive(false);
    // An id already on the list is only worn again, so it is not acquired a second time.
    if (Owns(record, row->spriteIndex)) {
        record.skinSelected = row->spriteIndex;
    } else {
        record.Acquire(row->spriteIndex);
    }
    record.Write();
    LoadItems();
    ZDGameManager::TradingUI()->CallChangeSkinForCharacter(kind);
    if (!ZDTutorialManager::IsFinishedOrIdle()) {
        ZDTutorialManager::CallHideHandEvent();
    }
    const Ref<RatingManager> rating = ZDGameManager::Rating();
    rating->AddToCurrentRatingPoints(rating->MainRatingUI(), cost);
    // Checked after the points are added. A rating of 4 still sends stars flying from the bought
    // row, a rating of 5 does not; the points count either way.
    if (rating->Rating() <= lastRatingWithParticles) {
        rating->MainRatingUI()->SpawnParticlesFromButton(row->Owner(), RatingManager::GetPointsToAdd(cost));
    }
    ZDGameManager::Quest()->Advance(Quest::PurchaseOutfit);
}

} // namespace Zandoro
