#pragma once

#include "engine/core/Numbers.h"

#include <array>
#include <span>
#include <vector>

/// Helpers for UTF-8 text. None depends on the locale.
namespace Engine::Text {

/// Keeps empty parts, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
/// Without ASCII white space at either end.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
/// One or more of 0 to 9, and nothing else.
bool IsDigits(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// In code points.
int Length(std::string_view text);

std::string ToBase64(std::string_view bytes);
/// None unless the text is base64; white space is skipped.
std::optional<std::string> FromBase64(std::string_view text);
/// The digest as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
/// Percent-escapes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// None when an escape is malformed.
std::optional<std::string> UnescapeUrl(std::string_view text);

/// The text form of a text, a number, a boolean or anything with a ToString().
template <class T>
std::string Of(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Numbers::ToString(value);
    } else {
        return value.ToString();
    }
}

template <class Range>
std::string Join(const Range& values, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& value : values) {
        text.append(before).append(Of(value));
        before = separator;
    }
    return text;
}

/// Puts the arguments in for "{0}", "{1}" and so on; "{{" and "}}" give one brace. Patterns come from translations, so
/// anything else, a number without an argument included, stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<std::string, sizeof...(Args)>{Of(arguments)...});
}

/// Lets a hash map with std::string keys be searched by string_view; pair it with std::equal_to<>.
struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
};

} // namespace Engine::Text
