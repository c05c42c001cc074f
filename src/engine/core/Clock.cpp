/*
 * Hands out the installed clock, or a system clock made at first use when none is installed, and
 * numbers the alarms of all clocks.
 */
#include "engine/core/Clock.h"

#include "engine/core/SystemClock.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<Clock*> installed = nullptr;
std::atomic<std::uint64_t> lastSerial = 0;

/// Never destroyed: timers in static storage still reach it while the process ends.
union LastingSystemClock {
    // A union neither builds nor destroys such a member by itself, so the clock is started here.
    LastingSystemClock() : clock() {}
    ~LastingSystemClock() {}

    SystemClock clock;
};

} // namespace

Clock& Clock::Current() {
    static LastingSystemClock system;
    // Read once, so that an Install on another thread cannot change it between test and use.
    Clock* const clock = installed;
    return clock ? *clock : system.clock;
}

void Clock::Install(Clock* clock) {
    installed = clock;
}

Clock::~Clock() {
    Clock* self = this;
    // Clears the pointer only if it still names this clock; one installed since then stays.
    installed.compare_exchange_strong(self, nullptr);
}

Clock::Alarm Clock::Add(Alarms& alarms, TimeSpan due, std::function<void()> ring) {
    // The serial tells apart alarms that are due at the same time.
    const Alarm alarm{due, ++lastSerial};
    alarms.emplace(alarm, std::move(ring));
    return alarm;
}

} // namespace Engine
