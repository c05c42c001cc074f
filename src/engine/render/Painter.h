#pragma once

#include "engine/core/Math.h"

#include <span>

namespace Engine {

class Batcher;
class Picture;
class Sprite;
struct Raster;

/// A corner of a plain-coloured triangle.
struct MeshPoint {
    Vec2 position;
    Color color;
};

/// The part of a disc that a radial fill shows.
struct Sweep {
    /// Where it starts, anticlockwise from the right: 90 is the top.
    float startDegrees = 90;
    /// The share of a full turn, from 0 to 1.
    float amount = 1;
    bool clockwise = true;
};

/// What everything visible draws with. It is a small value that holds a transform, a tint and a clip: to change these
/// for a part of the drawing, draw that part with a changed copy. Coordinates are local to the transform, y up.
class Painter {
public:
    /// `view` leads from the space drawn in (the world for a camera, the screen for an overlay) to pixels.
    Painter(Batcher& batcher, const Affine& view, const Rect& clip);

    /// With local coordinates that `localToSpace` places in the space drawn in, whatever the transform was before.
    [[nodiscard]] Painter At(const Affine& localToSpace) const;
    /// With `inner` applied before the present transform.
    [[nodiscard]] Painter Transformed(const Affine& inner) const;
    /// With every colour multiplied by this one.
    [[nodiscard]] Painter Tinted(Color color) const;
    [[nodiscard]] Painter Faded(float alpha) const { return Tinted(Color{}.WithAlpha(alpha)); }
    /// Drawing nothing outside the upright bounds of `area`, nor outside the present clip.
    [[nodiscard]] Painter Clipped(const Rect& area) const;

    /// Pixels to a local unit, along the axis that is stretched most.
    float Density() const;
    /// False if `area` is wholly clipped away or the tint is transparent.
    bool Shows(const Rect& area) const;

    void FillRect(const Rect& area, Color color) const;
    /// Three indices to a triangle.
    void FillMesh(std::span<const MeshPoint> points, std::span<const int> indices) const;
    void DrawLine(Vec2 from, Vec2 to, float width, Color color) const;
    /// Stretches the picture over `area`.
    void DrawPicture(const Picture& picture, const Rect& area, Color color = {}) const;

    /// Stretches the sprite's box over `area`. For its own size and pivot, in design pixels, pass its `Bounds()`.
    void DrawSprite(const Sprite& sprite, const Rect& area) const;
    /// Keeps the sprite's borders, at `borderScale` local units to a design pixel, and stretches what lies between.
    /// Borders too wide for `area` shrink. A sprite without borders is simply stretched.
    void DrawSliced(const Sprite& sprite, const Rect& area, float borderScale = 1) const;
    /// Repeats the sprite from the bottom left corner of `area`, each tile `tileSize` large.
    void DrawTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize) const;
    /// A linear fill: of the sprite stretched over `area`, only the part between these fractions of its size.
    void DrawPart(const Sprite& sprite, const Rect& area, const Rect& fractions) const;
    /// A radial fill: of the sprite stretched over `area`, only a sector around its centre.
    void DrawRadial(const Sprite& sprite, const Rect& area, Sweep sweep) const;

private:
    /// The sprite's pixels for showing all of it `drawnSize` large; none if `area` cannot be seen.
    const Raster* RasterFor(const Sprite& sprite, const Rect& area, Vec2 drawnSize) const;
    /// Stretches the fractions `source` of a sprite's box over `area`.
    void DrawCell(const Raster& raster, const Rect& area, const Rect& source) const;
    void DrawSector(const Raster& raster, const Rect& area, float fromRadians, float toRadians) const;
    void DrawQuad(const Picture& picture, const Rect& area, const Rect& source, Color color) const;

    Batcher* batcher;
    Affine view;
    Affine toPixels;
    Color tint;
    Rect clip;
};

} // namespace Engine
