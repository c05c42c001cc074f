/*
 * Runs one row of the furniture chooser, which shows a single look for a decoration slot as
 * locked, for sale or bought, and turns taps into purchases and selections. SetData has to come
 * first; StartItemManager then wipes the row and rebuilds it from the store's product and the
 * slot's saved record. A look not yet bought takes two taps, one to arm the row and one to pay,
 * while a bought one is fitted on the first. Purchases and selections end up in the slot's record,
 * and the popup is told the row's index so that it can reset the rows.
 */
#include "economy/decoration/FurnitureItemManager.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencySprites.h"
#include "economy/decoration/ItemContent.h"
#include "economy/decoration/PopupFurnitureManager.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/save/VariableBase.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/rating/RatingUI.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

RunLocal<Event<>> decorationChanged;

/// Above this rating a purchase earns no flying stars.
constexpr int lastRatingWithParticles = 4;

} // namespace

void FurnitureItemManager::Describe(Type<FurnitureItemManager>& type) {
    using Row = FurnitureItemManager;
    type.Field("icon", &Row::icon)
        .Field("selected", &Row::selected)
        .Field("edge", &Row::edge)
        .Field("purchaseText", &Row::purchaseText)
        .Field("coin", &Row::coin)
        .Field("patternGO", &Row::patternGO)
        .Field("lockGO", &Row::lockGO)
        .Field("giftGO", &Row::giftGO)
        .Field("textMP", &Row::textMP)
        .Field("nameText", &Row::nameText)
        .Field("pointsText", &Row::pointsText)
        .Field("normalColor", &Row::normalColor)
        .Field("selectionColor", &Row::selectionColor)
        .State("spriteIndex", &Row::spriteIndex)
        .State("itemEnabled", &Row::itemEnabled)
        .State("purchased", &Row::purchased)
        .State("enablePurchase", &Row::enablePurchase)
        .State("isAvailable", &Row::isAvailable)
        .State("index", &Row::index)
        .Method("OnClickItem", &Row::OnClickItem);
}

// Raised as the last step of SelectItem, when the scene's sprite and the saved record already hold
// the new look, so listeners can read either.
Event<>& FurnitureItemManager::OnDecorationChanged() {
    return *decorationChanged;
}

// Only stores what it is given and draws nothing. The index and the guid must mean the same
// option: the product is found by guid, but the picture by index.
void FurnitureItemManager::SetData(int rowIndex, const Ref<ItemContent>& content, std::string itemGuid,
                                   const Ref<RestaurantDecorationController>& owner,
                                   const Ref<PopupFurnitureManager>& chooser) {
    index = rowIndex;
    itemContent = content;
    sGuid = std::move(itemGuid);
    slot = owner;
    popup = chooser;
}

const ProductData& FurnitureItemManager::Option() const {
    // Goes through two lists: the row index picks an entry of selectedItems, and that entry is the
    // position in items. With selectedItems 0, 3, 5, row 2 shows items 5.
    return itemContent->itemData->items.at(itemContent->selectedItems.at(index));
}

// Can be asked of a row without a product, unlike Cost, which reads the product unchecked. A
// result of 0 therefore means either free or not sold.
int FurnitureItemManager::Price() const {
    return product ? Cost() : 0;
}

int FurnitureItemManager::Cost() const {
    return product->costAmmount;
}

void FurnitureItemManager::OnActivated() {
    CurrencySprites::ListenToBalances(this, &FurnitureItemManager::ShowAffordable);
}

void FurnitureItemManager::OnDeactivated() {
    CurrencySprites::StopListening(this);
}

void FurnitureItemManager::ShowAffordable() const {
    // Balances can change while the row has no product or is already bought; there is no price to
    // mark then.
    if (product && !purchased) {
        CurrencySprites::ShowAffordable(*coin->Parent(), product->CurrencyValue() >= Cost());
    }
}

void FurnitureItemManager::ClearData() {
    spriteIndex = -1;
    itemEnabled = false;
    textMP->SetText("");
    // Dropped before ShowName and ShowPoints run below, since both read the product and would
    // otherwise show the former one's name and points.
    product = nullptr;
    icon->SetSprite(nullptr);
    purchased = false;
    coin->SetActive(false);
    icon->Owner().SetActive(false);
    selected->Parent()->SetActive(false);
    SetColor(EdgeColor::normal);
    enablePurchase = false;
    ShowName();
    ShowPoints(false);
    ShowGift(false);
}

