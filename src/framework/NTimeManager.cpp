/*
 * Works out the game's time from the device's clock, a stored snapshot and an offset, and runs
 * callbacks at a game time or in the next frame. The static methods need no component, since their
 * state lies in the preferences and in the run's statics. Callbacks for the next frame wait in a
 * queue behind a mutex, which OnFrame empties.
 */
#include "framework/NTimeManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "framework/TimeConfiguration.h"

namespace Zandoro {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

struct Statics {
    Engine::Ref<TimeConfiguration> config;
    /// For content that has no configuration.
    TimeConfiguration defaults;
    TimeSpan overwrittenTime;
};

Engine::RunLocal<Statics> statics;

DateTime DeviceNow() {
    return Engine::Clock::Current().Now();
}

// Empty when the stored text gives no date, so that each caller can choose its own fallback.
std::optional<DateTime> StoredDate(std::string_view key) {
    return DateTime::Parse(Engine::Preferences::GetString(key));
}

} // namespace

DateTime NTimeManager::CurrentTime() {
    const DateTime snapshot = SnapShotTime();
    // Time runs on from the snapshot. One of 10:00, restored when the device showed 15:00, gives
    // 10:30 at 15:30.
    const DateTime time = snapshot == DateTime::Min() ? DeviceNow() : snapshot + (DeviceNow() - SnapShotRealTime());
    return time + OverwrittenTime();
}

DateTime NTimeManager::Today() {
    const DateTime snapshot = SnapShotTime();
    const DateTime today = DeviceNow().Date();
    // Counts calendar days on the device, so the date changes at the device's midnight. A snapshot
    // of the 5th, restored on the 20th, gives the 7th on the 22nd.
    const DateTime date = snapshot == DateTime::Min() ? today : snapshot.Date() + (today - SnapShotRealTime().Date());
    return date.AddDays(OverwrittenTime().Days());
}

DateTime NTimeManager::SnapShotTime() {
    return StoredDate(snapShotTimeKey).value_or(DateTime::Min());
}

DateTime NTimeManager::SnapShotRealTime() {
    // Without a stored time, practically no time has passed since the snapshot, so the game's
    // clock stands still at it.
    return StoredDate(snapShotRealTimeKey).value_or(DeviceNow());
}

TimeSpan NTimeManager::OverwrittenTime() {
    return statics->overwrittenTime;
}

void NTimeManager::OverwriteCurrentTime(TimeSpan overwrittenTime) {
    statics->overwrittenTime = overwrittenTime;
}

const TimeConfiguration& NTimeManager::Config() {
    if (!statics->config) {
        const auto loaded = Engine::Assets::Load<TimeConfiguration>(assetPath);
        statics->config = loaded ? *loaded : statics->defaults;
    }
    return *statics->config;
}

int NTimeManager::DayLenght() {
    return Config().DayLenght();
}

void NTimeManager::ScheduleNewTask(Engine::Callback<> action, DateTime dateOfExecution) {
    // The division drops the fraction: 1.9 seconds become 1, and 0.9 become 0, which runs the
    // action now.
    const std::int64_t remaining = (dateOfExecution - CurrentTime()).Ticks() / TimeSpan::ticksPerSecond;
    if (remaining <= 0) {
        action();
        return;
    }
    ForgetSpentTasks();
    tasks.emplace_back().Execute(std::move(action), *this, remaining);
}

void NTimeManager::RemoveActiveTask(const Engine::Callback<>& action) {
    if (TimeScheduler* task = FirstTaskFor(action)) {
        task->Revoke();
    }
}

void NTimeManager::ExecuteInUpdate(Engine::Callback<> action) {
    const std::scoped_lock lock(queueMutex);
    actionQueuesUpdateFunc.push_back(std::move(action));
    noActionQueueToExecuteUpdateFunc = false;
}

void NTimeManager::OnFrame() {
    // Spares the lock in frames that have nothing to run.
    if (noActionQueueToExecuteUpdateFunc) {
        return;
    }
    std::vector<Engine::Callback<>> due;
    {
        const std::scoped_lock lock(queueMutex);
        // The actions run after the lock is released, so one that queues another neither blocks
        // itself nor runs it in this frame.
        due.swap(actionQueuesUpdateFunc);
        noActionQueueToExecuteUpdateFunc = true;
    }
    for (const Engine::Callback<>& action : due) {
        action();
    }
}

TimeScheduler* NTimeManager::FirstTaskFor(const Engine::Callback<>& action) {
    const auto found =
        std::ranges::find_if(tasks, [&](const TimeScheduler& task) { return task.Action().SameAs(action); });
    return found == tasks.end() ? nullptr : &*found;
}

// The first task for an action stays even when spent, so that RemoveActiveTask keeps finding it
// and not a later one. Of two spent tasks and a waiting one for the same action, only the second
// goes.
void NTimeManager::ForgetSpentTasks() {
    tasks.remove_if([this](const TimeScheduler& task) {
        return !task.Action() || (!task.IsWaiting() && FirstTaskFor(task.Action()) != &task);
    });
}

} // namespace Zandoro
