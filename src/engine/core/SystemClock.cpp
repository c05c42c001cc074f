/*
 * Tells the time and rings alarms from one worker thread. SetAlarm files an alarm and starts or
 * wakes the worker, and RingAlarms sleeps until the first is due. The mutex guards the alarms,
 * wakeTime and stopping. Alarms run on the steady clock, so setting the system's time does not
 * shift them.
 */
#include "engine/core/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;

/// Keeps a far-off alarm from overflowing the nanoseconds that waits are counted in.
constexpr TimeSpan longestSleep = TimeSpan::FromDays(1);

template <class ChronoClock>
TimeSpan SinceEpoch() {
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(ChronoClock::now().time_since_epoch()).count());
}

} // namespace

SystemClock::~SystemClock() {
    {
        // Set under the lock, so the worker cannot miss it between testing `stopping` and starting
        // to wait.
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_one();
    if (worker.joinable()) {
        // Waits for a callback that is still running; alarms not yet due are dropped.
        worker.join();
    }
}

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>();
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::ticksPerSecond);
}

Clock::Alarm SystemClock::SetAlarm(TimeSpan delay, std::function<void()> ring) {
    const std::scoped_lock lock(mutex);
    const Alarm alarm = Add(alarms, SinceEpoch<std::chrono::steady_clock>() + delay, std::move(ring));
    if (!worker.joinable()) {
        worker = std::thread(&SystemClock::RingAlarms, this);
    } else if (alarm.due < wakeTime) {
        // A later alarm needs no wake-up, as the worker looks again at wakeTime anyway.
        changed.notify_one();
    }
    return alarm;
}

void SystemClock::CancelAlarm(Alarm alarm) {
    const std::scoped_lock lock(mutex);
    // An alarm that the worker has already taken out is no longer here, and its callback may still
    // run.
    alarms.erase(alarm);
}

void SystemClock::RingAlarms() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        const TimeSpan now = SinceEpoch<std::chrono::steady_clock>();
        wakeTime = std::min(now + longestSleep, alarms.empty() ? TimeSpan::Max() : alarms.begin()->first.due);
        if (wakeTime > now) {
            changed.wait_for(lock, Ticks((wakeTime - now).Ticks()));
            // Whatever ended the wait, look afresh: the first alarm may be new or cancelled.
            continue;
        }
        // There is an alarm to take, since an empty list puts wakeTime a day ahead.
        auto due = alarms.extract(alarms.begin());
        // Unlocked while ringing, so that the callback can set or cancel alarms itself.
        lock.unlock();
        due.mapped()();
        // Destroys the callback before locking again, as what it captured may use the clock when
        // destroyed.
        due = {};
        lock.lock();
    }
}

} // namespace Engine
