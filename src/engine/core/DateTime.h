#pragma once

#include "engine/core/TimeSpan.h"

#include <algorithm>

namespace Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and a time of day without a time zone: ticks of 100 ns from the year 1 to the year 9999. Arithmetic stops
/// at those ends. The default value is the earliest one. `Clock` tells the current one.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range unless the calendar has that moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime result;
        result.ticks = std::clamp<std::int64_t>(ticks, 0, lastTick);
        return result;
    }
    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(lastTick); }
    static constexpr DateTime UnixEpoch() { return FromTicks(daysBefore1970 * TimeSpan::ticksPerDay); }

    static bool IsValidDate(int year, int month, int day);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    /// Reads year, month and day joined by "-" or "/", then optionally a blank or "T" and a time, padded or not:
    /// "2027-03-01", "2025-3-7 9:5:0.0". A time zone at the end ("Z", "+01:00") is ignored.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "yyyy-MM-dd HH:mm:ss.fffffff", the form that is saved.
    std::string ToString() const;
    /// Replaces runs of y, M, d, H, h (1 to 12), m and s by that part, padded to the run's length; a run of f by that
    /// many digits of the second's fraction; "tt" by AM or PM. Everything else stands for itself.
    std::string ToString(std::string_view pattern) const;

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::ticksPerDay); }

    [[nodiscard]] constexpr DateTime AddTicks(std::int64_t count) const { return *this + TimeSpan::FromTicks(count); }
    [[nodiscard]] constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    [[nodiscard]] constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    [[nodiscard]] constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    [[nodiscard]] constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    [[nodiscard]] DateTime AddMonths(std::int64_t count) const;
    [[nodiscard]] DateTime AddYears(int count) const { return AddMonths(count * std::int64_t{12}); }

    constexpr DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    static constexpr std::int64_t daysBefore1970 = 719'162;
    static constexpr std::int64_t daysBefore10000 = 3'652'059;
    static constexpr std::int64_t lastTick = daysBefore10000 * TimeSpan::ticksPerDay - 1;

    std::int64_t ticks = 0;
};

} // namespace Engine
