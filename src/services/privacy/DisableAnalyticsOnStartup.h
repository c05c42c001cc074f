#pragma once

#include "platform/EngineAnalytics.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/privacy/CCPA.h"

namespace Zandoro::DisableAnalyticsOnStartup {

/// Brings the player's earlier choices back into force, before anything starts that could send an event.
inline void OnRuntimeMethodLoad() {
    CCPA::ApplySwitches();
    if (!AnalyticsServiceManager::IsEnabled()) {
        Platform::EngineAnalytics::Current().limitUserTracking = true;
    }
}

} // namespace Zandoro::DisableAnalyticsOnStartup
