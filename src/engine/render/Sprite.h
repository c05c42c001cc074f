#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SvgDocument.h"

#include <memory>

namespace Engine {

class RasterSet;
struct ContentFile;
struct Raster;

/// A piece of art: an SVG file, one named group in it, or pixels made at run time. Its measures are known from the
/// moment it is loaded; it is turned into pixels only if something draws.
class Sprite final : public Asset {
public:
    /// The asset format of ".svg" files.
    static std::unique_ptr<Asset> Read(const ContentFile& file, std::string_view group);
    /// One pixel to a design pixel, the pivot in the middle. It lasts until the run ends. Throws for no pixels.
    static Ref<Sprite> FromBitmap(Bitmap bitmap);

    Sprite(const std::shared_ptr<const SvgDocument>& document, const SvgPart& part);
    explicit Sprite(Bitmap bitmap);
    ~Sprite() override;

    /// In design pixels.
    Vec2 Size() const { return bounds.Size(); }
    /// Its box in design pixels, y up, with the pivot at the origin.
    const Rect& Bounds() const { return bounds; }
    /// As fractions of the size, from the bottom left.
    Vec2 Pivot() const { return -bounds.min / Size(); }
    /// Its box stretched to this size, the pivot at the origin.
    Rect BoundsOfSize(Vec2 size) const { return {-Pivot() * size, (1.0F - Pivot()) * size}; }
    const Borders& Slices() const { return slices; }
    bool IsSliced() const { return slices != Borders{}; }

    /// Has it painted in the background at the screen's density, even when it is as large as a backdrop, which is
    /// otherwise painted only once it is shown, and then put on the card: for art that is sure to be shown soon. Not in
    /// a run that paints on demand.
    void PaintAhead() const;
    /// Has it painted now, before what is painted ahead for some time, however large it is: for art that the first
    /// frame of the launch shows, which would otherwise begin to be painted only once that frame asks for it.
    void PaintFirst() const;
    /// For the painter: its pixels at about `density` to a design pixel, or none while they are being made.
    const Raster* RasterAt(float density) const;

private:
    Rect bounds;
    Borders slices;
    /// It has the one or the other.
    std::unique_ptr<RasterSet> vectorArt;
    std::unique_ptr<Raster> pixels;
};

} // namespace Engine
