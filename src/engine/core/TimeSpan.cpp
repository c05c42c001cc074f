/*
 * Converts time spans to and from text. Parse strips the spaces and the sign, ParseUnsigned reads
 * the rest, and the sign is put back at the end. ToString likewise writes the positive span behind
 * a minus.
 */
#include "engine/core/TimeSpan.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::size_t fractionDigits = 7;

/// Takes the decimal fraction off the end of `text` as ticks; digits finer than a tick are dropped.
std::optional<TimeSpan> TakeFraction(std::string_view& text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return TimeSpan();
    }
    std::string digits(text.substr(point + 1));
    text = text.substr(0, point);
    if (!Text::IsDigits(digits)) {
        return std::nullopt;
    }
    // Pads or cuts to seven digits, which makes the number a count of ticks: "5" becomes 5000000,
    // half a second.
    digits.resize(fractionDigits, '0');
    return TimeSpan::FromTicks(Numbers::ParseDigits(digits).value_or(0));
}

TimeSpan ClockTime(int hours, int minutes, int seconds) {
    return TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds);
}

std::optional<TimeSpan> ParseUnsigned(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, ':');
    // Two parts are hours and minutes, so "1:30" is an hour and a half.
    if (parts.size() != 2 && parts.size() != 3) {
        return std::nullopt;
    }
    const std::vector<std::string> daysAndHours = Text::Split(parts[0], '.');
    std::string_view secondsText = parts.size() == 3 ? std::string_view(parts[2]) : "0";
    // Shortens secondsText to the whole seconds, so it has to run before they are parsed below.
    const auto fraction = TakeFraction(secondsText);
    // Days come before a point in the first part: "2.03:00" is two days and three hours.
    const auto days = daysAndHours.size() == 2 ? Numbers::ParseDigits(daysAndHours[0]) : 0;
    const auto hours = Numbers::ParseDigits(daysAndHours.back());
    const auto minutes = Numbers::ParseDigits(parts[1]);
    const auto seconds = Numbers::ParseDigits(secondsText);
    if (daysAndHours.size() > 2 || !days || !hours || !minutes || !seconds || !fraction) {
        return std::nullopt;
    }
    // Hours stop at 23 even without days; a longer span has to be written with them.
    if (*hours >= 24 || *minutes >= 60 || *seconds >= 60) {
        return std::nullopt;
    }
    return TimeSpan::FromDays(*days) + ClockTime(*hours, *minutes, *seconds) + *fraction;
}

} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    text = Text::TrimView(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::optional<TimeSpan> span = ParseUnsigned(text);
    return span && negative ? -*span : span;
}

std::string TimeSpan::ToString() const {
    if (ticks < 0) {
        // Recurses once at most, since each negative count has a positive counterpart.
        return "-" + (-*this).ToString();
    }
    const std::int64_t fraction = ticks % ticksPerSecond;
    // One day, two hours and half a second give "1.02:00:00.5000000"; zero gives "00:00:00".
    return fmt::format("{}{:02}:{:02}:{:02}{}", Days() > 0 ? fmt::format("{}.", Days()) : "", Hours(), Minutes(),
                       Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

} // namespace Engine