// Leaves the row in one of three states: locked for want of a product, locked but showing its
// points and gift, or open, either for sale or bought. The two early returns keep itemEnabled
// false from ClearData, which is what makes OnClickItem ignore taps on a locked row.
void FurnitureItemManager::StartItemManager() {
    ClearData();
    const ItemData& data = *itemContent->itemData;
    product = data.store->GetProductByGUID(Guid(sGuid));
    lockGO->SetActive(true);
    purchaseText->SetActive(false);
    if (!product) {
        // An option that its store does not sell stays locked.
        Log::Error("{}: the store {} sells no {}", Owner().Name(), data.store->storeName, sGuid);
        patternGO->SetActive(true);
        return;
    }
    spriteIndex = product->inventoryId;
    ShowName();
    isAvailable = product->GetInventoryItem()->IsUnlocked();
    if (!isAvailable) {
        // Once won it is for sale like any other, so the player sees now what it will be worth.
        patternGO->SetActive(true);
        ShowPoints(true);
        ShowGift(true);
        return;
    }
    itemEnabled = true;
    lockGO->SetActive(false);
    icon->Owner().SetActive(true);
    patternGO->SetActive(false);
    textMP->Owner().Parent()->SetActive(true);
    icon->SetSprite(Option().Picture());

    const DecorationJsonClass& record = slot->ItemJson();
    // The record lists looks by inventory id, the same number that spriteIndex took from the
    // product. Being bought is not enough for the selection mark; the look must also be the
    // current one.
    purchased = std::ranges::find(record.purchasedSprites, spriteIndex) != record.purchasedSprites.end();
    if (purchased && record.currentSprite == spriteIndex) {
        selected->Parent()->SetActive(true);
        selected->SetActive(true);
    }
    if (purchased) {
        ShowAsBought();
    } else {
        coin->SetActive(true);
        CurrencySprites::ShowOn(*coin, *product);
        textMP->SetText(Localization::Grouped(Cost()));
        ShowAffordable();
        ShowPoints(true);
    }
    // A free look is bought, and thereby fitted, as soon as its open row is filled. On later
    // fillings it counts as purchased, and the false argument stops the call before it can replace
    // the look now in the slot.
    if (Cost() == 0) {
        OnClickPurchaseProduct(false);
    }
}

void FurnitureItemManager::ShowAsBought() const {
    coin->SetActive(false);
    textMP->SetText("");
    ShowPoints(false);
}

void FurnitureItemManager::ShowName() const {
    if (nameText) {
        nameText->SetText(product && !product->nameKey.empty() ? Localization::Get(product->nameKey) : std::string());
    }
}

void FurnitureItemManager::ShowPoints(bool earns) const {
    if (!pointsText) {
        return;
    }
    // The product is tested before Cost is used below, so an empty row yields an empty text. At
    // the top rating the badge stays hidden even for a look still for sale.
    const bool shown = earns && product && !ZDGameManager::Rating()->HasTopRating();
    pointsText->Owner().Parent()->SetActive(shown);
    pointsText->SetText(shown ? fmt::format("+{}", RatingManager::GetPointsToAdd(Cost())) : std::string());
}

void FurnitureItemManager::ShowGift(bool locked) const {
    if (giftGO) {
        giftGO->SetActive(locked);
    }
}

// For an unbought look the first tap shows purchaseText and sets enablePurchase, and the second
// goes straight to OnClickPurchaseProduct. A bought look is selected on the first tap.
void FurnitureItemManager::OnClickItem() {
    if (enablePurchase) {
        OnClickPurchaseProduct(true);
        return;
    }
    if (!itemEnabled) {
        return;
    }
    if (!ZDTutorialManager::IsFinishedOrIdle()) {
        ZDTutorialManager::CallHideHandEvent();
    }
    // Comes before the row arms and colours itself, because DisablePurchaseButton would undo both
    // if it ran on this row afterwards.
    popup->DisablePurchasesButtons(index);
    if (purchased) {
        SelectItem();
    } else {
        purchaseText->SetActive(true);
        enablePurchase = true;
    }
    SetColor(EdgeColor::selected);
}

// The flag matters only for a look already bought: true fits it again, false leaves the slot
// alone. PurchaseLastSelectedItem does not clear enablePurchase, so a further tap can arrive here
// on a bought row.
void FurnitureItemManager::OnClickPurchaseProduct(bool skinFurniture) {
    if (purchased) {
        if (!skinFurniture) {
            Log::Info("{} - DO NOT SKIN CURRENT FURNITURE", Owner().Name());
            return;
        }
        slot->ItemJson().currentSprite = spriteIndex;
        SaveSelectedItem();
        SelectItem();
        return;
    }
    // When the store refuses, purchased and enablePurchase are not touched here, so the row can be
    // tapped again to retry.
    if (itemContent->itemData->store->buyProduct(product, 1)) {
        PurchaseLastSelectedItem(false);
        return;
    }
    Log::Info("{} - Error, there is not enough currency", Owner().Name());
    ToolAudioManager::PlayEffect("SFX_PromoteBad");
    ZDGameManager::MainHud()->ShowIAPPopupWhenShortOf(*itemContent->itemData->store, product);
}

