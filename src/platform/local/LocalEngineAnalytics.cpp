/*
 * Writes engine events together with as much about the user as the tracking settings allow.
 */
#include "platform/local/LocalEngineAnalytics.h"

#include "engine/core/Text.h"
#include "platform/Device.h"
#include "platform/local/EventFile.h"

namespace Platform {

std::string LocalEngineAnalytics::UserId() {
    // The file gets a hash in place of the identifier, the same one for as long as the identifier
    // lasts.
    return Engine::Text::Md5(Device::Current().Identifier());
}

EngineAnalytics::Result LocalEngineAnalytics::Send(std::string_view name, const AnalyticsParameters& parameters) {
    AnalyticsParameters user;
    // This limit outranks `deviceStatsEnabled`: when it is set, the model is left out too.
    if (!limitUserTracking) {
        user.emplace_back("id", UserId());
        if (deviceStatsEnabled) {
            user.emplace_back("model", Device::Current().Model());
        }
    }
    EventFile::Write("engine", name, parameters, user);
    return Result::Ok;
}

} // namespace Platform
