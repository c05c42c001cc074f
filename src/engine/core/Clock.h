#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <map>

namespace Engine {

/// The device's clock: its date, its time zone, and the alarms that `Timer` is built on. Frame time is in Time.h.
/// Any thread may use it.
class Clock {
public:
    /// Names one alarm among those of all clocks. They ring in this order.
    struct Alarm {
        TimeSpan due;
        std::uint64_t serial = 0;

        friend auto operator<=>(const Alarm&, const Alarm&) = default;
    };

    /// The installed clock, or else the system's.
    static Clock& Current();
    /// Replaces the system's clock until none is installed or `clock` is destroyed.
    static void Install(Clock* clock);

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock();

    /// The local date and time.
    DateTime Now() const { return UtcNow() + UtcOffset(); }
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC at this moment.
    virtual TimeSpan UtcOffset() const = 0;

    /// Calls `ring` once after `delay`, however the date is changed meanwhile, and perhaps on another thread.
    virtual Alarm SetAlarm(TimeSpan delay, std::function<void()> ring) = 0;
    /// Harmless when the alarm has rung, is ringing or belongs to another clock.
    virtual void CancelAlarm(Alarm alarm) = 0;

protected:
    using Alarms = std::map<Alarm, std::function<void()>>;

    static Alarm Add(Alarms& alarms, TimeSpan due, std::function<void()> ring);
};

} // namespace Engine
