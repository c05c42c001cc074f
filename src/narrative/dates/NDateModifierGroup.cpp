/*
 * Answers two kinds of question for a group of calendar conditions: whether a moment meets them,
 * and when they are next met or next end. A lapse whose flag is not set places no limit. The
 * search settles the hour first, then goes through the months, the days of each month and their
 * week days, with the GetFull lists as candidates. Those lists put Month and MonthDay ahead of
 * Date, whereas FindLastUpcomingDate lets Date override both.
 */
#include "narrative/dates/NDateModifierGroup.h"

#include "engine/core/Type.h"
#include "framework/NTimeManager.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

constexpr int december = 12;
constexpr int lastHour = 23;
constexpr int lastMinute = 59;
constexpr int lastSecond = 59;

// Starts the numbers at current and wraps round, so CycleFrom(11, 1, 12) gives 11, 12, 1 and on up
// to 10. A current outside the range leaves the order unchanged, since find then returns the end.
List<int> CycleFrom(int current, int first, int last) {
    List<int> cycle = NumbersFromTo(first, last);
    std::ranges::rotate(cycle, std::ranges::find(cycle, current));
    return cycle;
}

} // namespace

void NDateModifierGroup::Describe(Type<NDateModifierGroup>& type) {
    type.Field("lapseFlags", &NDateModifierGroup::lapseFlags)
        .Field("internalMonth", &NDateModifierGroup::internalMonth)
        .Field("internalMonthDay", &NDateModifierGroup::internalMonthDay)
        .Field("internalDate", &NDateModifierGroup::internalDate)
        .Field("internalWeekDay", &NDateModifierGroup::internalWeekDay)
        .Field("internalHour", &NDateModifierGroup::internalHour);
}

bool NDateModifierGroup::Uses(NDateLapseFlags flag) const {
    return HasFlags(lapseFlags, flag);
}

bool NDateModifierGroup::TimeInRange(DateTime time) const {
    const std::initializer_list<const NModifierLapse*> lapses{&internalMonth, &internalMonthDay, &internalDate,
                                                              &internalWeekDay, &internalHour};
    return std::ranges::all_of(
        lapses, [&](const NModifierLapse* lapse) { return !Uses(lapse->Type()) || lapse->TimeInRange(time); });
}

bool NDateModifierGroup::FindMostNearestDateTo(DateTime date, DateTime& nearest) const {
    nearest = DateTime::Min();
    const List<int> hours = GetFullHourLapse(date.Hour());
    const auto hour = std::ranges::find_if(hours, [&](int allowed) { return allowed > date.Hour(); });
    if (hour == hours.end()) {
        return false;
    }
    const List<int> months = GetFullMonthLapse(date.Month());
    for (const int month : months) {
        // Months are visited from the current one on, so one with a smaller number lies in the
        // next year: from November 2024, month 1 is January 2025.
        int year = date.Year() + (month < date.Month() ? 1 : 0);
        const List<int> days = GetFullDayLapse(month, year);
        // A single yearly date that has already passed this month moves on a year: on 10 March
        // 2024, a lone 5 March becomes 5 March 2025.
        if (months.Count() == 1 && days.Count() == 1 && month == date.Month() && days[0] < date.Day()) {
            year = date.Year() + 1;
        }
        for (const int day : days) {
            // Day lists are cut only at the month's length, so this drops a listed day below 1
            // before a DateTime is built from it.
            if (!DateTime::IsValidDate(year, month, day)) {
                continue;
            }
            const DateTime midnight(year, month, day);
            if (midnight >= date && (!Uses(NDateLapseFlags::WeekDay) || GetWeekdays().Contains(WeekDayOf(midnight)))) {
                nearest = midnight.AddHours(*hour);
                return true;
            }
        }
    }
    return false;
}

DateTime NDateModifierGroup::FindLastUpcomingDate() const {
    const DateTime now = Zandoro::NTimeManager::CurrentTime();
    const int year = now.Year();
    int month =
        Uses(NDateLapseFlags::Month) ? std::clamp(internalMonth.GetLastUpcomingMonth(), 1, december) : now.Month();
    int day = FindLastUpcomingDay(now.Day(), year, month);
    const int hour =
        Uses(NDateLapseFlags::Hour) ? std::clamp(internalHour.GetLastUpcomingHour(), 0, lastHour) : lastHour;
    if (Uses(NDateLapseFlags::Date)) {
        internalDate.GetLastUpcomingDate(month, day);
    }
    // A day taken over from now may not exist in the chosen month: 31 with April becomes 30.
    const DateTime last(year, month, std::min(day, DateTime::DaysInMonth(year, month)), hour, lastMinute, lastSecond);
    // The closing second still belongs to the run, so the move to next year waits until it is
    // over.
    return last.AddSeconds(1) <= now ? last.AddYears(1) : last;
}

int NDateModifierGroup::FindLastUpcomingDay(int currentDay, int year, int month) const {
    return Uses(NDateLapseFlags::MonthDay) ? internalMonthDay.GetLastUpcomingDay(year, month) : currentDay;
}

List<int> NDateModifierGroup::GetFullMonthLapse(int currentMonth) const {
    List<int> months = CycleFrom(currentMonth, 1, december);
    if (Uses(NDateLapseFlags::Month) || Uses(NDateLapseFlags::Date)) {
        const List<int> allowed =
            Uses(NDateLapseFlags::Month) ? internalMonth.GetFullLapse() : internalDate.GetFullMonthLapse();
        // Filtering the cycle keeps the order of arrival: in November, allowed months 1 and 12
        // come out as 12, 1.
        std::erase_if(months, [&](int month) { return !allowed.Contains(month); });
    }
    return months;
}

List<int> NDateModifierGroup::GetFullDayLapse(int month, int year) const {
    const int length = DateTime::DaysInMonth(year, month);
    if (Uses(NDateLapseFlags::MonthDay)) {
        List<int> days = internalMonthDay.GetFullLapse();
        std::erase_if(days, [length](int day) { return day > length; });
        return days;
    }
    return Uses(NDateLapseFlags::Date) ? internalDate.GetFullDayLapse(month, length) : NumbersFromTo(1, length);
}

List<int> NDateModifierGroup::GetFullHourLapse(int currentHour) const {
    return Uses(NDateLapseFlags::Hour) ? internalHour.GetFullLapse() : CycleFrom(currentHour, 0, lastHour);
}

// An empty list means no limit when the flag is off, but no allowed day when it is on.
// FindMostNearestDateTo therefore checks the flag before it looks here.
List<WeekDay> NDateModifierGroup::GetWeekdays() const {
    return Uses(NDateLapseFlags::WeekDay) ? internalWeekDay.GetFullLapse() : List<WeekDay>();
}

} // namespace Kestrune::NarrativeEngine
