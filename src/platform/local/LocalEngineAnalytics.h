#pragma once

#include "platform/EngineAnalytics.h"

namespace Platform {

/// Writes the channel "engine" of the event file.
class LocalEngineAnalytics final : public EngineAnalytics {
public:
    std::string UserId() override;

private:
    Result Send(std::string_view name, const AnalyticsParameters& parameters) override;
};

} // namespace Platform
