/*
 * Fills one upgrade row from the save, the store and the rating table, and answers the taps on it.
 * InitManager stores what it is given, then runs ClearData and SetData; a purchase runs the same
 * pair again, so the row is rebuilt from the saved values. SetData chooses between maxed, locked
 * and upgrade, and gets the cost through ReadTableValues, which a subclass supplies. Whatever
 * tables that subclass reads must be in place before InitManager is called.
 */
#include "economy/screens/UpgradeItemManager.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencySprites.h"
#include "economy/CurrencyType.h"
#include "economy/decoration/ItemContent.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/Rating_Info.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// The restaurant's stars, which no level may pass.
const Guid restaurantRating("98a10638-0a45-4b72-ac86-59d67b45c5d2");

/// Long enough to read the refusal, short enough that the values soon come back.
constexpr float refusalSeconds = 2.5F;

} // namespace

void UpgradeItemManager::Describe(Type<UpgradeItemManager>& type) {
    using Row = UpgradeItemManager;
    type.Field("icon", &Row::icon)
        .Field("nameText", &Row::nameText)
        .Field("costText", &Row::costText)
        .Field("levelText", &Row::levelText)
        .Field("values", &Row::values)
        .Field("lockedCostText", &Row::lockedCostText)
        .Field("starLock", &Row::starLock)
        .Field("greenButton", &Row::greenButton)
        .Field("upgrade", &Row::upgrade)
        .Field("maxedOut", &Row::maxedOut)
        .Field("refusalText", &Row::refusalText)
        .Field("stars", &Row::stars)
        .State("rating", &Row::rating)
        .State("level", &Row::level)
        .State("cost", &Row::cost)
        .Method("OnClickPurchaseProduct", &Row::OnClickPurchaseProduct)
        .Method("OnClickLocked", &Row::OnClickLocked);
}

void UpgradeItemManager::InitManager(const ProductData& option, const Ref<NStoreObject>& itemStore,
                                     const Ref<Rating_Info>& ratingTable, const Ref<Object>& purchaseParticles) {
    store = itemStore;
    ratingInfo = ratingTable;
    particles = purchaseParticles;
    sprite = option.sprite;
    guidProduct = Guid(option.itemInventoryVariable);
    // Only the first extra variable counts, as the saved level; an item without one gets an empty
    // Guid.
    levelVariable = PersistentVariable<int>(option.extraVariable.empty() ? Guid() : Guid(option.extraVariable.front()));
    ClearData();
    SetData();
    // SetData leaves this false when the item is not owned exactly once or the store does not sell
    // it, and the row then removes itself.
    if (!enabledRow) {
        Destroy();
    }
}

void UpgradeItemManager::OnActivated() {
    CurrencySprites::ListenToBalances(this, &UpgradeItemManager::ShowAffordable);
}

void UpgradeItemManager::OnDeactivated() {
    CurrencySprites::StopListening(this);
}

// Runs at balance changes and at the end of SetData. The check on the button keeps a change of
// coins from switching the arrow on in a locked or maxed row.
void UpgradeItemManager::ShowAffordable() const {
    if (!greenButton->IsActive()) {
        return;
    }
    const bool affordable = SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins") >= cost;
    greenButton->Get<Button>()->SetMuted(!affordable);
    // The arrow on the picture says that an upgrade can be had now.
    upgrade->SetActive(affordable);
}

void UpgradeItemManager::ClearData() {
    cost = 0;
    // Cancels a pending HideRefusal, which could otherwise switch the values of the rebuilt row.
    StopAllRoutines();
    if (refusalText) {
        refusalText->Owner().SetActive(false);
    }
    ClearValues();
    for (const Ref<Object>& star : stars) {
        star->SetActive(false);
    }
}

void UpgradeItemManager::GetSaveManagerData() {
    // Only what is owned, once, can be upgraded.
    enabledRow = SaveManager::GetPersistentVariable<int>(guidProduct, 0) == 1;
    level = levelVariable.Value();
    rating = SaveManager::GetPersistentVariable<int>(restaurantRating, 0);
}

// The top of the table is tested before the stars. With five table entries and three stars, level
// 2 can be upgraded, level 3 is locked, and level 5 is maxed although it is also past the stars.
void UpgradeItemManager::SetData() {
    GetSaveManagerData();
    icon->SetSprite(sprite);
    productObject = store->GetProductByGUID(guidProduct);
    if (!productObject) {
        Log::Error("{}: {} sells no {}", Owner().Name(), store->storeName, guidProduct.ToString());
        enabledRow = false;
        return;
    }
    // Set, like the level, before ReadTableValues runs, because subclasses reach both through Key
    // and CurrentLevel.
    key = productObject->descriptionKey;
    if (nameText) {
        nameText->SetText(Localization::Get(productObject->nameKey));
    }
    ShowLevel();
    if (level >= ratingInfo->Data().Count()) {
        ShowState(RowState::Maxed);
        return;
    }
    if (level >= rating) {
        ShowState(RowState::Locked);
        // Lights level + 1 stars: at level 3 the indices 0 to 3, so four. The loop is bounded by
        // the list, so a higher level lights just the stars there are.
        for (int star = 0; star < static_cast<int>(stars.size()); ++star) {
            stars[star]->SetActive(star <= level);
        }
        ShowLockedUpgrade();
        return;
    }
    if (!ReadTableValues()) {
        // A level that the tables do not cover cannot be bought.
        ShowState(RowState::Locked);
        ShowLockedUpgrade();
        return;
    }
    ShowState(RowState::Upgrade);
    costText->SetText(Localization::Grouped(cost));
    // Has to follow ShowState, which turns the button on, and ReadTableValues, which sets the cost
    // to compare.
    ShowAffordable();
    ShowValues();
}

