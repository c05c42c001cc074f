/*
 * Converts between ticks counted from the year 1 and calendar parts, and reads and writes dates as
 * text. The calendar work is left to std::chrono, which counts days from 1970, so CalendarDay and
 * the constructor shift between the two origins. The constructor throws on a moment that does not
 * exist, while Parse checks first and returns nothing.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int lastYear = 9999;

// Going back to midnight first makes the difference a whole number of days, so nothing is rounded
// before 1970: 1969-12-31 18:00 gives day -1, not 0.
std::chrono::sys_days CalendarDay(DateTime moment) {
    return std::chrono::sys_days(std::chrono::days((moment.Date() - DateTime::UnixEpoch()).Days()));
}

std::chrono::year_month_day CalendarDate(DateTime moment) {
    return {CalendarDay(moment)};
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, Text::Contains(text, "/") ? '/' : '-');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    // A part that is not a number becomes 0, which is no valid year, month or day, so IsValidDate
    // refuses it and the constructor is not reached.
    const int year = Numbers::ParseDigits(parts[0]).value_or(0);
    const int month = Numbers::ParseDigits(parts[1]).value_or(0);
    const int day = Numbers::ParseDigits(parts[2]).value_or(0);
    return DateTime::IsValidDate(year, month, day) ? std::optional(DateTime(year, month, day)) : std::nullopt;
}

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    // Without a zone the search gives npos, which min turns into the text's length, leaving the
    // zone empty.
    const std::size_t zoneStart = std::min(text.find_first_of("Z+-"), text.size());
    const std::string_view zone = text.substr(zoneStart);
    if (!zone.empty() && zone != "Z" && !TimeSpan::Parse(zone)) {
        return std::nullopt;
    }
    const std::optional<TimeSpan> time = TimeSpan::Parse(text.substr(0, zoneStart));
    // A span of a day or more, such as "1.02:30:00", is no time of day. The zone has to be
    // readable but does not shift the result: "12:00Z" gives 12:00.
    return time && time->Days() == 0 ? time : std::nullopt;
}

std::string FormatRun(DateTime moment, std::string_view run) {
    // The run's length is the least width, so "M" prints December as 12 and "MM" prints March as
    // 03.
    const auto padded = [&run](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
    case 'y':
        return padded(run.size() <= 2 ? moment.Year() % 100 : moment.Year());
    case 'M':
        return padded(moment.Month());
    case 'd':
        return padded(moment.Day());
    case 'H':
        return padded(moment.Hour());
    case 'h':
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        return padded((moment.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(moment.Minute());
    case 's':
        return padded(moment.Second());
    case 'f':
        // The fraction is written as seven digits and then cut, not rounded: .1299999 under "ff"
        // gives 12. A run longer than seven still gives seven.
        return fmt::format("{:07}", moment.Ticks() % TimeSpan::ticksPerSecond).substr(0, run.size());
    case 't':
        return std::string(moment.Hour() < 12 ? "AM" : "PM").substr(0, run.size());
    default:
        return std::string(run);
    }
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValidDate(year, month, day) || !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59) ||
        !Within(millisecond, 0, 999)) {
        throw std::out_of_range(fmt::format("the calendar has no {}-{}-{} {}:{}:{}.{:03}", year, month, day, hour,
                                            minute, second, millisecond));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // 1970-01-02 is day 1 for chrono and day 719,163 here.
    ticks = (daysBefore1970 + date.time_since_epoch().count()) * TimeSpan::ticksPerDay + hour * TimeSpan::ticksPerHour +
            minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond +
            millisecond * TimeSpan::ticksPerMillisecond;
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // The month is tested before the day because DaysInMonth throws on a month outside 1 to 12.
    return Within(year, 1, lastYear) && Within(month, 1, 12) && Within(day, 1, DaysInMonth(year, month));
}

bool DateTime::IsLeapYear(int year) {
    return std::chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (!Within(month, 1, 12)) {
        throw std::out_of_range(fmt::format("the calendar has no month {}", month));
    }
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Trimming comes first, or a leading blank would be taken for the separator between date and
    // time.
    text = Text::TrimView(text);
    const std::size_t separator = text.find_first_of(" T");
    const std::optional<DateTime> date = ParseDate(text.substr(0, separator));
    // Without a separator the result is the date at midnight, or nothing if the date was bad. With
    // one, a bad time makes the whole text fail.
    if (!date || separator == std::string_view::npos) {
        return date;
    }
    const std::optional<TimeSpan> time = ParseTimeOfDay(text.substr(separator + 1));
    return time ? std::optional(*date + *time) : std::nullopt;
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // The last run has no different character after it, so the search gives npos and substr
        // takes all that remains.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += FormatRun(*this, run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::DayOfYear() const {
    // 1 January is 0 days after itself, hence the 1 added.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the enum's order must stay as it is.
    return static_cast<Engine::DayOfWeek>(std::chrono::weekday(CalendarDay(*this)).c_encoding());
}

DateTime DateTime::AddMonths(std::int64_t count) const {
    constexpr std::int64_t allMonths = lastYear * std::int64_t{12};
    // Months are counted from January of the year 1. Clamping keeps a huge count from overflowing
    // the sum, yet still carries it past either end.
    const std::int64_t monthsBefore = (Year() - 1) * 12 + Month() - 1 + std::clamp(count, -allMonths, allMonths);
    if (monthsBefore < 0 || monthsBefore >= allMonths) {
        return count < 0 ? Min() : Max();
    }
    const int year = static_cast<int>(monthsBefore / 12) + 1;
    const int month = static_cast<int>(monthsBefore % 12) + 1;
    // One month after 2027-01-31 is month 24,313, which is February 2027, and day 31 becomes 28.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

} // namespace Engine
