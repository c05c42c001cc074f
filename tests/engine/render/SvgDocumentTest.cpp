#include "engine/render/SvgDocument.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(SvgDocument, GroupsTakeTheirMeasuresFromThemselvesOrTheRoot) {
    const SvgDocument document("bear", R"(<svg viewBox="0 0 200 100" data-pivot="100 95">
        <g id="body"><g id="nested"/></g>
        <g id="head" data-pivot="100,40"/>
        <g id="hat" data-box="10 20 40 30" data-slice="1 2 3 4"/>
    </svg>)");

    EXPECT_EQ(document.Find("body")->box, (Rect{{0, 0}, {200, 100}}));
    EXPECT_EQ(document.Find("body")->pivot, Vec2(100, 95));
    EXPECT_EQ(document.Find("head")->pivot, Vec2(100, 40));
    EXPECT_EQ(document.Find("hat")->box, (Rect{{10, 20}, {50, 50}}));
    EXPECT_EQ(document.Find("hat")->pivot, Vec2(30, 35));
    EXPECT_EQ(document.Find("hat")->slices, (Borders{1, 2, 3, 4}));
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
            ADD_FAILURE() << "accepted";
        } catch (const SvgError& error) {
            EXPECT_EQ(error.line, each.line);
            EXPECT_THAT(error.what(), testing::HasSubstr(each.message));
        }
    }
}

} // namespace
} // namespace Engine
