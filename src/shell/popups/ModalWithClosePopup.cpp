/*
 * Connects the optional close button to the virtual OnCloseButton, then lets the modal popup
 * connect its accept button.
 */
#include "shell/popups/ModalWithClosePopup.h"

#include "engine/core/Type.h"
#include "engine/ui/Button.h"

namespace Zandoro {

using namespace Engine;

void ModalWithClosePopup::Describe(Type<ModalWithClosePopup>& type) {
    type.Base<ModalPopup>()
        .Field("closeButton", &ModalWithClosePopup::closeButton)
        .Method("OnCloseButton", &ModalWithClosePopup::OnCloseButton);
}

void ModalWithClosePopup::OnStarted() {
    if (closeButton) {
        closeButton->onClick.Add(this, &ModalWithClosePopup::OnCloseButton);
    }
    // Overrides that leave this call out lose the accept button.
    ModalPopup::OnStarted();
}

} // namespace Zandoro