// Needs a product and a filled row. The record is changed before it is saved, and the event comes
// last.
void FurnitureItemManager::SelectItem() {
    Log::Info("{} - SelectItem", Owner().Name());
    popup->DeselectItems(index);
    slot->SceneRenderer()->SetSprite(Option().sprite);
    slot->ItemJson().currentSprite = spriteIndex;
    SaveSelectedItem();
    const bool shown = product->inventoryId == slot->ItemJson().currentSprite;
    selected->Parent()->SetActive(shown);
    selected->SetActive(shown);
    OnDecorationChanged().Raise();
}

// Does the bookkeeping once the store has accepted the purchase; nothing here takes payment.
void FurnitureItemManager::PurchaseLastSelectedItem(bool) {
    Log::Info("{} - PurchaseLastSelectedItem", Owner().Name());
    purchaseText->SetActive(false);
    const int cost = Cost();
    // Free looks and those bought during the tutorial are not counted. The count rises before the
    // analytics event is sent, so a fifth counted purchase reports 5 owned, not 4.
    if (ZDTutorialManager::isTutorialFinished() && cost > 0) {
        ZDGameManager::SetTotalPurchases_Decorations(ZDGameManager::TotalPurchases_Decorations() + 1);
    }
    const VariableBase* paidFrom = product->currencyVariable;
    ZDAnalytics::Send("Decoration Purchased", {{"Decoration_Name", product->GetInventoryItem()->ObjectName()},
                                               {"Decoration_Cost", cost},
                                               {"Currency_Type", paidFrom ? paidFrom->NameVariable() : std::string()},
                                               {"Decoration_Space", slot->VariableName()},
                                               {"Decorations_Owned", ZDGameManager::TotalPurchases_Decorations()}});
    if (!ZDTutorialManager::IsFinishedOrIdle()) {
        ZDTutorialManager::CallHideHandEvent();
        // How many looks the lesson on decorating has had bought; it counts from 1.
        SaveManager::SetPersistentVariable(
            "Tutorial", "tutorial_steps", SaveManager::GetPersistentVariable<int>("Tutorial", "tutorial_steps", 1) + 1);
    }
    // A negative currentSprite means that the slot is empty. It has to be read before SelectItem
    // overwrites it: going from -1 to 7 takes the slot into service, while going from 7 to 9 does
    // not.
    const bool wasEmpty = slot->ItemJson().currentSprite < 0;
    // Marked before SelectItem, whose save then writes the purchase and the new look together.
    slot->ItemJson().MarkPurchased(spriteIndex);
    purchased = true;
    SelectItem();
    ShowAsBought();
    if (wasEmpty) {
        slot->TakeIntoService();
    }

    const Ref<RatingManager> rating = ZDGameManager::Rating();
    rating->AddToCurrentRatingPoints(rating->MainRatingUI(), cost);
    // The rating is read after the points have been added, so the stars depend on where this
    // purchase leaves it: they fly at 4 but not at 5.
    if (rating->Rating() <= lastRatingWithParticles) {
        rating->MainRatingUI()->SpawnParticlesFromButton(Owner(), RatingManager::GetPointsToAdd(cost));
    }
    // Unlike the purchase count, the quest also advances for free looks and during the tutorial.
    ZDGameManager::Quest()->Advance(Quest::PurchaseDecoration);
}

void FurnitureItemManager::SetColor(EdgeColor color) const {
    if (color == EdgeColor::selected) {
        edge->SetColor(selectionColor);
    } else if (color == EdgeColor::normal) {
        edge->SetColor(normalColor);
    }
}

// Writes the slot's whole record, the list of bought looks as well as the current one.
void FurnitureItemManager::SaveSelectedItem() const {
    slot->SaveRecord(slot->ItemJson());
}

// Hides the marks only; the slot's record keeps its current look.
void FurnitureItemManager::DeselectItem() const {
    selected->Parent()->SetActive(false);
    selected->SetActive(false);
}

// Disarms the row, so an unbought look needs two taps again.
void FurnitureItemManager::DisablePurchaseButton() {
    SetColor(EdgeColor::normal);
    purchaseText->SetActive(false);
    enablePurchase = false;
}

} // namespace Zandoro
