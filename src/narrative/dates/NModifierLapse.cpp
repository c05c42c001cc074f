/*
 * Tests moments against hour, day, week day, month and date lapses, and lists the values that each
 * allows. Numeric lapses look the value up in a list or test it against a range, and the two may
 * number the same month or week day differently. The range test follows a span round the end of
 * its cycle, but the lists are built by counting up, so such a span gives an empty one.
 */
#include "narrative/dates/NModifierLapse.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

constexpr int hoursInDay = 24;
constexpr int daysInWeek = 7;
constexpr int longestMonth = 31;
constexpr int monthsInYear = 12;

/// Orders the days alike in leap years and in others.
int PlaceInYear(DateTime date) {
    // Giving each month 31 places puts 1 March at 2 * 31 + 1 = 63 in every year. Places that no
    // date uses do no harm, because only the order matters.
    return (date.Month() - 1) * longestMonth + date.Day();
}

DateTime DateOrEarliest(const std::string& text) {
    return DateTime::Parse(text).value_or(DateTime::Min());
}

} // namespace

List<int> NumbersFromTo(int first, int last) {
    List<int> numbers;
    for (int number = first; number <= last; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

WeekDay WeekDayOf(DateTime time) {
    // WeekDay puts Sunday last, at 7, so it is mapped apart; the cast relies on both enums
    // numbering the other days alike.
    return time.DayOfWeek() == DayOfWeek::Sunday ? WeekDay::Sunday : static_cast<WeekDay>(time.DayOfWeek());
}

bool NModifierLapse::CheckIfIsInRange(int from, int to, int total, int tested) {
    // Values before the start move one cycle on. For 22 to 3 with a total of 24, the end becomes
    // 27; a tested 1 becomes 25 and is inside, while 12 becomes 36 and is not.
    const auto unwrapped = [=](int value) { return value < from ? value + total : value; };
    return from <= unwrapped(tested) && unwrapped(tested) <= unwrapped(to);
}

void NumberLapse::Describe(Engine::Type<NumberLapse>& type) {
    type.Field("mode", &NumberLapse::mode).Field("lapse", &NumberLapse::lapse);
}

// A range reads just the first two values and fails with a log entry if there are fewer, whereas
// an empty list in Multiple mode matches nothing and logs nothing.
bool NumberLapse::Matches(int asListed, int asRanged, int total) const {
    if (mode == NModifierLapseMode::Multiple) {
        return lapse.Contains(asListed);
    }
    if (lapse.Count() < 2) {
        Log::Error("A {} range needs a first and a last value.", EnumName(Type()));
        return false;
    }
    return CheckIfIsInRange(lapse[0], lapse[1], total, asRanged);
}

List<int> NumberLapse::Values(int shift) const {
    // The shift is left out here because ranges are already written in the numbering that it leads
    // to.
    if (mode == NModifierLapseMode::Range) {
        return lapse.Count() < 2 ? List<int>() : NumbersFromTo(lapse[0], lapse[1]);
    }
    List<int> values;
    for (const int listed : lapse) {
        values.push_back(listed + shift);
    }
    // Largest takes the last value, so it depends on this order.
    std::ranges::sort(values);
    return values;
}

int NumberLapse::Largest(int shift) const {
    const List<int> values = Values(shift);
    return values.empty() ? 0 : values.back();
}

bool NHourLapse::TimeInRange(DateTime time) const {
    return Matches(time.Hour(), time.Hour(), hoursInDay);
}

bool NMonthDayLapse::TimeInRange(DateTime time) const {
    return Matches(time.Day(), time.Day(), longestMonth);
}

int NMonthDayLapse::GetLastUpcomingDay(int year, int month) const {
    // Largest gives 0 when there are no values, which becomes day 1 here, and a 31 in April
    // becomes 30.
    return std::clamp(Largest(), 1, DateTime::DaysInMonth(year, month));
}

bool NMonthLapse::TimeInRange(DateTime time) const {
    return Matches(time.Month() - 1, time.Month(), monthsInYear);
}

bool NWeekDayLapse::TimeInRange(DateTime time) const {
    return Matches(static_cast<int>(WeekDayOf(time)) - 1, static_cast<int>(time.DayOfWeek()), daysInWeek);
}

List<WeekDay> NWeekDayLapse::GetFullLapse() const {
    List<WeekDay> days;
    // Listed days 5 and 6 become 6 and 7, which are Saturday and Sunday.
    for (const int day : Values(1)) {
        days.push_back(static_cast<WeekDay>(day));
    }
    return days;
}

void NDateLapse::Describe(Engine::Type<NDateLapse>& type) {
    type.Field("fromDate", &NDateLapse::fromDate).Field("toDate", &NDateLapse::toDate);
}

bool NDateLapse::TimeInRange(DateTime time) const {
    const std::optional<DateTime> from = DateTime::Parse(fromDate);
    const std::optional<DateTime> to = DateTime::Parse(toDate);
    if (!from || !to) {
        Log::Error(R"(Cannot read the dates "{}" to "{}".)", fromDate, toDate);
        return false;
    }
    // The cycle has 12 * 31 = 372 places. For 20 December (361) to 6 January (6, moved to 378), 2
    // January becomes 374 and is inside.
    return CheckIfIsInRange(PlaceInYear(*from), PlaceInYear(*to), monthsInYear * longestMonth, PlaceInYear(time));
}

List<int> NDateLapse::GetFullMonthLapse() const {
    return NumbersFromTo(DateOrEarliest(fromDate).Month(), DateOrEarliest(toDate).Month());
}

List<int> NDateLapse::GetFullDayLapse(int month, int daysInMonth) const {
    const DateTime from = DateOrEarliest(fromDate);
    const DateTime to = DateOrEarliest(toDate);
    if (month == from.Month()) {
        return NumbersFromTo(from.Day(), daysInMonth);
    }
    // The minimum keeps a last date of 29 February within a February of 28 days.
    return NumbersFromTo(1, month == to.Month() ? std::min(to.Day(), daysInMonth) : daysInMonth);
}

void NDateLapse::GetLastUpcomingDate(int& month, int& day) const {
    month = DateOrEarliest(toDate).Month();
    day = DateOrEarliest(toDate).Day();
}

} // namespace Kestrune::NarrativeEngine
