#include "engine/core/Timer.h"

#include "engine/core/Clock.h"
#include "engine/core/Fault.h"

#include <mutex>

namespace Engine {

/// Shared with the pending alarm, which may ring just as the timer is stopped or destroyed.
struct Timer::State {
    void Expire(std::uint64_t countdown) {
        const std::scoped_lock calling(callMutex);
        {
            const std::scoped_lock lock(mutex);
            if (!alarm || countdown != latestCountdown) {
                return;
            }
            alarm.reset();
        }
        Guard(nullptr, onExpired);
    }

    void CancelAlarm() {
        if (alarm) {
            Clock::Current().CancelAlarm(*alarm);
            alarm.reset();
        }
    }

    std::function<void()> onExpired;
    /// Held while the callback runs; recursive, as the callback may destroy its own timer.
    std::recursive_mutex callMutex;
    std::mutex mutex;
    std::optional<Clock::Alarm> alarm;
    std::uint64_t latestCountdown = 0;
};

Timer::Timer(std::function<void()> onExpired) : state(std::make_shared<State>()) {
    state->onExpired = std::move(onExpired);
}

Timer::~Timer() {
    const std::scoped_lock calling(state->callMutex);
    Stop();
}

void Timer::Start(TimeSpan delay) {
    const std::scoped_lock lock(state->mutex);
    state->CancelAlarm();
    state->alarm = Clock::Current().SetAlarm(
        delay, [shared = state, countdown = ++state->latestCountdown] { shared->Expire(countdown); });
}

void Timer::Stop() {
    const std::scoped_lock lock(state->mutex);
    state->CancelAlarm();
}

bool Timer::IsRunning() const {
    const std::scoped_lock lock(state->mutex);
    return state->alarm.has_value();
}

} // namespace Engine
