/*
 * Lets a script open the game's popups by type and name and add up what the reward popup reports.
 * The three openers go through `Open`, which fetches the popup from the shared stack, makes accept
 * and close pop that stack, and pushes the popup.
 */
#include "play/PopupProbe.h"

#include "framework/Orvik.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/PopupSettingsManager.h"
#include "shell/popups/RewardPopUpModal.h"

namespace Play {

using namespace Zandoro;

namespace {

template <class Popup>
Engine::Ref<Popup> Open(std::string_view name) {
    const auto stack = Orvik::PopUp();
    const auto popup = stack->GetPopup<Popup>(name);
    popup->SetOnAccept(stack->PopCallback());
    popup->SetonClose(stack->PopCallback());
    stack->PushNavigationItem(popup);
    return popup;
}

} // namespace

void PopupProbe::Describe(Engine::Type<PopupProbe>& type) {
    type.State("paid", &PopupProbe::paid)
        .Method("OpenSettings", &PopupProbe::OpenSettings)
        .Method("OpenMessage", &PopupProbe::OpenMessage)
        .Method("OpenReward", &PopupProbe::OpenReward);
}

void PopupProbe::OpenSettings() {
    Open<PopupSettingsManager>("SettingsPopup");
}

void PopupProbe::OpenMessage() {
    Open<ModalWithClosePopup>("BasicPopup");
}

void PopupProbe::OpenReward(int amount) {
    // `Open` has pushed the popup by the time the amount is set. The callback adds to `paid`, so
    // the sums of several rewards pile up: 50 and then 20 leave 70.
    Open<RewardPopUpModal>("Reward_Popup")->SetReward({this, [this](auto*, int cash) { paid += cash; }}, amount);
}

} // namespace Play
