#pragma once

#include "platform/AnalyticsParameter.h"
#include "platform/Service.h"

namespace Platform {

/// The analytics channel for plain named events. It knows nothing of the game's consent gate, only its own switches.
class EngineAnalytics : public Service<EngineAnalytics> {
public:
    enum class Result { Ok, Disabled, Failed };

    Result CustomEvent(std::string_view name, const AnalyticsParameters& parameters = {}) {
        return enabled ? Send(name, parameters) : Result::Disabled;
    }
    /// Its own name for this installation.
    virtual std::string UserId() { return {}; }

    bool enabled = true;
    bool deviceStatsEnabled = true;
    bool performanceReporting = true;
    /// Events then go without anything that tells whose they are.
    bool limitUserTracking = false;

private:
    virtual Result Send(std::string_view /*name*/, const AnalyticsParameters& /*parameters*/) {
        return Result::Disabled;
    }
};

} // namespace Platform
