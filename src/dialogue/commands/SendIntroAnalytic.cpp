/*
 * Records the tutorial's first tap in the preferences and in analytics, with the engine's real
 * time, then lets the flowchart continue.
 */
#include "dialogue/commands/SendIntroAnalytic.h"

#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "services/analytics/ZDAnalytics.h"

namespace Kestrune::Storyflow {

void SendIntroAnalytic::OnEnter() {
    Engine::Preferences::SetInt("FTUE", -1);
    Zandoro::ZDAnalytics::Send("1_TapFirstGrampsText", {{"TimeTaken", static_cast<float>(Engine::Time::Real())}});
    Continue();
}

} // namespace Kestrune::Storyflow
