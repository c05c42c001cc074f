/*
 * Runs the popup that sells a side room. On opening it finds the room under the camera, copies its
 * settings and fills in price, name and stars from them. Two conditions are kept apart: too few
 * stars disable the button, while too little money only mutes it, so that a tap can lead to the
 * currency offer. A purchase takes the price, unlocks the room and closes the popup with
 * ReturnToMainRoom off. Close reads that flag to decide whether the camera goes back.
 */
#include "economy/decoration/PopupRepairManager.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencyController.h"
#include "economy/CurrencySprites.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/save/SaveManager.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// How a buy button looks while the stars are still missing.
constexpr float faded = 0.4F;

// Anything but Cash reads as coins, None included, so callers rule out a free room first.
int Balance(CurrencyType currency) {
    return SaveManager::GetPersistentVariable<int>("Currency", currency == CurrencyType::Cash ? "Currency_1_cash"
                                                                                              : "Currency_0_coins");
}

// Writes to the same two addresses that Balance reads; the two choices of name must stay alike.
void SetBalance(CurrencyType currency, int value) {
    SaveManager::SetPersistentVariable(
        Kestrune::ZovodUzevodivo::VariableAddress("Currency", currency == CurrencyType::Cash ? "Currency_1_cash"
                                                                                             : "Currency_0_coins"),
        value);
}

void SetAlpha(Graphic& graphic, float alpha) {
    Color color = graphic.Color();
    color.a = alpha;
    graphic.SetColor(color);
}

} // namespace

void PopupRepairManager::Describe(Type<PopupRepairManager>& type) {
    using Popup = PopupRepairManager;
    type.Base<ModalWithClosePopup>()
        .Field("purchaseButton", &Popup::purchaseButton)
        .Field("costText", &Popup::costText)
        .Field("popupName", &Popup::popupName)
        .Field("needsText", &Popup::needsText)
        .Field("currencyIcon", &Popup::currencyIcon)
        .Field("buttonImages", &Popup::buttonImages)
        .Field("spriteCoins", &Popup::spriteCoins)
        .Field("spriteCash", &Popup::spriteCash)
        .Field("yellowStar", &Popup::yellowStar)
        .Field("brownStar", &Popup::brownStar)
        .Field("particles", &Popup::particles)
        .State("ReturnToMainRoom", &Popup::ReturnToMainRoom)
        .Method("OnClickRepair", &Popup::OnClickRepair);
}

int PopupRepairManager::RestaurantRating() const {
    return ZDGameManager::Rating()->Rating();
}

// Starts afresh at every opening, since the same popup may show another room or have been closed
// by a purchase before. If several rooms match the camera position, the last one in the list wins.
void PopupRepairManager::OnActivated() {
    ReturnToMainRoom = true;
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    hasRoom = false;
    for (const UnlockSideRoomSettings& room : ZDGameManager::SideRoom()->sideRoomsSettings) {
        if (room.IsAt(hud->CameraPosition())) {
            // A copy, so price and rating stay as they were when the popup opened.
            sideRoomSettings = room;
            hasRoom = true;
        }
    }
    hud->SetIsRepairPopupOpen(true);
    ModalWithClosePopup::OnActivated();
    // Comes after the base class has been activated, so the popup still opens and can be closed.
    // With hasRoom false, OnClickRepair does nothing.
    if (!hasRoom) {
        Log::Error("{}: there is no side room to offer here", Owner().Name());
        return;
    }
    costText->SetText(sideRoomSettings.currencyType == CurrencyType::None
                          ? Localization::Get("Button_Free")
                          : Localization::Grouped(sideRoomSettings.cost));
    popupName->SetText(Localization::Get(sideRoomSettings.nameKey));
    SetStars();
    const bool ready = RestaurantRating() >= sideRoomSettings.requiredRating;
    // Worded for a player who already has the stars, too, so that the row of stars does not read as a padlock.
    needsText->SetText(Localization::Get(ready ? "SideRoom_Ready" : "SideRoom_Needs"));
    // Depends on the stars alone: with 2 of 3 stars the button is off and faded, with 3 it is on
    // even if the player cannot pay yet.
    purchaseButton->SetInteractable(ready);
    for (const Ref<Image>& image : buttonImages) {
        SetAlpha(*image, ready ? 1 : faded);
    }
    SetAlpha(*costText, ready ? 1 : faded);
    // Called once for the state at opening; the listener below repeats it as balances change,
    // until OnDeactivated removes it.
    ShowAffordable();
    CurrencySprites::ListenToBalances(this, &PopupRepairManager::ShowAffordable);
    // A free room has neither currency and leaves the icon as it is.
    if (sideRoomSettings.currencyType == CurrencyType::Coins) {
        currencyIcon->SetSprite(spriteCoins);
    } else if (sideRoomSettings.currencyType == CurrencyType::Cash) {
        currencyIcon->SetSprite(spriteCash);
    }
}

