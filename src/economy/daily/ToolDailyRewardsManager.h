#pragma once

#include "engine/core/Log.h"
#include "framework/OrvikToolManager.h"

namespace Zandoro {

/// The calendar's place among the tool managers. The service root does not hold it: DailyRewardsManager does the work.
class ToolDailyRewardsManager final : public OrvikToolManager {
public:
    void Init() override { Engine::Log::Info("Init From Daily Reward Manager"); }
};

} // namespace Zandoro
