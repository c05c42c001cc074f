/*
 * Hooks the optional cancel button to its callback as the popup starts, after the alert popup's
 * own setup.
 */
#include "shell/popups/ConfirmationPopup.h"

#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;

void ConfirmationPopup::Describe(Type<ConfirmationPopup>& type) {
    type.Base<AlertPopup>()
        .Field("cancelButton", &ConfirmationPopup::cancelButton)
        .Field("cancelTitle", &ConfirmationPopup::cancelTitle);
}

void ConfirmationPopup::OnStarted() {
    AlertPopup::OnStarted();
    if (cancelButton) {
        // The lambda reads onCancelButton at the tap, so a callback set after the start still
        // runs.
        cancelButton->onClick.Add(this, [this] { onCancelButton(); });
    }
}

} // namespace Zandoro
