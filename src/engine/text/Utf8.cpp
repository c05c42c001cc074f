/*
 * Converts between UTF-8 and code points, and puts U+FFFD in place of what is invalid in either
 * direction. Decode takes one character at a time through DecodeFirst, and Encode passes each
 * through Append. Both rest on EncodedLength, which also exposes sequences longer than their
 * character needs.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace Engine::Utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr int bitsPerTailByte = 6;
constexpr char32_t tailBits = 0x3F;
constexpr char32_t tailMark = 0x80;
/// The lowest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> lowestOfLength = {0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !surrogate;
}

// The lowest entry is 0, so the loop stops for any code.
size_t EncodedLength(char32_t code) {
    size_t length = lowestOfLength.size();
    while (code < lowestOfLength[length - 1]) {
        --length;
    }
    return length;
}

std::optional<char32_t> DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the sequence's length: 0xC3 has two, ASCII none, and a stray tail byte
    // one.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > lowestOfLength.size() || length > text.size()) {
        return std::nullopt;
    }
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        const auto tail = static_cast<unsigned char>(byte);
        if ((tail & ~tailBits) != tailMark) {
            return std::nullopt;
        }
        code = code << bitsPerTailByte | (tail & tailBits);
    }
    // The bytes 0xC0 0x80 decode to 0, which needs one byte rather than two, and are refused.
    return IsCharacter(code) && EncodedLength(code) == length ? std::optional(code) : std::nullopt;
}

void Append(std::string& text, char32_t code) {
    const size_t length = EncodedLength(code);
    // The cast below keeps only the low byte: for length 2 the shift gives 0x3FC0, of which 0xC0
    // remains.
    const char32_t leadMark = length == 1 ? 0 : 0xFF00U >> length;
    size_t shift = (length - 1) * bitsPerTailByte;
    text += static_cast<char>(leadMark | code >> shift);
    while (shift > 0) {
        shift -= bitsPerTailByte;
        text += static_cast<char>(tailMark | (code >> shift & tailBits));
    }
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> code = DecodeFirst(text);
        characters += code.value_or(replacement);
        // Skipping a single byte after a failure lets a valid character right behind the broken
        // one survive.
        text.remove_prefix(code ? EncodedLength(*code) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        Append(text, IsCharacter(code) ? code : replacement);
    }
    return text;
}

} // namespace Engine::Utf8
