/*
 * Sends a step's event, then stores its number under one preference, where the next step
 * overwrites it.
 */
#include "tutorial/TutorialFunnel.h"

#include "engine/core/Preferences.h"
#include "services/analytics/ZDAnalytics.h"

namespace Zandoro::TutorialFunnel {

void Report(std::string_view event, int step) {
    ZDAnalytics::Send(event);
    Note(step);
}

void Note(int step) {
    Engine::Preferences::SetInt("FTUE", step);
}

} // namespace Zandoro::TutorialFunnel
