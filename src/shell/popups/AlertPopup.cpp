/*
 * Connects the accept button to the stored callback when the popup starts; without a button it
 * only logs a warning.
 */
#include "shell/popups/AlertPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;

void AlertPopup::Describe(Type<AlertPopup>& type) {
    type.Base<NavigationItem>()
        .Field("acceptButton", &AlertPopup::acceptButton)
        .Field("title", &AlertPopup::title)
        .Field("message", &AlertPopup::message)
        .Field("acceptTitle", &AlertPopup::acceptTitle);
}

void AlertPopup::OnStarted() {
    if (acceptButton) {
        // The lambda reads onAcceptButton at the click, so a callback set after this point is used
        // as well.
        acceptButton->onClick.Add(this, [this] { onAcceptButton(); });
    } else {
        Log::Warning("No Accept button attached to {}", Owner().Name());
    }
}

} // namespace Zandoro
