#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/TimeScheduler.h"

#include <atomic>
#include <list>
#include <mutex>

namespace Zandoro {

class TimeConfiguration;

/// The game's clock. Every cooldown, restock and dated visit reads it instead of the device's, so that the developer
/// tools can move the game through time: to the moment of a restored snapshot, or by an offset. As a component it runs
/// callbacks at given times.
class NTimeManager final : public Engine::Component, public ITimeHandler {
public:
    static constexpr std::string_view assetPath = "TimeConfig/TimeConfig";
    /// The preferences that hold the game time of a restored snapshot, and the device's time when it was restored.
    static constexpr std::string_view snapShotTimeKey = "SnapShotDateTime";
    static constexpr std::string_view snapShotRealTimeKey = "SnapShotRealTime";

    static Engine::DateTime CurrentTime();
    /// Only the whole days of the offset move it.
    static Engine::DateTime Today();
    /// The earliest date when no snapshot is set.
    static Engine::DateTime SnapShotTime();
    static Engine::DateTime SnapShotRealTime();
    /// The offset, which lasts for this run only.
    static Engine::TimeSpan OverwrittenTime();
    static void OverwriteCurrentTime(Engine::TimeSpan overwrittenTime);

    static const TimeConfiguration& Config();
    /// In blocks.
    static int DayLenght();

    /// With less than a whole second to go, the action runs within this call.
    void ScheduleNewTask(Engine::Callback<> action, Engine::DateTime dateOfExecution);
    /// Revokes the first task that was ever scheduled for this method of this object, and no later one.
    void RemoveActiveTask(const Engine::Callback<>& action);

    void OnTimeUp(Engine::Callback<> callback) override { ExecuteInUpdate(std::move(callback)); }
    /// Runs the action in the next frame. Any thread may call this.
    void ExecuteInUpdate(Engine::Callback<> action);

private:
    void OnFrame() override;
    TimeScheduler* FirstTaskFor(const Engine::Callback<>& action);
    void ForgetSpentTasks();

    std::mutex queueMutex;
    std::vector<Engine::Callback<>> actionQueuesUpdateFunc;
    std::atomic<bool> noActionQueueToExecuteUpdateFunc = true;
    /// Last, so that the timers end before the queue that they fill.
    std::list<TimeScheduler> tasks;
};

} // namespace Zandoro
