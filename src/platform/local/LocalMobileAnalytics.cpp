/*
 * Collects user properties and attaches them to each event that is written.
 */
#include "platform/local/LocalMobileAnalytics.h"

#include "platform/local/EventFile.h"

namespace Platform {

void LocalMobileAnalytics::CheckDependencies(Engine::Callback<DependencyStatus> answer) {
    const auto status = behaviour.Is("fail") ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
    behaviour.Answer([answer = std::move(answer), status] { answer(status); });
}

void LocalMobileAnalytics::SetUserProperty(std::string_view property, const std::string& value) {
    // Erasing first keeps one entry for each name, so a second "id" replaces the first.
    std::erase_if(user, [&](const AnalyticsParameter& known) { return known.name == property; });
    user.emplace_back(std::string(property), value);
}

void LocalMobileAnalytics::LogEvent(std::string_view event, const AnalyticsParameters& parameters) {
    // Off until SetCollectionEnabled turns it on. Events before that are dropped, but properties
    // set meanwhile are kept.
    if (collects) {
        EventFile::Write("service", event, parameters, user);
    }
}

} // namespace Platform
