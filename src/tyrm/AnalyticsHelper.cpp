/*
 * Passes the event to whichever `EngineAnalytics` is current at the call, then logs the event's
 * name beside the enum name of the result it got back.
 */
#include "tyrm/AnalyticsHelper.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "platform/EngineAnalytics.h"

namespace Tyrm_Framework::AnalyticsHelper {

void CustomEvent(std::string_view customEventName) {
    Platform::EngineAnalytics& analytics = Platform::EngineAnalytics::Current();
    if (analytics.enabled) {
        const auto result = analytics.CustomEvent(customEventName);
        Engine::Log::Info("{0} - {1}", customEventName, Engine::EnumName(result));
    }
}

} // namespace Tyrm_Framework::AnalyticsHelper
