/*
 * Checks how an SVG text is split into groups with a box, a pivot and slices, how a mistake is
 * reported with its line, and which parts of the text are kept for one group. The texts are
 * written inline. Where the whole text is expected back, the tests compare addresses and not
 * contents, so an equal copy would fail.
 */
#include "engine/render/SvgDocument.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(SvgDocument, GroupsTakeTheirMeasuresFromThemselvesOrTheRoot) {
    const SvgDocument document("bear", R"(<svg viewBox="0 0 200 100" data-pivot="100 95">
        <g id="body"><g id="nested"/></g>
        <g id="head" data-pivot="100,40"/>
        <g id="hat" data-box="10 20 40 30" data-slice="1 2 3 4"/>
    </svg>)");

    // Without measures of its own, body takes the root's viewBox here and the root's pivot below.
    EXPECT_EQ(document.Find("body")->box, (Rect{{0, 0}, {200, 100}}));
    EXPECT_EQ(document.Find("body")->pivot, Vec2(100, 95));
    // A comma separates the numbers as well as a blank does.
    EXPECT_EQ(document.Find("head")->pivot, Vec2(100, 40));
    // The attribute gives x, y, width and height, while Rect holds two corners: 10 + 40 = 50 and
    // 20 + 30 = 50.
    EXPECT_EQ(document.Find("hat")->box, (Rect{{10, 20}, {50, 50}}));
    // A group with its own box but no pivot gets the middle of that box, (10 + 50) / 2 = 30 and
    // (20 + 50) / 2 = 35, not the root's pivot.
    EXPECT_EQ(document.Find("hat")->pivot, Vec2(30, 35));
    EXPECT_EQ(document.Find("hat")->slices, (Borders{1, 2, 3, 4}));
    // A group inside another group is not found by its id.
    EXPECT_EQ(document.Find("nested"), nullptr);
}

TEST(SvgDocument, MistakesAreReportedWithTheirLine) {
    struct Case {
        std::string text;
        int line;
        const char* message;
    };
    const auto inSvg = [](const std::string& body) { return "<svg width='20' height='20'>\n" + body + "</svg>"; };
    for (const Case& each : {
             // Sizes must be above 0, so a height of 0 is refused, and nan does not count as a
             // number. The slices 10 and 10 on opposite sides use up all 20 of the width and leave
             // no middle.
             Case{"", 1, "broken SVG"},
             Case{"<html/>", 1, "<svg>"},
             Case{"<svg/>", 1, "viewBox"},
             Case{"<svg width='100%' height='100%'/>", 1, "width needs 1 number"},
             Case{inSvg("<g id='a'>"), 2, "broken SVG"},
             Case{inSvg("<g id='a' data-box='0 0 5'/>"), 2, "data-box needs 4 numbers"},
             Case{inSvg("<g id='a' data-box='0 0 5 0'/>"), 2, "above 0"},
             Case{inSvg("<g id='a' data-pivot='1 nan'/>"), 2, "data-pivot needs 2 numbers"},
             Case{inSvg("<g id='a' data-slice='10 2 10 2'/>"), 2, "leave a middle"},
             Case{inSvg("<g id='a'/>\n<g id='a'/>"), 3, "two groups"},
         }) {
        SCOPED_TRACE(each.text);
        try {
            const SvgDocument document("bad", each.text);
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const SvgError& error) {
            EXPECT_EQ(error.line, each.line);
            EXPECT_THAT(error.what(), testing::HasSubstr(each.message));
        }
    }
}

TEST(SvgDocument, AGroupKeepsOnlyWhatItRefersTo) {
    // The raw string needs its own delimiter, because url(#shine) followed by a quote would end a
    // plain one. The group in the comment and the tag in the CDATA are there to be ignored by the
    // parser.
    const SvgDocument document("sheet", R"svg(<?xml version="1.0"?>
<!-- <g id="commented"/> -->
<svg viewBox="0 0 30 10">
  <defs><linearGradient id="shine"/></defs>
  <g id="a"><path fill="url(#shine)"/><![CDATA[ <g> ]]></g>
  <g id="b" data-box="10 0 10 10"><clipPath id="edge"/><use href="#a"/></g>
  <g id="c" data-box="20 0 10 10"><path clip-path="url( '#edge' )"/></g>
  <g id="d" data-box="20 0 10 10"/>
  <rect id="e" width="1" height="1"/>
</svg>)svg");
    // Lists the ids found in the text kept for a group, in the fixed order of the names below and
    // not in the order of the text. It also expects the XML declaration and the closing root tag
    // to survive.
    const auto kept = [&](std::string_view id) {
        const std::string& text = document.TextOf(*document.Find(id));
        EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\"?>")) << text;
        EXPECT_TRUE(text.ends_with("</svg>")) << text;
        std::string names;
        for (const std::string_view name : {"shine", "a", "b", "c", "d", "e"}) {
            if (text.find(fmt::format("id=\"{}\"", name)) != std::string::npos) {
                names += name;
            }
        }
        return names;
    };
    EXPECT_EQ(kept("a"), "shinea");
    // References are followed in turn: b uses a, and a is filled with shine.
    EXPECT_EQ(kept("b"), "shineab");
    // The clip path edge lies inside b, so c brings in all of b, and through it a and shine. The
    // rectangle e, which nothing refers to, stays out.
    EXPECT_EQ(kept("c"), "shineabc");
    EXPECT_EQ(kept("d"), "d");
    EXPECT_EQ(&document.TextOf(document.Whole()), &document.Text());
}

TEST(SvgDocument, AStyleSheetARootReferenceOrATwiceUsedNameKeepsTheWholeText) {
    // In the first text, g + g matches a group by its neighbour, so dropping one group could
    // change the look of another. In the second the root itself refers to b. In the third the id x
    // stands twice, so the reference does not settle on one element.
    for (const std::string text : {
             "<svg width='9' height='9'><style>g + g {fill: red}</style><g id='a'/><g id='b'/></svg>",
             "<svg width='9' height='9' fill='url(#b)'><g id='a'/><g id='b'/></svg>",
             "<svg width='9' height='9'><g id='a'><use href='#x'/></g><g id='b'><path id='x'/></g><path id='x'/></svg>",
         }) {
        const SvgDocument document("sheet", text);
        EXPECT_EQ(&document.TextOf(*document.Find("a")), &document.Text()) << text;
    }
}

} // namespace
} // namespace Engine
