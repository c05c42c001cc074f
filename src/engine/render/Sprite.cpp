/*
 * Makes sprites from SVG parts or from bitmaps, and hands the painting of vector art to Rendering.
 * A vector sprite has a raster set and a bitmap sprite has one finished raster, so the painting
 * calls do nothing for the latter.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/render/RasterSet.h"
#include "engine/render/Rendering.h"

#include <map>

namespace Engine {
namespace {

RunLocal<std::map<std::string, std::shared_ptr<const SvgDocument>>> documents;

std::shared_ptr<const SvgDocument> DocumentIn(const ContentFile& file) {
    // Keyed by path, so the groups of one file share a parsed document. If parsing throws, the
    // entry stays null and the next read tries again.
    auto& document = (*documents)[file.path];
    if (!document) {
        try {
            document = std::make_shared<SvgDocument>(file.path, file.Read());
        } catch (const SvgError& error) {
            throw ContentError({file.Start().file, error.line}, error.what());
        }
    }
    return document;
}

} // namespace

std::unique_ptr<Asset> Sprite::Read(const ContentFile& file, std::string_view group) {
    const auto document = DocumentIn(file);
    const SvgPart* part = document->Find(group);
    return part == nullptr ? nullptr : std::make_unique<Sprite>(document, *part);
}

Ref<Sprite> Sprite::FromBitmap(Bitmap bitmap) {
    if (bitmap.IsEmpty()) {
        throw std::invalid_argument("A sprite needs pixels");
    }
    return Assets::Keep(std::make_unique<Sprite>(std::move(bitmap))).As<Sprite>();
}

// Turns the box from y down to y up around the pivot: a box from (0, 0) to (100, 50) with the
// pivot at (50, 50) gives bounds from (-50, 0) to (50, 50).
Sprite::Sprite(const std::shared_ptr<const SvgDocument>& document, const SvgPart& part)
    : bounds{{part.box.min.x - part.pivot.x, part.pivot.y - part.box.max.y},
             {part.box.max.x - part.pivot.x, part.pivot.y - part.box.min.y}},
      slices(part.slices), vectorArt(std::make_unique<RasterSet>(document, part)) {
    Rendering::Prepare(*vectorArt);
}

Sprite::Sprite(Bitmap bitmap)
    : bounds(Rect::Around({0, 0}, bitmap.Size())),
      pixels(std::make_unique<Raster>(Picture(std::move(bitmap)), Rect{{0, 0}, {1, 1}})) {}

Sprite::~Sprite() = default;

void Sprite::PaintAhead() const {
    if (vectorArt) {
        Rendering::Prepare(*vectorArt, true);
    }
}

void Sprite::PaintFirst() const {
    if (vectorArt) {
        Rendering::PrepareFirst(*vectorArt);
    }
}

const Raster* Sprite::RasterAt(float density) const {
    return vectorArt ? Rendering::RasterAt(*vectorArt, density) : pixels.get();
}

} // namespace Engine
