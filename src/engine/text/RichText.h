#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One character of a text, or one inline picture, with the look that the tags around it give it.
struct Letter {
    /// What an inline picture counts as.
    static constexpr char32_t pictureCode = 0xFFFC;

    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    /// Its size against the size of the whole text.
    float scale = 1;
    /// Takes the place of the text's own colour.
    std::optional<Color> color;
    /// For an inline picture, its place in `RichText::pictures`.
    std::optional<size_t> picture;
};

/// The letters between a claimed tag and its closing tag, or the end of the text.
struct TagRange {
    std::string name;
    /// What follows the name and its "=" or blank: "a=2" in `<wave a=2>`.
    std::string value;
    int first = 0;
    /// One past the last letter.
    int end = 0;

    bool Contains(int letter) const { return letter >= first && letter < end; }
};

/// A text with its tags taken out. It knows `<b>`, `<i>`, `<color=#rrggbb>`, `<size=32>` (also `120%`, `+4`), `<br>`
/// and `<sprite=path>`; any other tag is shown as it stands, unless somebody claims it.
struct RichText {
    using TagClaim = std::function<bool(std::string_view name)>;

    /// `fontSize` is what sizes in pixels are measured against.
    static RichText Parse(std::string_view markup, float fontSize, const TagClaim& claims = {});
    /// Takes every character as it stands, for what the player typed.
    static RichText Literal(std::string_view text);

    /// The characters alone, without tags or pictures.
    std::string Plain() const;

    std::vector<Letter> letters;
    /// Sprite paths.
    std::vector<std::string> pictures;
    /// In the order in which they open.
    std::vector<TagRange> ranges;
};

} // namespace Engine
