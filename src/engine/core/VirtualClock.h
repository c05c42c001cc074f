#pragma once

#include "engine/core/Clock.h"

#include <mutex>

namespace Engine {

/// A clock that moves only when told to, for tests and scripted play. Install it with `Clock::Install`.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime localNow = DateTime(2027, 3, 1, 12), TimeSpan utcOffset = {});

    /// Lets time pass. Alarms ring inside this call, in order, each while the clock shows its own time.
    void Advance(TimeSpan span);
    /// Changes the local date as a player might in the system's settings: no time passes for the alarms.
    void SetNow(DateTime localNow);

    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override { return utcOffset; }
    Alarm SetAlarm(TimeSpan delay, std::function<void()> ring) override;
    void CancelAlarm(Alarm alarm) override;

private:
    const TimeSpan utcOffset;
    mutable std::mutex mutex;
    DateTime utcStart;
    TimeSpan elapsed;
    Alarms alarms;
};

} // namespace Engine
