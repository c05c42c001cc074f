/*
 * Holds a reward while the popup is up and pays it when the popup goes away. SetReward stores the
 * amount and the callback. A press on the close button only fires onCloseButton, and the money
 * moves later, when deactivation or quitting leads to Pay.
 */
#include "shell/popups/RewardPopUpModal.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencyController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/ParticleController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int mostParticles = 10;

} // namespace

void RewardPopUpModal::Describe(Type<RewardPopUpModal>& type) {
    type.Base<ModalPopup>()
        .Field("closeButton", &RewardPopUpModal::closeButton)
        .Field("rewardText", &RewardPopUpModal::rewardText)
        .State("amountToPay", &RewardPopUpModal::amountToPay);
}

void RewardPopUpModal::SetReward(PayCallback callback, int amount) {
    amountToPay = amount;
    rewardText->SetText(amount == 0 ? "" : Localization::Grouped(amount));
    // An empty callback is stored as no value, because Pay tests the optional and not the callback
    // inside it.
    payCallback = callback ? std::optional(std::move(callback)) : std::nullopt;
}

void RewardPopUpModal::OnStarted() {
    if (closeButton) {
        // A press that came too early to close anything must not use the callback up.
        closeButton->onClick.Add(this, [this] {
            if (!animating) {
                onCloseButton.Fire();
            }
        });
    }
    ModalPopup::OnStarted();
}

void RewardPopUpModal::OnDeactivated() {
    ModalPopup::OnDeactivated();
    Pay();
}

void RewardPopUpModal::Pay() {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    // Leaving here keeps amountToPay as it was, so a later call can still pay it.
    if (!payCallback || !hud || !Camera::Main()) {
        return;
    }
    // Zeroed before the callback runs, so that quitting after deactivation finds 0 and adds no
    // cash twice.
    const int amount = std::exchange(amountToPay, 0);
    (*payCallback)(nullptr, amount);
    if (amount != 0) {
        // An amount of 3 throws 3 particles, and 250 throws 10.
        hud->Currency()->AddCurrency(CurrencyType::Cash, amount, std::clamp(amount, 1, mostParticles),
                                     ParticleController::transformWorldToCanvas(Owner()), false, "Foreground");
    }
}

} // namespace Zandoro
