#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Keeps the calendar of daily rewards.
class DailyRewardsManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyRewardsManager>& /*type*/) {}

    void CheckDayReward() {}
};

} // namespace Zandoro
