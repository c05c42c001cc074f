#pragma once

#include "engine/core/Clock.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine {

/// The real clock. Its alarms ring one after another on a worker thread, which starts with the first of them.
class SystemClock final : public Clock {
public:
    ~SystemClock() override;

    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
    Alarm SetAlarm(TimeSpan delay, std::function<void()> ring) override;
    void CancelAlarm(Alarm alarm) override;

private:
    void RingAlarms();

    std::mutex mutex;
    std::condition_variable changed;
    Alarms alarms;
    /// When the worker next looks at the alarms by itself.
    TimeSpan wakeTime;
    bool stopping = false;
    std::thread worker;
};

} // namespace Engine
