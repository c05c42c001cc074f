#pragma once

#include "engine/render/Rasterizer.h"

#include <memory>
#include <vector>

namespace Engine {

/// The pixels of one vector sprite, at each of the few densities that it has been shown at. Densities come in steps
/// from the screen's own, so that a growing popup is not painted anew on every frame.
class RasterSet {
public:
    RasterSet(std::shared_ptr<const SvgDocument> document, SvgPart part);

    /// Has the sprite painted at the screen's density when there is time, unless it is huge and not `evenIfHuge`.
    /// Gives the job, or none.
    std::shared_ptr<RasterJob> Prepare(Rasterizer& rasterizer, bool evenIfHuge);
    /// As large as a backdrop.
    bool IsHuge() const;
    /// The pixels for `density` pixels to a design pixel. While those are being painted, another density stands in,
    /// unless `exact`. With nothing to give it returns none, and has required the job of the rasteriser.
    const Raster* At(float density, Rasterizer& rasterizer, bool exact);

private:
    struct Entry {
        float screenDensity;
        std::shared_ptr<RasterJob> job;
    };

    /// The job at that density; a new one if its pixels were lost.
    const std::shared_ptr<RasterJob>& JobFor(float step);
    std::shared_ptr<RasterJob> NewJob(float density) const;
    const Raster* Makeshift() const;

    std::shared_ptr<const SvgDocument> document;
    SvgPart part;
    std::vector<Entry> entries;
};

} // namespace Engine
