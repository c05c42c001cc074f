/*
 * Plays a video for the popup and reports back only if it was completed; a cancelled or failed one
 * leaves the popup open for another try.
 */
#include "services/ads/PopupPurchase.h"

#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "framework/Orvik.h"
#include "services/ads/ToolAdsManager.h"

namespace Zandoro {

using namespace Engine;

void PopupPurchase::Describe(Type<PopupPurchase>& type) {
    type.Base<ModalWithClosePopup>()
        .Field("adPlacementName", &PopupPurchase::adPlacementName)
        .Method("WatchAD", &PopupPurchase::WatchAD);
}

void PopupPurchase::WatchAD() {
    if (const Ref<ToolAdsManager> ads = Orvik::Ads()) {
        ads->ShowVideoAd({this, &PopupPurchase::AdCallback}, adPlacementName);
    }
}

void PopupPurchase::AdCallback(const PlacementReward& /*reward*/, bool completed) {
    if (!completed) {
        return;
    }
    // Listeners hear of the video before the popup starts to close, so they can still act on it
    // while it is open.
    OnAdWatched.Raise(true);
    OnCloseButton();
}

} // namespace Zandoro
