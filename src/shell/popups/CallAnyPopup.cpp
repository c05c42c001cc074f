#include "shell/popups/CallAnyPopup.h"

#include "framework/Orvik.h"
#include "shell/popups/ModalWithClosePopup.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {

using namespace Engine;

void CallAnyPopup::Describe(Type<CallAnyPopup>& type) {
    type.Method("ShowPopup", &CallAnyPopup::ShowPopup);
}

void CallAnyPopup::ShowPopup(const std::string& popupName) const {
    const Ref<PopupNavigationController> stack = Orvik::PopUp();
    if (const Ref<ModalWithClosePopup> popup = stack->GetPopup<ModalWithClosePopup>(popupName)) {
        popup->SetOnAccept(stack->PopCallback());
        popup->SetonClose(stack->PopCallback());
        stack->PushNavigationItem(popup);
    }
}

} // namespace Zandoro
