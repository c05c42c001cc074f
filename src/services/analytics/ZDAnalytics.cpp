/*
 * Routes events to the engine analytics, the analytics service and the attribution service. Both
 * `Send` overloads go through `AnalyticsServiceManager`, which asks for consent and then calls
 * back into `SendDirectly`.
 */
#include "services/analytics/ZDAnalytics.h"

#include "platform/Attribution.h"
#include "platform/EngineAnalytics.h"
#include "services/analytics/AnalyticsServiceManager.h"

namespace Zandoro::ZDAnalytics {

void Send(std::string_view event) {
    AnalyticsServiceManager::SendEngineAnalitics(event);
}

// Parameters without a name are left out of the texts, while the engine analytics get the list as
// it came, with its original types.
void Send(std::string_view event, const Parameters& parameters) {
    if (event.empty()) {
        return;
    }
    Parameters texts;
    for (const Platform::AnalyticsParameter& parameter : parameters) {
        if (!parameter.name.empty()) {
            texts.emplace_back(parameter.name, parameter.Text());
        }
    }
    AnalyticsServiceManager::SendEvents(event, texts);
    AnalyticsServiceManager::SendEngineAnalitics(event, parameters);
}

void SendDirectly(std::string_view event, const Parameters& parameters) {
    Platform::EngineAnalytics::Current().CustomEvent(event, parameters);
}

void Attribute(const AccountKey& token, Parameters partnerParameters) {
    Platform::Attribution::Current().Track(
        {.name = std::string(token.Name()), .token = token.Value(), .partnerParameters = std::move(partnerParameters)});
}

} // namespace Zandoro::ZDAnalytics
