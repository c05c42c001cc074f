#include "engine/render/RasterSet.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr std::array steps{0.125F, 0.25F, 0.5F, 0.7F, 1.0F, 1.5F, 2.0F, 3.0F, 4.0F, 6.0F};
/// How far pixels may be enlarged before the next step is used; a button's or a popup's overshoot stays within it.
constexpr float mostEnlargement = 1.15F;
/// In design pixels. Most backdrops are looks that the player has not chosen, and each takes a lot of memory.
constexpr float largestPreparedArea = designWidth * designHeight;

float StepFor(float scale) {
    const auto* step = std::ranges::find_if(steps, [&](float each) { return scale <= each * mostEnlargement; });
    return step == steps.end() ? steps.back() : *step;
}

} // namespace

RasterSet::RasterSet(std::shared_ptr<const SvgDocument> document, SvgPart part)
    : document(std::move(document)), part(std::move(part)) {}

bool RasterSet::IsHuge() const {
    return part.box.Size().x * part.box.Size().y > largestPreparedArea;
}

std::shared_ptr<RasterJob> RasterSet::Prepare(Rasterizer& rasterizer, bool evenIfHuge) {
    if (!evenIfHuge && IsHuge()) {
        return nullptr;
    }
    const std::shared_ptr<RasterJob>& job = JobFor(1);
    rasterizer.Prepare(job);
    return job;
}

const Raster* RasterSet::At(float density, Rasterizer& rasterizer, bool exact) {
    const float screenDensity = Screen::Density();
    const std::shared_ptr<RasterJob>& job = JobFor(StepFor(density / screenDensity));
    if (job->done) {
        const Raster* raster = &job->raster;
        std::erase_if(entries, [&](const Entry& entry) { return entry.screenDensity != screenDensity; });
        return raster;
    }
    const Raster* makeshift = exact ? nullptr : Makeshift();
    if (makeshift != nullptr) {
        rasterizer.Hurry(job);
    } else {
        rasterizer.Require(job);
    }
    return makeshift;
}

const std::shared_ptr<RasterJob>& RasterSet::JobFor(float step) {
    const float screenDensity = Screen::Density();
    const float density = screenDensity * step;
    for (Entry& entry : entries) {
        if (entry.screenDensity == screenDensity && entry.job->density == density) {
            if (entry.job->done && entry.job->raster.picture.IsLost()) {
                entry.job = NewJob(density);
            }
            return entry.job;
        }
    }
    // While the window is being resized, of all the sizes that it passed one is enough to stand in.
    const Raster* kept = Makeshift();
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.screenDensity != screenDensity && &entry.job->raster != kept;
    });
    return entries.emplace_back(Entry{screenDensity, NewJob(density)}).job;
}

std::shared_ptr<RasterJob> RasterSet::NewJob(float density) const {
    auto job = std::make_shared<RasterJob>();
    job->document = document;
    job->part = part;
    job->density = density;
    return job;
}

const Raster* RasterSet::Makeshift() const {
    const RasterJob* sharpest = nullptr;
    for (const Entry& entry : entries) {
        const bool usable = entry.job->done && !entry.job->raster.picture.IsLost();
        if (usable && (sharpest == nullptr || entry.job->density > sharpest->density)) {
            sharpest = entry.job.get();
        }
    }
    return sharpest == nullptr ? nullptr : &sharpest->raster;
}

} // namespace Engine
