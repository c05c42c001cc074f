/*
 * Flowchart commands that report events. Each one gathers its name and parameters in OnEnter,
 * hands them to a service and calls Continue in the same call, so the dialogue never waits for a
 * result. The commands differ in the service they use and in whether the name is fixed text or a
 * flowchart value read when the command runs.
 */
#include "dialogue/commands/AnalyticsCommands.h"

#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "platform/Attribution.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/ZDAnalytics.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view firstTapKey = "FTUE";
constexpr int firstTapSent = -1;

// Accepts any dictionary whose entries unpack into a name and something with a Value(). Entries
// without a name are skipped. Calls append to the same list, so a name used in two dictionaries is
// added twice.
template <class Dictionary>
void AddParameters(Platform::AnalyticsParameters& parameters, const Dictionary& dictionary) {
    for (const auto& [name, value] : dictionary) {
        if (!name.empty()) {
            parameters.emplace_back(name, value.Value());
        }
    }
}

} // namespace

void SendAnalytic::Describe(Type<SendAnalytic>& type) {
    type.Base<Flow::Command>().Field("eventName", &SendAnalytic::eventName);
}

void SendAnalytic::OnEnter() {
    ZDAnalytics::Send(eventName);
    Continue();
}

void SendServiceAnalitics::Describe(Type<SendServiceAnalitics>& type) {
    type.Base<Flow::Command>()
        .Field("eventName", &SendServiceAnalitics::eventName)
        .Field("stringParameters", &SendServiceAnalitics::stringParameters)
        .Field("intParameters", &SendServiceAnalitics::intParameters)
        .Field("floatParameters", &SendServiceAnalitics::floatParameters);
}

void SendServiceAnalitics::OnEnter() {
    Platform::AnalyticsParameters parameters;
    AddParameters(parameters, stringParameters);
    AddParameters(parameters, intParameters);
    AddParameters(parameters, floatParameters);
    // Read once, so that both services receive the same name along with the same parameters.
    const std::string name = eventName.Value();
    AnalyticsServiceManager::SendEngineAnalitics(name, parameters);
    AnalyticsServiceManager::SendEvents(name, parameters);
    Continue();
}

void SendIntroAnalytic::OnEnter() {
    // The preference is written before the event is sent, with the same value on each run.
    Preferences::SetInt(firstTapKey, firstTapSent);
    ZDAnalytics::Send("1_TapFirstGrampsText", {{"TimeTaken", static_cast<float>(Time::Real())}});
    Continue();
}

void SendAttributionAnalitics::Describe(Type<SendAttributionAnalitics>& type) {
    type.Base<Flow::Command>()
        .Field("eventName", &SendAttributionAnalitics::eventName)
        .Field("eventGoogleID", &SendAttributionAnalitics::eventGoogleID)
        .Field("eventAppleID", &SendAttributionAnalitics::eventAppleID)
        .Field("partnerParameters", &SendAttributionAnalitics::partnerParameters);
}

void SendAttributionAnalitics::OnEnter() {
    Platform::AnalyticsParameters partners;
    AddParameters(partners, partnerParameters);
    // The event takes over the partner list by move, as it is built anew on each run and not used
    // afterwards.
    Platform::Attribution::Current().Track(
        {.name = eventName.Value(), .token = eventGoogleID.Value(), .partnerParameters = std::move(partners)});
    Continue();
}

void SendEngineAnalitic::Describe(Type<SendEngineAnalitic>& type) {
    type.Base<Flow::Command>().Field("eventName", &SendEngineAnalitic::eventName);
}

void SendEngineAnalitic::OnEnter() {
    // The name comes from flowchart data and is read at this moment, whereas SendAnalytic holds
    // its name as plain text.
    ZDAnalytics::SendDirectly(eventName.Value());
    Continue();
}

} // namespace Zandoro
