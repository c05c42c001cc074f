/*
 * Shows one message at a time in a banner whose slide is driven by two animator flags. ShowPopup
 * and HidePopup both go through SetShown, and isEnabled decides which of them takes effect:
 * showing works only while the banner is down, hiding only while it is up. SetText and ClearText
 * change the words and the frame but not that state.
 */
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
        .Field("frame", &PopupInfoController::frame)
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
    // Ends a WaitToClose still running on this component, as after a message hidden early;
    // otherwise the old wait would close the new message too soon.
    StopAllRoutines();
    SetShown(true);
    SetText(key);
}

void PopupInfoController::SetText(const std::string& key) const {
    const std::string text = Localization::Get(key);
    message->SetText(text);
    // A key whose text is empty hides the frame, but isEnabled stays true, so further ShowPopup
    // calls are dropped until HidePopup.
    ShowFrame(!text.empty());
}

void PopupInfoController::ClearText() const {
    message->SetText("");
    ShowFrame(false);
}

void PopupInfoController::ShowFrame(bool shown) const {
    for (const Ref<Object>& part : frame) {
        part->SetActive(shown);
    }
}

void PopupInfoController::HidePopup() {
    if (!isEnabled) {
        return;
    }
    SetShown(false);
    // The strip slides away whole; only its words go at once.
    message->SetText("");
    closeButton->Owner().SetActive(false);
    // Handlers belong to one message: left in place, they would also run when the button is
    // pressed on a later one.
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
