/*
 * Turns a date range into text such as "start: A, end: B" and back, with both directions sharing
 * the same two labels.
 */
#include "narrative/dates/NDateRange.h"

#include <fmt/core.h>

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

constexpr std::string_view startLabel = "start: ";
constexpr std::string_view endLabel = ", end: ";

} // namespace

NDateRange NDateRange::FromString(std::string_view text) {
    const std::size_t start = text.find(startLabel);
    // If the start label is missing, start is npos and this search fails too, so one test covers
    // both labels.
    const std::size_t end = text.find(endLabel, start);
    if (end == std::string_view::npos) {
        return Default();
    }
    return {DateTime::Parse(text.substr(0, end).substr(start + startLabel.size())).value_or(DateTime::Min()),
            DateTime::Parse(text.substr(end + endLabel.size())).value_or(DateTime::Max())};
}

std::string NDateRange::ToString() const {
    return fmt::format("{}{}{}{}", startLabel, startDate.ToString(), endLabel, endDate.ToString());
}

} // namespace Kestrune::NarrativeEngine
