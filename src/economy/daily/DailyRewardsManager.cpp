/*
 * Reopens the daily claim once it is due and raises the badge on the HUD. LaunchAfterTutorial is a
 * delayed way into that check, while LoopToLaunchPopup waits for a quiet screen and then merely
 * stops the DelayToLaunch handle.
 */
#include "economy/daily/DailyRewardsManager.h"

#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsAfterKitchen = 3;
constexpr float secondsBeforeLooking = 2;
constexpr float secondsWithoutPopups = 0.8F;

} // namespace

void DailyRewardsManager::Describe(Type<DailyRewardsManager>& type) {
    type.Field("delayForFirstLaunch", &DailyRewardsManager::delayForFirstLaunch);
}

void DailyRewardsManager::CheckDayReward() const {
    // A player who has not claimed yet is due whatever day the save holds.
    if (claims.NextRewardDue() <= NTimeManager::CurrentTime() || claims.UserDailyClaim.Value() == 0) {
        claims.TodayRewardClaimed.SetValue(false);
        ZDGameManager::MainHud()->ShowIAPAlert(true);
    }
}

Routine DailyRewardsManager::LaunchAfterTutorial() {
    co_await Seconds(delayForFirstLaunch);
    // The extra pause applies only if the kitchen was open when the first delay ended.
    if (ZDGameManager::IsCookingStationOn()) {
        co_await Until([] { return !ZDGameManager::IsCookingStationOn(); });
        co_await Seconds(secondsAfterKitchen);
    }
    CheckDayReward();
}

Routine DailyRewardsManager::LoopToLaunchPopup() {
    co_await Seconds(secondsBeforeLooking);
    if (Orvik::PopUp()->IsPopupEnabled("DailyRewardPopup(Clone)")) {
        co_return;
    }
    do {
        co_await Until([] { return !Orvik::PopUp()->IsAnyPopupOpen(); });
        co_await Seconds(secondsWithoutPopups);
    } while (Orvik::PopUp()->IsAnyPopupOpen());
    ShowDailyReward();
}

} // namespace Zandoro
