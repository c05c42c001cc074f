/*
 * Keeps time as a start plus an elapsed span; alarms are due by the span alone, so changing the
 * date leaves them be.
 */
#include "engine/core/VirtualClock.h"

namespace Engine {

VirtualClock::VirtualClock(DateTime localNow, TimeSpan utcOffset)
    : utcOffset(utcOffset), utcStart(localNow - utcOffset) {}

void VirtualClock::Advance(TimeSpan span) {
    std::unique_lock lock(mutex);
    const TimeSpan end = elapsed + span;
    while (!alarms.empty() && alarms.begin()->first.due <= end) {
        const auto due = alarms.extract(alarms.begin());
        elapsed = std::max(elapsed, due.key().due);
        // Unlocked while the alarm rings, so that it can set or cancel others; one it sets that
        // falls due by `end` rings in this same call.
        lock.unlock();
        due.mapped()();
        lock.lock();
    }
    elapsed = end;
}

void VirtualClock::SetNow(DateTime localNow) {
    const std::scoped_lock lock(mutex);
    // Takes off what has elapsed, as UtcNow adds it back.
    utcStart = localNow - utcOffset - elapsed;
}

DateTime VirtualClock::UtcNow() const {
    const std::scoped_lock lock(mutex);
    return utcStart + elapsed;
}

Clock::Alarm VirtualClock::SetAlarm(TimeSpan delay, std::function<void()> ring) {
    const std::scoped_lock lock(mutex);
    return Add(alarms, elapsed + delay, std::move(ring));
}

void VirtualClock::CancelAlarm(Alarm alarm) {
    const std::scoped_lock lock(mutex);
    alarms.erase(alarm);
}

} // namespace Engine
