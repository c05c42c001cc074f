#include "services/ads/AdRepair.h"

#include "economy/decoration/BrokenActivityController.h"
#include "engine/core/Type.h"
#include "engine/scene/Object.h"
#include "framework/Orvik.h"
#include "services/ads/ToolAdsManager.h"

namespace Zandoro {

using namespace Engine;

void AdRepair::Describe(Type<AdRepair>& type) {
    type.State("clicked", &AdRepair::clicked).Method("OnClickAd", &AdRepair::OnClickAd);
}

void AdRepair::OnClickAd() {
    if (clicked) {
        return;
    }
    const Ref<ToolAdsManager> ads = Orvik::Ads();
    if (!ads || !ads->IsAdAvaible()) {
        return;
    }
    ads->ShowVideoAd({this, &AdRepair::OnAdFinished}, std::string(placement));
}

void AdRepair::OnAdFinished(const PlacementReward& /*reward*/, bool completed) {
    // A video that failed or was closed early leaves the button as it was, to be tried again.
    if (!completed || clicked) {
        return;
    }
    if (activity) {
        activity->FinishTimer();
    }
    clicked = true;
    Owner().SetActive(false);
}

} // namespace Zandoro
