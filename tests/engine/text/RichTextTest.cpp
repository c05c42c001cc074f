/*
 * Feeds marked-up strings to RichText::Parse and UTF-8 bytes to the Utf8 functions, and compares
 * what comes back. Parse turns markup into a flat run of letters that carry their own style, plus
 * ranges over those letters for tags that a caller claims.
 */
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr float fontSize = 20;

TEST(RichText, ShowsWhatIsNotATagAsItStands) {
    // A tag with an unknown name or a value that cannot be read stays in the text as typed, while
    // a stray closing tag of a known kind vanishes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<b>Hot</b> <i>tea</i>", "Hot tea"},
        {"one<br>two", "one\ntwo"},
        {"5<sprite=Art/icons#coin>!", "5!"},
        {"a < b <b>c</b>", "a < b c"},
        {"I <3 rice >_<", "I <3 rice >_<"},
        {"<wave>x</wave>", "<wave>x</wave>"},
        {"<color=soy>x", "<color=soy>x"},
        {"<size=big>x<size=nan>", "<size=big>x<size=nan>"},
        {"</b>x<>", "x<>"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(RichText::Parse(markup, fontSize).Plain(), shown) << markup;
    }
}

TEST(RichText, ClosingATagBringsBackTheOneAroundIt) {
    const auto letters =
        RichText::Parse("<color=#ff0000><size=40>a<color=\"#0000ff\"><size=50%><b>ñ</b></size></color>c</color>d",
                        fontSize)
            .letters;
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[1].color, Color(0, 0, 1));
    EXPECT_EQ(letters[1].scale, 0.5F);
    EXPECT_TRUE(letters[1].bold);
    EXPECT_EQ(letters[2].color, Color(1, 0, 0));
    EXPECT_EQ(letters[2].scale, 2);
    EXPECT_FALSE(letters[2].bold);
    EXPECT_EQ(letters[3].color, std::nullopt);
}

TEST(RichText, ClaimedTagsBecomeRangesOfLetters) {
    const RichText text = RichText::Parse("寿<wave a=2>司<shake>b</wave>c<other>", fontSize,
                                          [](std::string_view name) { return name != "other"; });
    EXPECT_EQ(text.Plain(), "寿司bc<other>");
    ASSERT_EQ(text.ranges.size(), 2);
    EXPECT_EQ(std::tie(text.ranges[0].value, text.ranges[0].first, text.ranges[0].end), std::tuple("a=2", 1, 3));
    // The shake tag is never closed, so its range runs to the end: four letters and the seven of
    // "<other>" make 11.
    EXPECT_EQ(std::tie(text.ranges[1].name, text.ranges[1].first, text.ranges[1].end), std::tuple("shake", 2, 11));
}

TEST(Utf8, KeepsGoodCharactersAndReplacesBadBytes) {
    EXPECT_EQ(Utf8::Decode("añ寿🍣"), U"añ寿🍣");
    EXPECT_EQ(Utf8::Encode(U"añ寿🍣"), "añ寿🍣");
    // Too long a form, a surrogate, and a character cut short.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF-\xED\xA0\x80-\xE5\xAF"), U"\uFFFD\uFFFD-\uFFFD\uFFFD\uFFFD-\uFFFD\uFFFD");
}

} // namespace
} // namespace Engine
