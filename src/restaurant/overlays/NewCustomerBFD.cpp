/*
 * Shows a card with a new customer's picture and name, or puts it off while the player cooks or
 * decorates. SetBfd is the way in both at first and after the wait, so a dialogue that is running
 * when the wait ends drops the card too. ResetBfd takes it down.
 */
#include "restaurant/overlays/NewCustomerBFD.h"

#include "dialogue/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ZDGameManager.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float kitchenCheckSeconds = 4;
constexpr float decorationCheckSeconds = 1.5F;

bool IsPlayerBusy() {
    return ZDGameManager::IsCookingStationOn() || ZDGameManager::IsDecorationModeOn();
}

} // namespace

void NewCustomerBFD::Describe(Type<NewCustomerBFD>& type) {
    type.Field("bfd", &NewCustomerBFD::bfd)
        .Field("customerImg", &NewCustomerBFD::customerImg)
        .Field("customerNameTxt", &NewCustomerBFD::customerNameTxt)
        .Method("SetBfd", &NewCustomerBFD::SetBfd)
        .Method("ResetBfd", &NewCustomerBFD::ResetBfd);
}

void NewCustomerBFD::SetBfd(const Ref<Sprite>& sprite, const std::string& nameKey) {
    if (RestaurantManager::Current()->IsAnyRestaurantFlowchartActive()) {
        return;
    }
    if (IsPlayerBusy()) {
        // This object is inactive while it shows nothing, so the hub does the waiting.
        const float waitSeconds = ZDGameManager::IsCookingStationOn() ? kitchenCheckSeconds : decorationCheckSeconds;
        ZDGameManager::Instance()->StartRoutine(WaitToShowBFD(sprite, nameKey, waitSeconds));
        return;
    }
    customerNameTxt->SetText(Localization::Get(nameKey));
    customerImg->SetSprite(sprite);
    bfd->SetActive(true);
    ToolAudioManager::PlayEffect("SFX_Reward");
}

// The sprite and key are taken by value because the routine outlives the call that started it. The
// interval is chosen once, so a player who goes from the kitchen straight to decorating is still
// checked every 4 seconds, and the card can come up to that much late.
Routine NewCustomerBFD::WaitToShowBFD(Ref<Sprite> sprite, std::string nameKey, float waitSeconds) {
    while (IsPlayerBusy()) {
        co_await Seconds(waitSeconds);
    }
    SetBfd(sprite, nameKey);
}

bool NewCustomerBFD::IsShowing() const {
    return bfd && bfd->IsActive();
}

void NewCustomerBFD::ResetBfd() const {
    customerNameTxt->SetText("");
    bfd->SetActive(false);
}

} // namespace Zandoro
