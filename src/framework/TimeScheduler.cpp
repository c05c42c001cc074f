/*
 * Stores the callback and its handler before starting the timer, whose worker thread reads both.
 */
#include "framework/TimeScheduler.h"

namespace Zandoro {

void TimeScheduler::Execute(Engine::Callback<> act, ITimeHandler& handler, std::int64_t seconds) {
    action = std::move(act);
    caller = &handler;
    task.Start(Engine::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

} // namespace Zandoro
