#pragma once

#include <string_view>

namespace Tyrm_Framework::AnalyticsHelper {

/// Sends the event and logs the result; does nothing while the engine analytics are off.
void CustomEvent(std::string_view customEventName);

} // namespace Tyrm_Framework::AnalyticsHelper
