/*
 * Turns markup into a flat list of letters, each carrying its finished look, plus picture paths
 * and the ranges of claimed tags. Parser reads one piece at a time: a tag it accepts changes the
 * open styles, adds a letter or marks a range, and anything else becomes letters as it stands. Add
 * copies the innermost open values into each new letter, so a style affects only letters added
 * after it. Each kind of style has its own stack, so tags of different kinds may overlap without
 * being nested.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <charconv>
#include <cmath>
#include <ranges>

namespace Engine {
namespace {

// A name that the player typed can end up in a rich text, and must not be able to fill the screen.
constexpr float smallestScale = 0.1F;
constexpr float largestScale = 4;
constexpr int stillOpen = -1;

struct Tag {
    std::string_view name;
    std::string_view value;
    bool closes = false;
};

// Takes what stands between the angle brackets: "/b" gives the name "b" and closes, while "wave
// a=2" splits at the first blank into "wave" and "a=2".
Tag SplitTag(std::string_view inside) {
    Tag tag{.closes = inside.starts_with('/')};
    inside.remove_prefix(tag.closes ? 1 : 0);
    const size_t separator = inside.find_first_of("= ");
    tag.name = inside.substr(0, separator);
    if (separator != std::string_view::npos) {
        tag.value = inside.substr(separator + 1);
    }
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (tag.value.size() >= 2 && tag.value.starts_with('"') && tag.value.ends_with('"')) {
        tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    return tag;
}

// At font size 24, "32" gives 1.33, "120%" gives 1.2, "+4" gives 1.17 and "-20%" gives 0.8.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    value.remove_suffix(percent ? 1 : 0);
    // from_chars rejects a leading plus but reads a minus, so only the plus goes.
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const float scale = number / (percent ? 100 : fontSize) + (relative ? 1.0F : 0.0F);
    // Leftover characters make the value invalid, and so does a division by a font size of 0.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(scale)) {
        return std::nullopt;
    }
    return std::clamp(scale, smallestScale, largestScale);
}

/// The values of one kind of tag that are open, innermost last.
template <class T>
class OpenTags {
public:
    /// False when the tag opens with no valid value.
    bool Apply(const Tag& tag, const std::optional<T>& value) {
        if (!tag.closes && value) {
            values.push_back(*value);
        } else if (tag.closes && !values.empty()) {
            values.pop_back();
        }
        // A closing tag with nothing to close is still accepted, and so vanishes from the text.
        return tag.closes || value;
    }

    std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional<T>(values.back()); }

private:
    std::vector<T> values;
};

class Parser {
public:
    Parser(float fontSize, const RichText::TagClaim& claims) : fontSize(fontSize), claims(claims) {}

    RichText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            markup.remove_prefix(ReadPiece(markup));
        }
        for (TagRange& range : text.ranges) {
            range.end = range.end == stillOpen ? LetterCount() : range.end;
        }
        return std::move(text);
    }

private:
    /// Reads one tag, or the letters up to the next "<"; gives the number of bytes.
    size_t ReadPiece(std::string_view markup) {
        // Searching from the second byte keeps an opening bracket in front within the piece and
        // makes the piece at least one byte long, so Parse always advances. The bracket is never
        // part of a longer UTF-8 sequence, so no character is cut.
        const std::string_view piece = markup.substr(0, markup.find('<', 1));
        const size_t close = piece.find('>');
        if (piece.starts_with('<') && close != std::string_view::npos && Apply(SplitTag(piece.substr(1, close - 1)))) {
            return close + 1;
        }
        for (const char32_t code : Utf8::Decode(piece)) {
            Add(code);
        }
        return piece.size();
    }

    bool Apply(const Tag& tag) {
        if (tag.name == "b" || tag.name == "i") {
            // The stored value is always true; only the number of open tags counts, so bold inside
            // bold ends with the outer closing tag.
            return (tag.name == "b" ? bold : italic).Apply(tag, true);
        }
        if (tag.name == "color") {
            return colors.Apply(tag, Color::Parse(tag.value));
        }
        if (tag.name == "size") {
            return scales.Apply(tag, ParseScale(tag.value, fontSize));
        }
        if (tag.name == "br" && !tag.closes) {
            Add(U'\n');
            return true;
        }
        if (tag.name == "sprite" && !tag.closes && !tag.value.empty()) {
            Add(Letter::pictureCode).picture = text.pictures.size();
            text.pictures.emplace_back(tag.value);
            return true;
        }
        // A sprite without a path or a closing br gets here too, and shows as text unless claimed.
        return ApplyClaimed(tag);
    }

    bool ApplyClaimed(const Tag& tag) {
        if (!claims || !claims(tag.name)) {
            return false;
        }
        if (!tag.closes) {
            text.ranges.push_back({std::string(tag.name), std::string(tag.value), LetterCount(), stillOpen});
            return true;
        }
        // Ranges stand in opening order, so the search from the back closes the innermost open one
        // of that name.
        for (TagRange& range : std::views::reverse(text.ranges)) {
            if (range.end == stillOpen && range.name == tag.name) {
                range.end = LetterCount();
                break;
            }
        }
        return true;
    }

    Letter& Add(char32_t code) {
        return text.letters.emplace_back(Letter{.code = code,
                                                .bold = bold.Innermost().has_value(),
                                                .italic = italic.Innermost().has_value(),
                                                .scale = scales.Innermost().value_or(1),
                                                .color = colors.Innermost()});
    }

    int LetterCount() const { return static_cast<int>(text.letters.size()); }

    float fontSize;
    const RichText::TagClaim& claims;
    RichText text;
    OpenTags<bool> bold;
    OpenTags<bool> italic;
    OpenTags<Color> colors;
    OpenTags<float> scales;
};

} // namespace

RichText RichText::Parse(std::string_view markup, float fontSize, const TagClaim& claims) {
    return Parser(fontSize, claims).Parse(markup);
}

RichText RichText::Literal(std::string_view text) {
    RichText literal;
    for (const char32_t code : Utf8::Decode(text)) {
        literal.letters.push_back({.code = code});
    }
    return literal;
}

std::string RichText::Plain() const {
    std::u32string characters;
    for (const Letter& letter : letters) {
        // Tests the picture rather than the code, so a typed U+FFFC is kept.
        if (!letter.picture) {
            characters += letter.code;
        }
    }
    return Utf8::Encode(characters);
}

} // namespace Engine
