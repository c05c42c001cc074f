#pragma once

#include "engine/core/Math.h"
#include "engine/text/Typesetter.h"

#include <vector>

namespace Engine {

/// Row by row from the top, each from the left.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The room that a text has, and how it may use it.
struct TextFrame {
    /// A width or height of 0 sets no limit.
    Vec2 room;
    float fontSize = 24;
    /// The text shrinks until it fits, but not below this size.
    float minimumSize = 24;
    bool wrap = true;
    TextAlignment alignment = TextAlignment::Center;
    /// In font sizes: from one baseline to the next, and the height of a capital, which is centred in its line.
    float lineHeight = 1.25F;
    float capHeight = 0.7F;

    friend bool operator==(const TextFrame&, const TextFrame&) = default;
};

/// Where every letter of a shaped text goes in a frame. Points are measured from the frame's lower left corner.
class TextLayout {
public:
    struct Line {
        /// Its letters, with the blanks and the line break that end it.
        size_t first = 0;
        size_t end = 0;
        /// As wide as the letters that show.
        Rect box;
        float baseline = 0;
    };

    TextLayout(const RichText& text, const ShapedText& shaped, const TextFrame& frame);

    /// After shrinking.
    float FontSize() const { return fontSize; }
    Vec2 Size() const { return size; }
    /// At least one, even for an empty text.
    const std::vector<Line>& Lines() const { return lines; }
    /// From where the letter starts on the baseline to where the next would, and as high as a capital.
    const Rect& LetterBox(size_t letter) const { return letterBoxes.at(letter); }

    /// The upright line before that letter, or after the last one.
    Rect CaretAt(size_t letter) const;
    /// The letter whose caret is nearest to the point.
    size_t CaretNear(Vec2 point) const;

private:
    float CaretX(const Line& line, size_t letter) const;

    float fontSize = 0;
    Vec2 size;
    std::vector<Line> lines;
    std::vector<Rect> letterBoxes;
};

} // namespace Engine
