#pragma once

#include "platform/MobileAnalytics.h"
#include "platform/local/Behaviour.h"

namespace Platform {

/// Writes the channel "service" of the event file. Its dependency check can be told to `fail` or to stay `silent`.
class LocalMobileAnalytics final : public MobileAnalytics {
public:
    void CheckDependencies(Engine::Callback<DependencyStatus> answer) override;
    void SetCollectionEnabled(bool enabled) override { collects = enabled; }
    void SetUserId(const std::string& id) override { SetUserProperty("id", id); }
    void SetUserProperty(std::string_view property, const std::string& value) override;
    void LogEvent(std::string_view event, const AnalyticsParameters& parameters) override;

private:
    Behaviour behaviour{"analytics", {"fail", "silent"}};
    AnalyticsParameters user;
    bool collects = false;
};

} // namespace Platform
