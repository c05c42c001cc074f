/*
 * Runs the chooser for one decoration slot of the restaurant: it fills a fixed set of rows from
 * the content, and a click either puts an owned option on or leads to buying it. Buying takes two
 * clicks, the first arming the row and the second paying from the balance or, when that is nearly
 * enough, with a video. Both ways of paying end in PurchaseLastSelectedItem, which updates the
 * slot's record and then calls SelectItem to show and save it. InitPopup must run first, since the
 * other steps rely on the slot, content and selected row it sets or clears.
 */
#include "economy/screens/PopupDecorationManager.h"

#include "economy/decoration/ItemContent.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/screens/DecorationItemManager.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/Orvik.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/rating/RatingUI.h"
#include "services/ads/PopupPurchase.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// Above this rating a purchase earns no flying stars.
constexpr int lastRatingWithParticles = 4;

} // namespace

void PopupDecorationManager::Describe(Type<PopupDecorationManager>& type) {
    type.Base<ModalWithClosePopup>()
        .Field("itemManagers", &PopupDecorationManager::itemManagers)
        .Field("percentageNeededToShowAdPopup", &PopupDecorationManager::percentageNeededToShowAdPopup)
        .Method("OnClickItem", &PopupDecorationManager::OnClickItem);
}

void PopupDecorationManager::InitPopup(const Ref<ItemContent>& content,
                                       const Ref<RestaurantDecorationController>& owner) {
    // Forgets the row chosen for the previous slot, so that a late video callback cannot buy it
    // for this one.
    selectedItemManager = nullptr;
    itemContent = content;
    slot = owner;
    LoadItems();
}

// ClearData does not touch the lock, so it is set here; LoadItems opens it only for options that
// can be had.
void PopupDecorationManager::ResetRows() const {
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        row->ClearData();
        row->ShowLock(true);
    }
}

void PopupDecorationManager::LoadItems() {
    ResetRows();
    const ItemData& data = *itemContent->itemData;
    const List<int>& bought = slot->ItemJson().purchasedSprites;
    for (int i = 0; i < itemManagers.Count(); ++i) {
        const Ref<DecorationItemManager>& row = itemManagers[i];
        // The number of rows is fixed: spare rows are hidden, and options beyond the last row are
        // not shown.
        row->Owner().SetActive(i < itemContent->selectedItems.Count());
        if (i >= itemContent->selectedItems.Count()) {
            continue;
        }
        const ProductData& option = data.items.at(itemContent->selectedItems[i]);
        row->product = data.store->GetProductByGUID(Guid(option.itemInventoryVariable));
        if (!row->product) {
            // Shown, but locked: there is nothing to sell.
            Log::Warning("There is a item without variable");
            continue;
        }
        row->spriteIndex = row->product->inventoryId;
        row->isAvailable = row->product->GetInventoryItem()->IsUnlocked();
        if (!row->isAvailable) {
            continue;
        }
        row->enabled = true;
        row->icon->Owner().SetActive(true);
        row->icon->SetSprite(option.sprite);
        row->ShowLock(false);
        row->purchased = std::ranges::find(bought, row->spriteIndex) != bought.end();
        // An owned option costs 0 here, which makes ShowCost hide its price and points. Both
        // fields must be set before that call.
        row->cost = row->purchased ? 0 : row->product->costAmmount;
        row->ShowCost();
        row->ShowSelected(row->spriteIndex == slot->ItemJson().currentSprite);
    }
    // What can be had comes first.
    for (int i = itemManagers.Count() - 1; i >= 1; --i) {
        // Hidden spare rows are moved back as well. Only the order on screen changes; itemManagers
        // keeps its own, so the index given to OnClickItem still finds the right row.
        if (!itemManagers[i]->enabled && !itemManagers[i]->purchased) {
            itemManagers[i]->Owner().SetSiblingIndex(itemManagers.Count() - 1);
        }
    }
}

void PopupDecorationManager::OnClickItem(int index) {
    Log::Info("{} - OnClickItem", Owner().Name());
    const Ref<DecorationItemManager>& row = itemManagers.at(index);
    // Only one row is armed at a time, and it is also selectedItemManager, which is why the
    // purchase needs no argument. A failed purchase leaves it armed, so the next click tries
    // again.
    if (row->enablePurchase) {
        Log::Info("{} - CLICK TO PURCHASE", Owner().Name());
        OnClickPurchaseProduct();
        return;
    }
    if (!row->enabled) {
        Log::Info("{} - item is not enabled", Owner().Name());
        return;
    }
    selectedItemManager = row;
    // Disarms every row before the clicked one is armed; otherwise a second row could stay ready
    // to buy while selectedItemManager pointed elsewhere.
    for (const Ref<DecorationItemManager>& other : itemManagers) {
        other->SetColor(EdgeColor::normal);
        other->purchaseText->SetActive(false);
        other->enablePurchase = false;
    }
    if (row->purchased) {
        Log::Info("{} - Select item", Owner().Name());
        SelectItem();
    } else {
        Log::Info("{} - enable button for purchase", Owner().Name());
        row->purchaseText->SetActive(true);
        row->enablePurchase = true;
    }
    row->SetColor(EdgeColor::selected);
}

