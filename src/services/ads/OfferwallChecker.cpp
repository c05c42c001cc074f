/*
 * Links the offerwall to the popups. OnStarted listens for credits from the ads manager, and
 * OpenReward hands each one, with its payment callback, to the reward popup. OpenOfferwall shows
 * the introduction that leads to the wall.
 */
#include "services/ads/OfferwallChecker.h"

#include "framework/Orvik.h"
#include "services/ads/OfferwallStart.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/RewardPopUpModal.h"
#include "tutorial/ZDTutorialManager.h"

namespace Kestrune::CentrilizedManager {

using namespace Engine;
using namespace Zandoro;

void OfferwallChecker::Describe(Type<OfferwallChecker>& type) {
    type.Method("OpenOfferwall", &OfferwallChecker::OpenOfferwall);
}

void OfferwallChecker::OnStarted() {
    if (const Ref<ToolAdsManager> ads = Orvik::Ads()) {
        ads->onOfferwallCreditAvaible.Add(this, &OfferwallChecker::OpenReward);
    }
}

void OfferwallChecker::OpenOfferwall() const {
    const Ref<PopupNavigationController> popups = Orvik::PopUp();
    if (const Ref<OfferwallStart> intro = popups->GetPopup<OfferwallStart>("OfferwallStartPopup")) {
        // One callback serves both buttons, since each has to take the introduction off the
        // screen. Opening the wall is not part of it; OfferwallStart does that itself on close.
        const Callback<> close(popups.Get(), &PopupNavigationController::PopPresentedNavigationItem);
        intro->SetOnAccept(close);
        intro->SetonClose(close);
        popups->PresentNavigationItem(intro);
    }
}

void OfferwallChecker::OpenReward(const ToolAdsManager::Payment& payment, int amount) const {
    // Returning here leaves the payment callback uncalled, and that callback is what starts the
    // spending of the credit in ToolAdsManager.
    if (!ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    const Ref<PopupNavigationController> popups = Orvik::PopUp();
    if (const Ref<RewardPopUpModal> reward = popups->GetPopup<RewardPopUpModal>("Reward_Popup")) {
        reward->SetOnAccept(popups->PopCallback());
        reward->SetonClose(popups->PopCallback());
        reward->SetReward(payment, amount);
        popups->PushNavigationItem(reward);
    }
}

void OfferwallChecker::Paid(VariableBase* currency, int amount) const {
    // A null variable is skipped. Otherwise 100 with an amount of 25 becomes 125.
    if (currency != nullptr) {
        currency->SetValue(currency->GetValue<int>() + amount);
    }
}

} // namespace Kestrune::CentrilizedManager
