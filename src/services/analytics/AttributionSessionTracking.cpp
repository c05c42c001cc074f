/*
 * Counts launches in the preferences and reports the milestones among them, at most once per run
 * however many of these components start.
 */
#include "services/analytics/AttributionSessionTracking.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "services/analytics/ZDAnalytics.h"

namespace Zandoro {
namespace {

using namespace Engine;
using namespace AttributionKeys::KeysFile;

constexpr std::string_view launchKey = "TotalSessions";
constexpr std::pair<int, AccountKey> reportedLaunches[]{
    {2, SessionSecond_Android},
    {4, SessionFourth_Android},
    {8, SessionEight_Android},
};

RunLocal<bool> initialized;

} // namespace

Routine AttributionSessionTracking::CountLaunch() {
    co_await NextFrame();
    if (std::exchange(*initialized, true)) {
        co_return;
    }
    // A missing count reads as 1, so the first launch reports itself and stores 2.
    const int launch = Preferences::GetInt(launchKey, 1);
    Log::Info("Session: {}", launch);
    if (launch == 1) {
        ZDAnalytics::Send("0_GameOpen", {{"Version", Application::Version()}});
    }
    for (const auto& [reported, token] : reportedLaunches) {
        if (launch == reported) {
            ZDAnalytics::Attribute(token);
        }
    }
    // Widened before adding, so a count at the largest `int` does not overflow but stays there.
    Preferences::SetInt(launchKey, Numbers::Saturate(std::int64_t{launch} + 1));
}

} // namespace Zandoro
