/*
 * Represents a length of time as a signed 64-bit count of ticks. Counts in larger units go through
 * Scaled, and sums through FromTicks, so results stay between Min and Max. That range is
 * symmetrical, which lets negation, subtraction and the handling of negative values rely on a
 * plain change of sign.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time, possibly negative, in ticks of 100 ns. Arithmetic saturates instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;

    // The smallest 64-bit number has no positive counterpart, so it is raised by one tick.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks < -limit ? -limit : ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Scaled(count, ticksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Scaled(count, ticksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Scaled(count, ticksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Scaled(count, ticksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Scaled(count, ticksPerDay); }
    static constexpr TimeSpan Min() { return TimeSpan(-limit); }
    static constexpr TimeSpan Max() { return TimeSpan(limit); }

    /// Reads "[+-][days.]hours:minutes[:seconds[.fraction]]", padded or not.
    static std::optional<TimeSpan> Parse(std::string_view text);
    /// "[-][days.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts as a clock shows them; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    // Division and remainder round towards zero, so minus 90 minutes shows as -1 hours and -30
    // minutes.
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / ticksPerMillisecond % 1000); }

    // The whole span in one unit, unlike Hours(): a day and a half gives 36, where Hours() gives
    // 12.
    constexpr double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        // A sum overflows only when both sides have the same sign, so the sign of this one tells
        // which end was passed.
        if (__builtin_add_overflow(ticks, other.ticks, &sum)) {
            return ticks < 0 ? Min() : Max();
        }
        // Min() plus minus one tick still fits in 64 bits but lies below the range; FromTicks
        // brings it back to Min().
        return FromTicks(sum);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // Goes through double, so spans beyond 2^53 ticks, about 28 years, may lose single ticks even
    // with a factor of 1.
    constexpr TimeSpan operator*(double factor) const { return Scaled(factor, ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    // Compares the ticks, and provides == as well.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    static constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();

    // Does not clamp, so it is private and its callers must pass a count within the limit on both
    // sides.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    /// Rounds to the nearest tick; what is not a number gives zero.
    static constexpr TimeSpan Scaled(double count, std::int64_t ticksEach) {
        // As a double the limit rounds up to 2^63, the first value that the cast could not hold;
        // hence the test with >= below.
        const double exact = count * static_cast<double>(ticksEach);
        if (exact > 0) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is positive, and llround is not constexpr.
            return exact >= static_cast<double>(limit) ? Max() : TimeSpan(static_cast<std::int64_t>(exact + 0.5));
        }
        // Negative values are rounded as their mirror image, so -2.5 ticks become -3. NaN fails
        // both comparisons and ends as zero.
        return exact < 0 ? -Scaled(-count, ticksEach) : TimeSpan();
    }

    std::int64_t ticks = 0;
};

} // namespace Engine
