/*
 * Schedules a task on the game clock and writes its due time to the preferences, so that a later
 * start can schedule it again. The stored key marks a pending task: SetTimer writes it, OnStarted
 * looks for it and OnTimeUp deletes it. The other methods query the time configuration and show
 * the answer on the label or in the log.
 */
#include "devtools/panels/TimeTest.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/ui/Label.h"
#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "framework/TimeConfiguration.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr double delaySeconds = 5;

} // namespace

void TimeTest::Describe(Type<TimeTest>& type) {
    type.Field("feedback", &TimeTest::feedback)
        .Field("prefKey", &TimeTest::prefKey)
        .Method("SetTimer", &TimeTest::SetTimer)
        .Method("OnTimeUp", &TimeTest::OnTimeUp)
        .Method("GetPeriodNameByBlock", &TimeTest::GetPeriodNameByBlock)
        .Method("GetTotalDays", &TimeTest::GetTotalDays)
        .Method("GetArrangedInfo", &TimeTest::GetArrangedInfo)
        .Method("GetCurrentBlock", &TimeTest::GetCurrentBlock)
        .Method("GetTotalBlockByPeriod", &TimeTest::GetTotalBlockByPeriod);
}

void TimeTest::OnStarted() {
    if (Preferences::HasKey(prefKey)) {
        SetScheduleFromPref();
    }
}

void TimeTest::SetScheduleFromPref() {
    // Reads back the text that SetTimer wrote with ToString, so the two formats have to match.
    // Text that does not parse schedules nothing and leaves the key in place.
    if (const auto due = DateTime::Parse(Preferences::GetString(prefKey))) {
        Orvik::TimeManager()->ScheduleNewTask({this, &TimeTest::OnTimeUp}, *due);
    } else {
        Log::Warning("{} holds no date", prefKey);
    }
}

void TimeTest::SetTimer() {
    // On the game clock, which tasks are measured against: the device's time would fire at once, or hours late, while
    // the clock is moved.
    const DateTime due = NTimeManager::CurrentTime().AddSeconds(delaySeconds);
    // The full date is stored rather than the seconds left, so a restart does not begin the wait
    // anew. Set at 23:59:58, the task is due at 00:00:03 the next day.
    Preferences::SetString(prefKey, due.ToString());
    Orvik::TimeManager()->ScheduleNewTask({this, &TimeTest::OnTimeUp}, due);
}

void TimeTest::OnTimeUp() {
    if (feedback) {
        feedback->SetText("Time Up");
    }
    // Without this the next start would find the key and schedule the finished task again.
    Preferences::DeleteKey(prefKey);
}

void TimeTest::GetPeriodNameByBlock(int block) const {
    feedback->SetText(std::string(EnumName(NTimeManager::Config().GetPeriobByBlockIndex(block))));
}

void TimeTest::GetTotalDays() const {
    feedback->SetText(std::to_string(NTimeManager::Config().DayLenght()));
}

void TimeTest::GetArrangedInfo() const {
    for (const TimeManagementUI& entry : NTimeManager::Config().GetArrangedTimeDay()) {
        Log::Info("{}", EnumName(entry.ownerPeriod));
    }
}

void TimeTest::GetCurrentBlock() const {
    const TimeConfiguration& config = NTimeManager::Config();
    // The clock gives a block index, and the index then gives the period that owns the block.
    const int block = config.GetCurrentTimePeriod(NTimeManager::CurrentTime());
    Log::Info("Curernt Block : {}", block);
    Log::Info("Curren Period Name : {}", EnumName(config.GetPeriobByBlockIndex(block)));
}

} // namespace Zandoro
