#pragma once

#include "economy/daily/DailyClaims.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Decides whether a daily reward is due, and says so with the shop's badge. It never opens the calendar itself.
class DailyRewardsManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyRewardsManager>& type);

    void CheckDayReward() const;
    /// The first check of all: a while after the tutorial, and not in the kitchen.
    Engine::Routine LaunchAfterTutorial();
    /// Waits for a moment without popups, unless the calendar is up already.
    Engine::Routine LoopToLaunchPopup();
    void ShowDailyReward() const { DelayToLaunch.Stop(); }

    Engine::RoutineHandle DelayToLaunch;

private:
    float delayForFirstLaunch = 120;
    DailyClaims claims;
};

} // namespace Zandoro
