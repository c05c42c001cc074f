#pragma once

#include "engine/core/DateTime.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

/// What the save holds of the calendar.
struct DailyClaims {
    /// The midnight that follows the last claim.
    Engine::DateTime NextRewardDue() const { return NextDayReward.Value().Date().AddDays(1); }

    /// The number of claims so far, which is also the place in the cycle.
    PersistentVariable<int> UserDailyClaim{"Rewards:UserDailyClaim"};
    PersistentVariable<bool> TodayRewardClaimed{"Rewards:TodayRewardClaimed"};
    /// The day of the last claim.
    PersistentVariable<Engine::DateTime> NextDayReward{"Rewards:NextDayReward"};
};

} // namespace Zandoro
