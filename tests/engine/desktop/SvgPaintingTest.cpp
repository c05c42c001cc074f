/*
 * Paints each group of a sheet twice, from the sheet as it is and from one that forces the whole
 * text to be used, and expects identical pixels.
 */
#include "engine/desktop/SvgPainting.h"

#include "engine/render/SvgDocument.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

TEST(SvgPainting, AGroupLooksAsItDoesInTheWholeSheet) {
    // The groups lean on things outside themselves: disc and ring on the shared gradient, cut on
    // disc through a use element. Painting one alone has to bring these along.
    const std::string body = R"svg(
  <defs><linearGradient id="shine"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient></defs>
  <g id="disc" data-box="0 0 20 20"><circle cx="10" cy="10" r="9" fill="url(#shine)"/></g>
  <g id="cut" data-box="20 0 20 20"><clipPath id="half"><rect x="20" width="10" height="20"/></clipPath>
    <g clip-path="url(#half)"><use xlink:href="#disc" x="20"/></g></g>
  <g id="ring" data-box="40 0 20 20" fill="none" stroke-width="3">
    <circle cx="50" cy="10" r="6" stroke="url(#shine)"/></g>)svg";
    const std::string head =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 60 20">)";
    const auto sheet = std::make_shared<const SvgDocument>("sheet", head + body + "</svg>");
    // A style sheet, even an empty one, has every group painted from the whole text.
    const auto whole = std::make_shared<const SvgDocument>("whole", head + body + "<style/></svg>");
    for (const SvgPart& part : sheet->Parts()) {
        SCOPED_TRACE(part.id);
        // Compares addresses: the styled document has to hand back its whole text, or the two
        // paintings might not differ in their source.
        ASSERT_EQ(&whole->TextOf(part), &whole->Text());
        Bitmap alone({40, 40});
        Bitmap within({40, 40});
        PaintSvg(sheet, part, alone);
        PaintSvg(whole, part, within);
        EXPECT_TRUE(std::ranges::equal(alone.Data(), within.Data()));
        // Two blank canvases would also be equal, so something must have been painted.
        EXPECT_FALSE(alone.PaintedArea().size.x == 0);
    }
}

} // namespace
} // namespace Engine
