/*
 * Asks the ads service for a rewarded video or an interstitial and logs what its callbacks report.
 */
#include "devtools/panels/test.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "framework/Orvik.h"
#include "services/ads/ToolAdsManager.h"

namespace Zandoro {

using namespace Engine;

void test::Describe(Type<test>& type) {
    type.Method("onClickRewarded", &test::onClickRewarded).Method("onClickInstertitial", &test::onClickInstertitial);
}

void test::onClickRewarded(const std::string& placementName) {
    // The callback ignores the reward itself and logs only whether the video was completed.
    Orvik::Ads()->ShowVideoAd(
        {this,
         [](const PlacementReward&, bool completed) { Log::Info("Video Reward: {}", completed ? "True" : "False"); }},
        placementName);
}

void test::onClickInstertitial() {
    // Three separate callbacks, for loading, reward and closing; the closing one drops its flag.
    Orvik::Ads()->LoadInterstitial({this, [] { Log::Info("Interstitial Loaded!"); }},
                                   {this, [] { Log::Info("Interstitial Reward!"); }},
                                   {this, [](bool) { Log::Info("Interstitial Closed!"); }});
}

} // namespace Zandoro
