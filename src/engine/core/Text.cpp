/*
 * Splits, trims, converts and formats UTF-8 text, with GLib doing the character mapping, base64,
 * MD5 and URL escapes. Strings that GLib allocates are held by GLibText, which frees them once
 * they are copied. Malformed input gives an empty optional or passes through unchanged.
 */
#include "engine/core/Text.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace Engine::Text {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";

using GLibText = std::unique_ptr<char, decltype([](char* text) { g_free(text); })>;

// Takes ownership of a GLib string, which must not be null, and copies it up to its terminator.
std::string Take(char* text) {
    return GLibText(text).get();
}

const guchar* Bytes(std::string_view text) {
    return reinterpret_cast<const guchar*>(text.data());
}

/// Bytes that are not UTF-8 stay as they are.
std::string MapCharacters(std::string_view text, gunichar (*map)(gunichar)) {
    std::string result;
    while (!text.empty()) {
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it.
        const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
        // For a broken or cut-off sequence GLib returns a value that is no valid code point, so
        // this test catches both.
        if (g_unichar_validate(character)) {
            std::array<char, 6> encoded{};
            result.append(encoded.data(), g_unichar_to_utf8(map(character), encoded.data()));
            text.remove_prefix(g_unichar_to_utf8(character, nullptr));
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

// GLib's decoder skips characters it does not know, so the form is checked first. "QQ==" passes
// with two digits and two signs of padding; "Q===" fails.
bool IsBase64(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    return text.size() % 4 == 0 && text.size() - digits.size() <= 2 &&
           std::ranges::all_of(digits, [](char c) { return g_ascii_isalnum(c) || c == '+' || c == '/'; });
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at 0 forever, so it leaves the text as a single part.
    // "a,,b" gives "a", "" and "b".
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string_view TrimView(std::string_view text) {
    // For nothing but white space the search gives npos, which min turns into the whole length.
    // Below, npos + 1 wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left without overlap, and what was put in is not searched again:
    // "aa" to "b" turns "aaa" into "ba".
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, g_unichar_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, g_unichar_toupper);
}

int Length(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts code points.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string ToBase64(std::string_view bytes) {
    return Take(g_base64_encode(Bytes(bytes), bytes.size()));
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    // Must come before the check, which counts the length in fours.
    std::erase_if(digits, [](char c) { return whiteSpace.find(c) != std::string_view::npos; });
    if (!IsBase64(digits)) {
        return std::nullopt;
    }
    gsize size = 0;
    const GLibText bytes(reinterpret_cast<char*>(g_base64_decode(digits.c_str(), &size)));
    // The size is passed because decoded bytes may include zeros.
    return std::string(bytes.get(), size);
}

std::string Md5(std::string_view bytes) {
    return Take(g_compute_checksum_for_data(G_CHECKSUM_MD5, Bytes(bytes), bytes.size()));
}

std::string EscapeUrl(std::string_view text) {
    // An empty view may hold a null pointer, so it is not handed to GLib.
    return text.empty() ? "" : Take(g_uri_escape_bytes(Bytes(text), text.size(), nullptr));
}

std::optional<std::string> UnescapeUrl(std::string_view text) {
    // The copy adds the terminator that a view may lack. GLib gives null for a malformed escape,
    // and for %00 as well.
    const GLibText plain(g_uri_unescape_string(std::string(text).c_str(), nullptr));
    return plain ? std::optional<std::string>(plain.get()) : std::nullopt;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // For "{1}" the brace closes at 2, and the one character between is the index.
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
        const auto index = close == pattern.npos ? std::nullopt : Numbers::ParseDigits(pattern.substr(1, close - 1));
        if (index && std::cmp_less(*index, arguments.size())) {
            // The argument goes straight to the result, so braces inside it are not taken for
            // placeholders.
            text += arguments[*index];
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            // Skipping both braces of a pair keeps the second from opening a placeholder: "{{0}}"
            // becomes "{0}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace Engine::Text
