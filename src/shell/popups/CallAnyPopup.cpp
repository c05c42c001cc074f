/*
 * Opens popups by name through described methods, which share one path that looks the popup up,
 * sets its callbacks and pushes it on the stack.
 */
#include "shell/popups/CallAnyPopup.h"

#include "framework/Orvik.h"
#include "shell/popups/ModalWithClosePopup.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {

using namespace Engine;

namespace {

void Show(const std::string& popupName) {
    const Ref<PopupNavigationController> stack = Orvik::PopUp();
    // When the lookup yields null, nothing is pushed and the call ends quietly.
    if (const Ref<ModalWithClosePopup> popup = stack->GetPopup<ModalWithClosePopup>(popupName)) {
        // Accept and close do the same here, and both are set before the push so that the popup
        // does not come up without them.
        popup->SetOnAccept(stack->PopCallback());
        popup->SetonClose(stack->PopCallback());
        stack->PushNavigationItem(popup);
    }
}

} // namespace

void CallAnyPopup::Describe(Type<CallAnyPopup>& type) {
    type.Method("ShowPopup", &CallAnyPopup::ShowPopup);
}

void CallAnyPopup::ShowPopup(const std::string& popupName) const {
    Show(popupName);
}

void CallBasicPopup::Describe(Type<CallBasicPopup>& type) {
    type.Method("ShowBasicPopup", &CallBasicPopup::ShowBasicPopup);
}

void CallBasicPopup::ShowBasicPopup() const {
    Show("BasicPopup");
}

} // namespace Zandoro
