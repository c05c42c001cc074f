#include "shell/hud/PopupInfoController.h"

#include "dialogue/localization/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;

void PopupInfoController::Describe(Type<PopupInfoController>& type) {
    type.Field("animator", &PopupInfoController::animator)
        .Field("message", &PopupInfoController::message)
        .Field("closeButton", &PopupInfoController::closeButton)
        .Field("kitchenPosition", &PopupInfoController::kitchenPosition)
        .State("isEnabled", &PopupInfoController::isEnabled)
        .Method("ShowPopup", &PopupInfoController::ShowPopup)
        .Method("HidePopup", &PopupInfoController::HidePopup);
}

void PopupInfoController::OnCreated() {
    floorPosition = Owner().AnchoredPosition();
}

void PopupInfoController::SetInKitchen(bool inKitchen) {
    Owner().SetAnchoredPosition(inKitchen ? kitchenPosition : floorPosition);
}

void PopupInfoController::ShowPopup(const std::string& key) {
    if (isEnabled) {
        return;
    }
    StopAllRoutines();
    SetShown(true);
    SetText(key);
}

void PopupInfoController::SetText(const std::string& key) const {
    message->SetText(Localization::Get(key));
}

void PopupInfoController::ClearText() const {
    message->SetText("");
}

void PopupInfoController::HidePopup() {
    if (!isEnabled) {
        return;
    }
    SetShown(false);
    ClearText();
    closeButton->Owner().SetActive(false);
    closeButton->onClick.Clear();
}

Routine PopupInfoController::WaitToClose(float seconds) {
    co_await Seconds(seconds);
    HidePopup();
}

void PopupInfoController::SetShown(bool shown) {
    isEnabled = shown;
    animator->SetBool("Enter", shown);
    animator->SetBool("Exit", !shown);
}

} // namespace Zandoro
