/*
 * Wires the close button so that a press first runs the caller's close callback and then opens the
 * offerwall.
 */
#include "services/ads/OfferwallStart.h"

#include "engine/ui/Button.h"
#include "framework/Orvik.h"
#include "services/ads/ToolAdsManager.h"

namespace Zandoro {

using namespace Engine;

void OfferwallStart::Describe(Type<OfferwallStart>& type) {
    type.Base<ModalPopup>()
        .Field("_closeButton", &OfferwallStart::_closeButton)
        .Method("OnCloseButton", &OfferwallStart::OnCloseButton);
}

void OfferwallStart::OnStarted() {
    if (_closeButton) {
        _closeButton->onClick.Add(this, &OfferwallStart::OnCloseButton);
    }
    // This override replaces the base's start, so the base has to be called for its own set-up to
    // run.
    ModalPopup::OnStarted();
}

void OfferwallStart::OnCloseButton() {
    // The callback goes first, so the popup is told to leave before the wall opens.
    _onCloseButton.Fire();
    if (const Ref<ToolAdsManager> ads = Orvik::Ads()) {
        ads->ShowOfferwall();
    }
}

} // namespace Zandoro