void UpgradeItemManager::ShowLevel() const {
    if (levelText) {
        // Players count from the first level, the save from 0.
        levelText->SetText(Localization::GetFormat("Upgrade_Level", level + 1));
    }
}

// Runs after ShowState has turned the values on, and turns them off again when a cell is missing.
// Whether the price's parent is active also tells ShowRefusal later if the values may come back.
void UpgradeItemManager::ShowLockedUpgrade() {
    const bool known = ReadTableValues();
    if (values) {
        values->SetActive(known);
    }
    if (lockedCostText) {
        lockedCostText->Owner().Parent()->SetActive(known);
        lockedCostText->SetText(known ? Localization::Grouped(cost) : std::string());
    }
    if (known) {
        ShowValues();
    }
}

void UpgradeItemManager::ShowState(RowState state) const {
    if (values) {
        values->SetActive(state != RowState::Maxed);
    }
    starLock->SetActive(state == RowState::Locked);
    upgrade->SetActive(state == RowState::Upgrade);
    greenButton->SetActive(state == RowState::Upgrade);
    maxedOut->SetActive(state == RowState::Maxed);
}

void UpgradeItemManager::OnClickPurchaseProduct() {
    const int coins = SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins");
    // The coins are read anew at the tap. With 120 coins and a cost of 150 nothing is bought, and
    // the popup is told that 30 are missing.
    if (coins < cost) {
        ToolAudioManager::PlayEffect("SFX_PromoteBad");
        ZDGameManager::MainHud()->ShowIAPPopupWhenMissingCurrency(CurrencyType::Coins, cost - coins);
        return;
    }
    if (particles) {
        // On the row, which the list lays out, and not among the rows.
        const Ref<Object> burst = Instantiate(particles, Ref<Object>(&Owner()));
        burst->SetPosition(greenButton->Position());
        burst->SetActive(true);
        if (const Ref<CanvasParticles> effect = burst->Get<CanvasParticles>()) {
            effect->Play();
        }
    }
    ToolAudioManager::PlayEffect("SFX_StarShine");
    SaveManager::SetPersistentVariable(Kestrune::ZovodUzevodivo::VariableAddress("Currency", "Currency_0_coins"),
                                       coins - cost);
    levelVariable.SetValue(level + 1);
    // Comes before ClearData and SetData, so Cost still gives the price just paid and CurrentLevel
    // the level before the upgrade, though the save already holds the new one.
    ReportUpgrade();
    ClearData();
    SetData();
}

void UpgradeItemManager::OnClickLocked() {
    // A row locked for want of table values, not of stars, has level below rating, and its lock
    // gives no refusal.
    if (!starLock->IsActive() || level < rating) {
        return;
    }
    ToolAudioManager::PlayEffect("SFX_PromoteBad");
    // The stars that the restaurant must have, as the lock's row of stars shows them.
    const int needed = level + 1;
    if (refusalText) {
        refusalText->SetText(needed == 1 ? Localization::Get("Upgrade_NeedsOneStar")
                                         : Localization::GetFormat("Upgrade_NeedsStars", needed));
    }
    ShowRefusal(true);
    // Stopped before the new routine starts, so that a second tap begins the wait again: taps at 0
    // and 2 seconds hide the refusal at 4.5 seconds, not at 2.5.
    StopAllRoutines();
    StartRoutine(HideRefusal(refusalSeconds));
}

void UpgradeItemManager::ShowRefusal(bool shown) const {
    if (!refusalText) {
        return;
    }
    refusalText->Owner().SetActive(shown);
    // The values come back only where the tables know the next level, as the locked price does.
    if (values) {
        values->SetActive(!shown && lockedCostText && lockedCostText->Owner().Parent()->IsActive());
    }
}

Routine UpgradeItemManager::HideRefusal(float seconds) {
    co_await Seconds(seconds);
    ShowRefusal(false);
}

void UpgradeItemManager::Destroy() {
    Log::Info("{} - DESTROY", Owner().Name());
    // Removes the whole row object, not just this component. The namespace is needed because the
    // member of the same name hides the engine's function.
    Engine::Destroy(Ref<Object>(&Owner()));
}

} // namespace Zandoro
