#include "engine/core/Numbers.h"

#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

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

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    const std::size_t firstGroup = text.find(',');
    if (firstGroup == std::string_view::npos) {
        return ParseWhole<T>(text);
    }
    const bool followsDigit = firstGroup > 0 && Text::IsDigits(text.substr(firstGroup - 1, 1));
    const bool inWholePart = text.rfind(',') < text.find_first_of(".eE");
    return followsDigit && inWholePart ? ParseWhole<T>(Text::Replace(text, ",", "")) : std::nullopt;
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
    return fmt::format("{}", fmt::group_digits(value));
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
