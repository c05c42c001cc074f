#pragma once

#include "engine/core/Type.h"
#include "framework/OrvikToolManager.h"
#include "services/analytics/AnalyticsServiceManager.h"

namespace Zandoro {

/// Hands out the analytics manager once it is ready. The service root does not start this one: that manager starts
/// itself.
class ToolAnalitycsManager final : public OrvikToolManager {
public:
    static void Describe(Engine::Type<ToolAnalitycsManager>& type) {
        type.Field("serviceAnalytics", &ToolAnalitycsManager::serviceAnalytics);
    }

    void Init() override {
        if (serviceAnalytics) {
            serviceAnalytics->InitServices();
        }
    }

    Engine::Ref<AnalyticsServiceManager> ServiceAnalytics() const {
        return AnalyticsServiceManager::AnalyticsInitialized() ? serviceAnalytics : nullptr;
    }

private:
    Engine::Ref<AnalyticsServiceManager> serviceAnalytics;
};

} // namespace Zandoro