void PopupRepairManager::OnDeactivated() {
    CurrencySprites::StopListening(this);
    ModalWithClosePopup::OnDeactivated();
}

void PopupRepairManager::ShowAffordable() const {
    // Without a room the settings say nothing about a price, so the button is not muted.
    purchaseButton->SetMuted(hasRoom && !CanAfford());
}

// Destroys the stars of the last call first, so that repeated openings do not pile them up.
void PopupRepairManager::SetStars() {
    for (const Ref<Object>& star : stars) {
        Destroy(star);
    }
    stars.clear();
    // Capped by the room shown, whatever its place in the list.
    const int required = sideRoomSettings.requiredRating;
    // For a room that asks for 3 stars, a rating of 5 gives three yellow stars, and a rating of 1
    // gives one yellow and two brown.
    const int earned = std::min(RestaurantRating(), required);
    for (int i = 0; i < required; ++i) {
        const Ref<Object>& original = i < earned ? yellowStar : brownStar;
        // Copied next to its original and then switched on, so the two originals can stay hidden
        // as templates.
        const Ref<Object> star = Instantiate(original, original->Parent());
        star->SetActive(true);
        stars.push_back(star);
    }
}

// A room with neither currency is free and always affordable. A balance equal to the price is
// enough: 500 coins buy a room for 500 and leave 0.
bool PopupRepairManager::CanAfford() const {
    const CurrencyType currency = sideRoomSettings.currencyType;
    return (currency != CurrencyType::Coins && currency != CurrencyType::Cash) ||
           Balance(currency) >= sideRoomSettings.cost;
}

void PopupRepairManager::OnClickRepair() {
    if (!hasRoom) {
        return;
    }
    if (!CanAfford()) {
        ToolAudioManager::PlayEffect("SFX_PromoteBad");
        const CurrencyType currency = sideRoomSettings.currencyType;
        // Passes on just the shortfall: a price of 500 with a balance of 320 asks for 180. The
        // popup stays open, so the player can try again. CanAfford fails for coins or cash only,
        // so Balance reads the right one here.
        ZDGameManager::MainHud()->ShowIAPPopupWhenMissingCurrency(currency, sideRoomSettings.cost - Balance(currency));
        return;
    }
    const CurrencyType currency = sideRoomSettings.currencyType;
    if (currency == CurrencyType::Coins || currency == CurrencyType::Cash) {
        // CanAfford has passed above, so the balance cannot fall below zero.
        SetBalance(currency, Balance(currency) - sideRoomSettings.cost);
    }
    PlayParticles();
    Log::Info("{} - OnClickPurchase", Owner().Name());
    ToolAudioManager::PlayEffect("SFX_StarShine");
    ZDGameManager::SideRoom()->UnlockSideRoom();
    ZDAnalytics::Send("Room Unlocked", {{"Room_Name", Localization::Get(sideRoomSettings.nameKey)},
                                        {"Day_Unlocked", ZDGameManager::Instance()->DaysPlayed()},
                                        {"Restaurant_Stars", RestaurantRating()}});
    // Must be set before closing, because Close reads it; left true, it would send the camera away
    // from the room just bought.
    ReturnToMainRoom = false;
    ModalWithClosePopup::OnCloseButton();
}

// The effect is optional: without a particles object the purchase goes on with no burst.
void PopupRepairManager::PlayParticles() const {
    if (!particles) {
        return;
    }
    // Beside the popup, which closes at once, so that the stars outlive it.
    const Ref<Object> burst = Instantiate(particles, Owner().Parent());
    burst->SetPosition(purchaseButton->Owner().Position());
    burst->SetActive(true);
    if (const Ref<CanvasParticles> effect = burst->Get<CanvasParticles>()) {
        effect->Play();
    }
}

void PopupRepairManager::OnCloseButton() {
    Log::Info("{} - OnCloseButton", Owner().Name());
    ModalWithClosePopup::OnCloseButton();
}

void PopupRepairManager::Close() {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    // However it closes, the HUD forgets it, so that a later return to the main room closes nothing else.
    hud->ForgetRepairPopup();
    hud->EnableInteraction(true);
    // Only a purchase turns this off, and OnActivated turns it on again for the next opening.
    if (ReturnToMainRoom) {
        hud->GoToMainRoom();
    } else {
        Log::Info("Popup do not return");
    }
    ModalWithClosePopup::Close();
}

void PopupRepairManager::ClosePopup() {
    Log::Info("{} - ClosePopup", Owner().Name());
    ModalWithClosePopup::OnCloseButton();
}

} // namespace Zandoro
