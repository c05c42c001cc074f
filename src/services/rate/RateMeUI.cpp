/*
 * Registers the popup's three button references by name, with ModalWithClosePopup as the base
 * type; what a tap does is not decided here.
 */
#include "services/rate/RateMeUI.h"

#include "engine/core/Type.h"
#include "engine/ui/Button.h"

namespace Zandoro {

void RateMeUI::Describe(Engine::Type<RateMeUI>& type) {
    type.Base<ModalWithClosePopup>()
        .Field("remindMeLaterButton", &RateMeUI::remindMeLaterButton)
        .Field("rateItButton", &RateMeUI::rateItButton)
        .Field("dontShowAgainButton", &RateMeUI::dontShowAgainButton);
}

} // namespace Zandoro
