/*
 * Lays out short markup with letters of known width, so that the expected breaks, sizes and boxes
 * can be worked out by hand. Text passes through RichText::Parse, then the current typesetter's
 * Shape, then TextLayout, which wraps, shrinks and aligns it in its room.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

/// With no typesetter installed, each letter at size 20 is 10 wide and each line 25 high.
TextLayout Lay(std::string_view markup, Vec2 room, float minimumSize = 20, TextAlignment alignment = {}) {
    const RichText text = RichText::Parse(markup, 20);
    return {text,
            Typesetter::Current().Shape(text.letters, {}),
            {.room = room, .fontSize = 20, .minimumSize = minimumSize, .alignment = alignment}};
}

std::vector<size_t> LineStarts(const TextLayout& layout) {
    std::vector<size_t> starts;
    for (const TextLayout::Line& line : layout.Lines()) {
        starts.push_back(line.first);
    }
    return starts;
}

TEST(TextLayout, WrapsBetweenWordsAndSplitsOnlyAWordThatIsTooLong) {
    // "hot rice" fills the 80 exactly. The three blanks after it stay on its line without counting
    // towards its width, so the next line starts at letter 11.
    EXPECT_THAT(LineStarts(Lay("hot rice   and tea", {80, 0})), ElementsAre(0, 11));
    EXPECT_THAT(LineStarts(Lay("a sashimi", {40, 0})), ElementsAre(0, 2, 6));
    // A line takes at least one letter even where none fits.
    EXPECT_THAT(LineStarts(Lay("ab", {1, 0})), ElementsAre(0, 1));
    EXPECT_THAT(LineStarts(Lay("a\n\nb\n", {})), ElementsAre(0, 2, 3, 5));
    EXPECT_EQ(Lay("hot rice   and tea", {80, 0}).Size(), Vec2(80, 50));
    // A width of zero means no wrapping: 10 and 20 wide letters share a line, as high as the
    // larger needs.
    EXPECT_EQ(Lay("a<size=40>b", {}).Size(), Vec2(30, 50));
}

TEST(TextLayout, ShrinksRatherThanSplitAWordOrOverflow) {
    EXPECT_EQ(Lay("rice", {40, 20}, 5).FontSize(), 20);
    EXPECT_NEAR(Lay("sashimis", {40, 200}, 5).FontSize(), 9.8F, 0.2F);
    // The last line counts for its font size only: at size 10, 12.5 + 10 is just 22.5.
    EXPECT_NEAR(Lay("a\nb", {100, 22.5F}, 5).FontSize(), 9.8F, 0.2F);
    // Fitting would need size 10, but the minimum stops the shrinking at 15.
    EXPECT_EQ(Lay("sashimis", {40, 200}, 15).FontSize(), 15);
}

TEST(TextLayout, ShrinksRatherThanLeaveAScrapOfAWordAlone) {
    // As in a language without blanks, where a line may break between any two letters.
    const auto layOut = [](std::string_view markup, Vec2 room) {
        const RichText text = RichText::Parse(markup, 20);
        ShapedText shaped = Typesetter::Current().Shape(text.letters, {});
        for (ShapedText::Cell& cell : shaped.cells) {
            cell.canStartLine = true;
        }
        return TextLayout(text, shaped, {.room = room, .fontSize = 20, .minimumSize = 5});
    };
    // Four letters fit at size 20, which would leave "e" alone. All five fit 40 at size 16.
    EXPECT_NEAR(layOut("abcde", {40, 60}).FontSize(), 16, 0.7F);
    EXPECT_EQ(layOut("abcde", {40, 60}).Lines().size(), 1);
    EXPECT_EQ(layOut("abcdef", {40, 60}).Lines().size(), 1);
    // Three letters left over are enough for a line of their own, so nothing shrinks.
    EXPECT_EQ(layOut("abcdefg", {40, 60}).FontSize(), 20);
    EXPECT_EQ(Lay("hot a", {40, 60}, 5).FontSize(), 20);
}

TEST(TextLayout, AlignsInItsRoom) {
    const auto boxOf = [](TextAlignment alignment) { return Lay("ab ", {100, 45}, 20, alignment).Lines()[0].box; };
    // The box is 20 by 25, without the trailing blank, and y runs upwards, so the top line starts
    // at 45 - 25 = 20.
    EXPECT_EQ(boxOf(TextAlignment::TopLeft).min, Vec2(0, 20));
    EXPECT_EQ(boxOf(TextAlignment::Center).min, Vec2(40, 10));
    EXPECT_EQ(boxOf(TextAlignment::BottomRight).min, Vec2(80, 0));
    EXPECT_EQ(Lay("ab", {100, 45}, 20, TextAlignment::Left).LetterBox(0).Center().y, 22.5F);
}

TEST(TextLayout, FindsEveryCaretWhereItPutsIt) {
    const TextLayout layout = Lay("ab cd\n\ne ", {30, 100});
    for (size_t letter = 0; letter <= 9; ++letter) {
        EXPECT_EQ(layout.CaretNear(layout.CaretAt(letter).Center()), letter);
    }
    // Far right of the first line the caret stops before the blank at the wrap, as caret 3 already
    // belongs to the next line.
    EXPECT_EQ(layout.CaretNear({500, 500}), 2);
    EXPECT_EQ(layout.CaretNear({500, -500}), 9);
    EXPECT_EQ(Lay("", {30, 100}).CaretAt(0), Rect({0, 75}, {0, 100}));
}

} // namespace
} // namespace Engine
