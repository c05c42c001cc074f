/*
 * Offers the player a customer wave in return for a video ad, or without one during the tutorial.
 * A tap goes either to the ad service, which reports back through `WatchAd`, or to the tutorial
 * manager. The button hides after a completed ad or a free tap, and `ShowIfPossible` brings it
 * back when enough paths are available.
 */
#include "services/ads/AdButton.h"

#include "dialogue/localization/Localization.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void AdButton::Describe(Type<AdButton>& type) {
    type.Field("adWatched", &AdButton::adWatched)
        .Field("comesFromAd", &AdButton::comesFromAd)
        .Method("TapAdButton", &AdButton::TapAdButton);
}

void AdButton::OnCreated() {
    btn = Owner().Get<Button>();
    btnText = Owner().FindInChildren<Label>();
}

void AdButton::OnStarted() {
    // Hidden first because `ShowIfPossible` only ever shows the button and never hides it.
    Owner().SetActive(false);
    ShowIfPossible();
}

void AdButton::ShowIfPossible() const {
    const Ref<CustomersPathManager> seats = ZDGameManager::CustomerManager()->PathManager();
    // Whole-number division: 10 paths need 2 available ones, and fewer than 4 paths make the
    // threshold 0.
    if (seats->GetAvailablePathsCount() >= seats->Paths().Count() / 4) {
        Owner().SetActive(true);
    }
}

void AdButton::TapAdButton() {
    if (ZDTutorialManager::IsFinishedOrIdle()) {
        // The button stays visible while the ad runs; `WatchAd` hides it once the ad is completed.
        Orvik::Ads()->ShowVideoAd({this, &AdButton::WatchAd}, std::string(placement));
        return;
    }
    if (const Ref<ZDTutorialManager> tutorial = ZDTutorialManager::Instance()) {
        tutorial->FreePlayWatchAd();
    }
    Owner().SetActive(false);
    if (btnText) {
        btnText->SetText(Localization::Get("Hud_WaveAd_Free"));
    }
}

void AdButton::WatchAd(const PlacementReward& /*reward*/, bool completed) {
    ZDAnalytics::Send("IV Watched");
    if (!completed) {
        // An ad that was broken off starts no wave and leaves the button up for another try.
        return;
    }
    ZDGameManager::CustomerManager()->StartWave();
    Owner().SetActive(false);
    SetComesFromAd(true);
    // Raised last, so listeners run after the wave has been started, the button hidden and the ad
    // flag set.
    OnAdComplete.Raise();
}

} // namespace Zandoro
