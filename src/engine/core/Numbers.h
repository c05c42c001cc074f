#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers and booleans as text, the same in every locale. The parsers allow white space around the value and nothing
/// else; none of them allocates for an integer or a boolean.
namespace Engine::Numbers {

template <std::integral T>
std::string ToString(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}
/// At most 7 significant digits: "0.1", "1.234568E+07", "NaN", "-Infinity".
std::string ToString(float value);
/// At most 15 significant digits.
std::string ToString(double value);

/// With commas between the thousands: "-1,250".
std::string Grouped(std::int64_t value);

/// An optional sign and decimal digits; none when out of range.
std::optional<int> ParseInt(std::string_view text);
/// Decimal digits alone, without a sign or white space.
std::optional<int> ParseDigits(std::string_view text);
/// "." is the decimal point, "," may group the whole part in thousands before it ("1,000.5", never "0,5", nor "1,500"
/// without a point), and an exponent may follow; none when out of range.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// The nearest value that an int can hold.
int Saturate(std::int64_t value);
/// Drops the fraction; none when the rest does not fit, or is not a number.
std::optional<int> Truncate(double value);

} // namespace Engine::Numbers
