/*
 * Gives the rasterizer painters that throw and checks which failure reaches the thread that shows
 * frames. A missing library must come out of FinishRequired, while a broken picture is only left
 * empty. Jobs come in through Prepare, painted ahead, or Require, needed now.
 */
#include "engine/render/Rasterizer.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr std::string_view sign = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><g id="a"/></svg>)";

void PaintWithoutLibrary(const std::shared_ptr<const SvgDocument>&, const SvgPart&, Bitmap&) {
    throw PainterMissing("Cannot load the SVG library");
}

void PaintNothingOfThat(const std::shared_ptr<const SvgDocument>&, const SvgPart&, Bitmap&) {
    throw std::runtime_error("That picture is broken");
}

void Rest() {}

std::string Version() {
    return "test";
}

std::shared_ptr<RasterJob> Job() {
    auto job = std::make_shared<RasterJob>();
    job->document = std::make_shared<const SvgDocument>("sign.svg", std::string(sign));
    job->part = job->document->Whole();
    return job;
}

TEST(Rasterizer, APainterWithoutItsLibraryEndsTheFramesWhereABrokenPictureIsOnlyLeftOut) {
    struct Case {
        std::string_view what;
        SvgPainter painter;
        bool ends;
    };
    for (const Case& each : {Case{"without its library", {PaintWithoutLibrary, Rest, Version}, true},
                             Case{"a broken picture", {PaintNothingOfThat, Rest, Version}, false}}) {
        SCOPED_TRACE(each.what);
        Rasterizer rasterizer(each.painter);
        // Met on a painting thread, by art painted ahead, it still reaches the thread that shows frames.
        const auto ahead = Job();
        rasterizer.Prepare(ahead);
        // Blocks until the painting thread marks the job done, so its failure has already happened
        // when FinishRequired is called.
        ahead->done.wait(false);
        const auto needed = Job();
        if (each.ends) {
            EXPECT_THROW(rasterizer.FinishRequired(), PainterMissing);
            rasterizer.Require(needed);
            // The failure is kept, not used up by the first throw, so it comes out again.
            EXPECT_THROW(rasterizer.FinishRequired(), PainterMissing);
        } else {
            // The result tells whether required work was finished: false with only the job painted
            // ahead, true after Require.
            EXPECT_FALSE(rasterizer.FinishRequired());
            rasterizer.Require(needed);
            EXPECT_TRUE(rasterizer.FinishRequired());
            EXPECT_TRUE(needed->raster.picture.IsEmpty());
        }
        // A job is marked done even when its painter threw; otherwise a thread waiting on it would
        // never wake.
        EXPECT_TRUE(needed->done);
    }
}

} // namespace
} // namespace Engine
