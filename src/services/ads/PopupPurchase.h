#pragma once

#include "services/ads/PlacementReward.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Zandoro {

/// Offers a video in place of the money that the player lacks; its caller decides what the video buys.
class PopupPurchase final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupPurchase>& type);

    void WatchAD();
    /// Only a video watched to its end is told, and it closes the popup.
    void AdCallback(const PlacementReward& reward, bool completed);

    /// True: the video was watched.
    Engine::Event<bool> OnAdWatched;

private:
    std::string adPlacementName = "CompletePurchaseAd";
};

} // namespace Zandoro
