#pragma once

#include "narrative/dates/NModifierLapse.h"

namespace Kestrune::NarrativeEngine {

/// Calendar conditions that must all hold, such as "weekends in December". Only the lapses that `lapseFlags` names take
/// part. The game asks only `TimeInRange`; the rest is for planning.
class NDateModifierGroup {
public:
    static void Describe(Engine::Type<NDateModifierGroup>& type);

    bool TimeInRange(Engine::DateTime time) const;

    /// The first allowed day from `date` on, at the first allowed hour after that of `date`.
    bool FindMostNearestDateTo(Engine::DateTime date, Engine::DateTime& nearest) const;
    /// The last second of the group's next run.
    Engine::DateTime FindLastUpcomingDate() const;
    int FindLastUpcomingDay(int currentDay, int year, int month) const;
    Engine::TimeSpan GetTimeRemainingFromDate(Engine::DateTime /*date*/) const { return {}; }

    /// In the order in which they come.
    Engine::List<int> GetFullMonthLapse(int currentMonth) const;
    Engine::List<int> GetFullDayLapse(int month, int year) const;
    Engine::List<int> GetFullHourLapse(int currentHour) const;
    Engine::List<WeekDay> GetWeekdays() const;

private:
    bool Uses(NDateLapseFlags flag) const;

    NDateLapseFlags lapseFlags{};
    NMonthLapse internalMonth;
    NMonthDayLapse internalMonthDay;
    NDateLapse internalDate;
    NWeekDayLapse internalWeekDay;
    NHourLapse internalHour;
};

} // namespace Kestrune::NarrativeEngine