void PopupDecorationManager::OnClickPurchaseProduct() {
    const Ref<DecorationItemManager>& row = selectedItemManager;
    // An option that costs nothing is put on directly, without passing through the store or
    // earning rating points.
    if (row->cost <= 0) {
        slot->ItemJson().currentSprite = row->spriteIndex;
        SaveSelectedItem();
        SelectItem();
        return;
    }
    if (itemContent->itemData->store->buyProduct(row->product, 1)) {
        PurchaseLastSelectedItem(false);
        return;
    }
    if (CanBuyWithVideo(*row->product)) {
        OfferVideo();
        return;
    }
    Log::Info("{} - Error, there is not enough currency", Owner().Name());
    ToolAudioManager::PlayEffect("SFX_PromoteBad");
}

// With 80 percent needed and a price of 500, a balance of 450 gives 0.9 and qualifies, while 300
// gives 0.6 and does not. The price is tested first to keep zero out of the division, and the
// casts keep the fraction that integer division would drop.
bool PopupDecorationManager::CanBuyWithVideo(const ProductObject& product) const {
    const Ref<ToolAdsManager> ads = Orvik::Ads();
    return product.costAmmount > 0 &&
           static_cast<float>(product.CurrencyValue()) / static_cast<float>(product.costAmmount) >=
               static_cast<float>(percentageNeededToShowAdPopup) * 0.01F &&
           ads && ads->IsAdAvaible();
}

void PopupDecorationManager::OfferVideo() {
    const Ref<PopupNavigationController> popups = Orvik::PopUp();
    const Ref<PopupPurchase> offer = popups->GetPopup<PopupPurchase>("Popup_Purchase");
    offer->OnAdWatched.AddOnce(this, &PopupDecorationManager::OnPurchaseAdWatched);
    const NavigationItem::OpenCloseEvent dismiss{popups.Get(), &PopupNavigationController::PopPresentedNavigationItem};
    // Accepting and closing both just dismiss the offer; the purchase itself waits for
    // OnAdWatched.
    offer->SetOnAccept(dismiss);
    offer->SetonClose(dismiss);
    popups->PresentNavigationItem(offer);
}

void PopupDecorationManager::OnPurchaseAdWatched(bool /*watched*/) {
    // The row may have been left, or the chooser closed, while the video played.
    if (selectedItemManager && !selectedItemManager->purchased) {
        PurchaseLastSelectedItem(true);
    }
}

// Expects the payment to be settled: buyProduct has already charged the balance, or the video
// stands in for it.
void PopupDecorationManager::PurchaseLastSelectedItem(bool comesFromAd) {
    const Ref<DecorationItemManager>& row = selectedItemManager;
    // Taken from the product because row->cost is set to 0 below, while the rating points still
    // need the full price.
    const int cost = row->product->costAmmount;
    if (comesFromAd) {
        // The video makes up what the balance lacked, and takes all that it held.
        row->product->SetCurrencyValue(0);
    }
    row->purchaseText->SetActive(false);
    row->enablePurchase = false;
    ZDAnalytics::Send("Decoration Purchased", {{"Decoration_Name", row->Owner().Name()}});
    // During the tutorial a purchase moves it on by one step; a counter not yet saved reads as 1
    // and is stored as 2.
    if (!ZDTutorialManager::IsFinishedOrIdle()) {
        ZDTutorialManager::CallHideHandEvent();
        SaveManager::SetPersistentVariable(
            "Tutorial", "tutorial_steps", SaveManager::GetPersistentVariable<int>("Tutorial", "tutorial_steps", 1) + 1);
    }
    // The record is changed before SelectItem, whose save then stores the purchase together with
    // the choice.
    slot->ItemJson().currentSprite = row->spriteIndex;
    slot->ItemJson().MarkPurchased(row->spriteIndex);
    row->purchased = true;
    row->cost = 0;
    row->ShowCost();
    SelectItem();
    const Ref<RatingManager> rating = ZDGameManager::Rating();
    rating->AddToCurrentRatingPoints(rating->MainRatingUI(), cost);
    // The rating is read after the new points have been added.
    if (rating->Rating() <= lastRatingWithParticles) {
        rating->MainRatingUI()->SpawnParticlesFromButton(row->Owner(), RatingManager::GetPointsToAdd(cost));
    }
}

// Needs a selected row that LoadItems enabled, since the scene takes its sprite from the row's
// icon and locked rows have none.
void PopupDecorationManager::SelectItem() {
    Log::Info("{} - SelectItem", Owner().Name());
    slot->SceneRenderer()->SetSprite(selectedItemManager->icon->Sprite());
    slot->ItemJson().currentSprite = selectedItemManager->spriteIndex;
    SaveSelectedItem();
    for (const Ref<DecorationItemManager>& row : itemManagers) {
        // Rows without a product have no id to compare and stay unmarked.
        row->ShowSelected(row->product && row->product->inventoryId == slot->ItemJson().currentSprite);
    }
}

void PopupDecorationManager::SaveSelectedItem() const {
    slot->SaveRecord(slot->ItemJson());
}

} // namespace Zandoro
