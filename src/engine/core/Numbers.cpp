#include "engine/core/Numbers.h"

#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <vector>

namespace Engine::Numbers {
namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

std::string GeneralForm(double value, int significantDigits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero is written without its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Text::TrimView(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

/// Whether the commas of a whole part, its sign left out, group it in thousands: one to three digits, then groups of
/// three. Anything else, as a decimal comma ("0,5"), is no grouping. A first group that starts with a zero is a decimal
/// comma too ("0,500" is a half, never five hundred): nobody writes a grouped number with a leading zero.
bool GroupsThousands(std::string_view whole) {
    const std::vector<std::string> groups = Text::Split(whole, ',');
    if (groups.size() > 1 && groups.front().starts_with('0')) {
        return false;
    }
    return std::ranges::all_of(groups, [&](const std::string& group) {
        const bool first = &group == &groups.front();
        return Text::IsDigits(group) && (first ? !group.empty() && group.size() <= 3 : group.size() == 3);
    });
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Text::TrimView(text);
    if (text.find(',') == std::string_view::npos) {
        return ParseWhole<T>(text);
    }
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string_view whole = text.substr(0, wholeEnd);
    if (whole.starts_with('+') || whole.starts_with('-')) {
        whole.remove_prefix(1);
    }
    // Only a decimal point shows that the commas before it group thousands: "1,500" alone is as likely to be one and a
    // half, written with a decimal comma, as fifteen hundred, and a wrong guess costs a thousandfold.
    const bool grouped = text.substr(wholeEnd).starts_with('.') && text.find(',', wholeEnd) == std::string_view::npos &&
                         GroupsThousands(whole);
    return grouped ? ParseWhole<T>(Text::Replace(text, ",", "")) : std::nullopt;
}

bool Spells(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord, [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
}

} // namespace

std::string ToString(float value) {
    return GeneralForm(value, floatDigits);
}

std::string ToString(double value) {
    return GeneralForm(value, doubleDigits);
}

std::string Grouped(std::int64_t value) {
    // Grouping takes the digits of a magnitude; a negative value would be read as a huge unsigned one.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fmt::format("{}{}", value < 0 ? "-" : "", fmt::group_digits(magnitude));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int> ParseDigits(std::string_view text) {
    return Text::IsDigits(text) ? ParseInt(text) : std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Text::TrimView(text);
    if (Spells(text, "true")) {
        return true;
    }
    return Spells(text, "false") ? std::optional(false) : std::nullopt;
}

int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int> Truncate(double value) {
    const double whole = std::trunc(value);
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

} // namespace Engine::Numbers
