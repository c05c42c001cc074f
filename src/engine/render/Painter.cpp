/*
 * Turns rectangles, meshes and sprites into corners in pixels and adds them to the batcher along
 * with the clip. Nothing here changes a painter in place: each changed copy carries its own
 * transform, tint and clip, so nested drawing has nothing to restore. Sprite drawing asks
 * `RasterFor` for pixels of a fitting resolution, stops if it gets null, and describes the wanted
 * piece in fractions of the sprite's box. `DrawCell` trims that piece to what the raster covers,
 * and `DrawQuad` applies transform and tint; sectors and meshes build their own corners.
 */
#include "engine/render/Painter.h"

#include "engine/render/Batcher.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Sprite.h"

#include <array>
#include <numbers>
#include <vector>

namespace Engine {
namespace {

constexpr Rect whole{{0, 0}, {1, 1}};
constexpr std::array quadTriangles{0, 1, 2, 0, 2, 3};
constexpr float halfTurn = std::numbers::pi_v<float>;
// A limit for each axis. Tiny tiles over a large area could otherwise give a count that does not
// fit an int; tiles beyond the limit are not drawn.
constexpr float mostTiles = 4096;

// Anticlockwise from `min`, with y up. `quadTriangles` relies on this order, and `CutAlong` on
// neighbours in the list sharing an edge.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// The inverse of `Rect::At`.
Vec2 FractionsOf(const Rect& rect, Vec2 point) {
    // `rect` needs a width and a height, since both are divided by.
    return (point - rect.min) / rect.Size();
}

Rect FractionsOf(const Rect& rect, const Rect& part) {
    return {FractionsOf(rect, part.min), FractionsOf(rect, part.max)};
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {rect.At(fractions.min), rect.At(fractions.max)};
}

/// What is left of a convex polygon on the anticlockwise side of the line through `point` at the angle `radians`.
std::vector<Vec2> CutAlong(std::span<const Vec2> polygon, Vec2 point, float radians) {
    // The line's direction turned a quarter anticlockwise, so a positive dot product means the
    // side to keep. At 0 radians it is (0, 1), which keeps what lies above `point`.
    const Vec2 normal{-std::sin(radians), std::cos(radians)};
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& from = polygon[i];
        const Vec2& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from - point, normal);
        const float toSide = glm::dot(to - point, normal);
        if (fromSide >= 0) {
            kept.push_back(from);
        }
        // The edge crosses the line, so the crossing becomes a corner. Distances of 3 and -1 put
        // it 3 / (3 + 1), three quarters of the way along. As the signs differ, the divisor cannot
        // be 0.
        if ((fromSide >= 0) != (toSide >= 0)) {
            kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
        }
    }
    return kept;
}

// Every triangle shares corner 0, which covers the polygon only if it is convex. Fewer than three
// corners give no triangles.
std::vector<int> FanTriangles(int corners) {
    std::vector<int> triangles;
    for (int last = 2; last < corners; ++last) {
        triangles.insert(triangles.end(), {0, last - 1, last});
    }
    return triangles;
}

/// The lines that cut a rectangle into nine, given the borders at its bottom left and its top right.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 low, Vec2 high) {
    return {rect.min, rect.min + low, rect.max - high, rect.max};
}

} // namespace

Painter::Painter(Batcher& batcher, const Affine& view, const Rect& clip)
    : batcher(&batcher), view(view), toPixels(view), clip(clip) {}

Painter Painter::At(const Affine& localToSpace) const {
    Painter changed = *this;
    // Starts again from `view`, which is kept apart from `toPixels` for this purpose.
    changed.toPixels = view * localToSpace;
    return changed;
}

Painter Painter::Transformed(const Affine& inner) const {
    Painter changed = *this;
    changed.toPixels = toPixels * inner;
    return changed;
}

Painter Painter::Tinted(Color color) const {
    Painter changed = *this;
    changed.tint = tint * color;
    return changed;
}

Painter Painter::Clipped(const Rect& area) const {
    Painter changed = *this;
    // The clip is in pixels and upright, so a rotated area clips to its bounding box rather than
    // to its own edges.
    changed.clip = clip.Intersection(toPixels.Bounds(area));
    return changed;
}

float Painter::Density() const {
    return std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
}

bool Painter::Shows(const Rect& area) const {
    return tint.a > 0 && !clip.Intersection(toPixels.Bounds(area)).IsEmpty();
}

void Painter::FillRect(const Rect& area, Color color) const {
    DrawPicture(batcher->White(), area, color);
}

void Painter::FillMesh(std::span<const MeshPoint> points, std::span<const int> indices) const {
    // A mesh brings no area to test with `Shows`, so only the tint and the clip can rule it out
    // early.
    if (tint.a <= 0 || clip.IsEmpty()) {
        return;
    }
    std::vector<Batcher::Corner> corners;
    corners.reserve(points.size());
    for (const MeshPoint& point : points) {
        corners.push_back({toPixels * point.position, whole.Center(), point.color * tint});
    }
    batcher->Add(batcher->White(), corners, indices, clip);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) const {
    // A line without length has no direction, and normalizing it would divide by zero.
    if (from == to) {
        return;
    }
    const Vec2 along = glm::normalize(to - from);
    // Maps x from 0 to 1 along the line and y from -1 to 1 across it. From (0, 0) to (10, 0) at
    // width 4, the y axis is (0, 2), so the rectangle reaches 2 to either side.
    const Affine line{to - from, Vec2(-along.y, along.x) * (width / 2), from};
    Transformed(line).FillRect({{0, -1}, {1, 1}}, color);
}

void Painter::DrawPicture(const Picture& picture, const Rect& area, Color color) const {
    if (color.a > 0 && Shows(area)) {
        DrawQuad(picture, area, whole, color);
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area) const {
    DrawPart(sprite, area, whole);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float borderScale) const {
    if (!sprite.IsSliced()) {
        DrawSprite(sprite, area);
        return;
    }
    const Vec2 low{sprite.Slices().left, sprite.Slices().bottom};
    const Vec2 high{sprite.Slices().right, sprite.Slices().top};
    // Both directions shrink alike, so that round corners stay round.
    const Vec2 roomFor = area.Size() / glm::max(low + high, 1.0F);
    // Borders of 20 and 20 in an area 30 wide leave room for 30 / 40 = 0.75, so each shrinks to 15
    // and the middle column has no width.
    const float scale = std::min({borderScale, roomFor.x, roomFor.y});
    // The resolution follows the borders' scale, not how far the middle is stretched.
    const Raster* raster = RasterFor(sprite, area, sprite.Size() * scale);
    if (raster == nullptr || area.IsEmpty()) {
        return;
    }
    const auto lines = SliceLines(area, low * scale, high * scale);
    const auto sources = SliceLines(whole, low / sprite.Size(), high / sprite.Size());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            DrawCell(*raster, cell(lines), cell(sources));
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize) const {
    const Raster* raster = RasterFor(sprite, area, tileSize);
    if (raster == nullptr || tileSize.x <= 0 || tileSize.y <= 0) {
        return;
    }
    // An area 250 wide with tiles of 100 gives 3 columns. The last is cut to 50 and shows the
    // fractions 0 to 0.5 of the sprite, so it is cropped, not squeezed.
    const Pixels tiles(glm::min(glm::ceil(area.Size() / tileSize), mostTiles));
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Vec2 place(column, row);
            const Rect tile{area.min + tileSize * place, area.min + tileSize * (place + 1.0F)};
            const Rect shown = tile.Intersection(area);
            DrawCell(*raster, shown, FractionsOf(tile, shown));
        }
    }
}

void Painter::DrawPart(const Sprite& sprite, const Rect& area, const Rect& fractions) const {
    // The raster is chosen for the whole area, so the resolution does not change as a fill grows.
    if (const Raster* raster = RasterFor(sprite, area, area.Size())) {
        DrawCell(*raster, PartOf(area, fractions), fractions);
    }
}

void Painter::DrawRadial(const Sprite& sprite, const Rect& area, Sweep sweep) const {
    if (sweep.amount >= 1) {
        DrawSprite(sprite, area);
        return;
    }
    const Raster* raster = RasterFor(sprite, area, area.Size());
    if (raster == nullptr || sweep.amount <= 0) {
        return;
    }
    // Only a sector of at most half a turn is convex.
    const float half = sweep.amount * halfTurn;
    // `from` is the clockwise end of the sweep in either direction. A quarter clockwise from 90
    // degrees has a `half` of 45, so it starts at 0 and is drawn as 0 to 45 and 45 to 90.
    const float from = glm::radians(sweep.startDegrees) - (sweep.clockwise ? 2 * half : 0);
    DrawSector(*raster, area, from, from + half);
    DrawSector(*raster, area, from + half, from + (2 * half));
}

const Raster* Painter::RasterFor(const Sprite& sprite, const Rect& area, Vec2 drawnSize) const {
    if (!Shows(area)) {
        return nullptr;
    }
    const Vec2 stretch = glm::abs(drawnSize) / sprite.Size();
    // Gives screen pixels to a design pixel, taking the more demanding axis so that neither lacks
    // detail. A sprite 100 wide drawn 50 wide, at 4 pixels to a unit, asks for 2.
    return sprite.RasterAt(std::max(stretch.x * glm::length(toPixels.xAxis), stretch.y * glm::length(toPixels.yAxis)));
}

void Painter::DrawCell(const Raster& raster, const Rect& area, const Rect& source) const {
    // The raster may cover just part of the box. If `source` spans 0 to 0.5 and the raster 0.25 to
    // 0.75, then 0.25 to 0.5 is painted: it fills the second half of `area` from the first half of
    // the picture.
    const Rect painted = source.Intersection(raster.area);
    if (!painted.IsEmpty()) {
        DrawQuad(raster.picture, PartOf(area, FractionsOf(source, painted)), FractionsOf(raster.area, painted), {});
    }
}

void Painter::DrawSector(const Raster& raster, const Rect& area, float fromRadians, float toRadians) const {
    const auto half = CutAlong(CornersOf(raster.area), whole.Center(), fromRadians);
    std::vector<Batcher::Corner> corners;
    // Adding half a turn reverses the line, so this cut keeps the side clockwise of the sector's
    // end. Angles apply to the unit box, so in an oblong area the sector is stretched with the
    // sprite.
    for (const Vec2& point : CutAlong(half, whole.Center(), toRadians + halfTurn)) {
        corners.push_back({toPixels * area.At(point), FractionsOf(raster.area, point), tint});
    }
    batcher->Add(raster.picture, corners, FanTriangles(static_cast<int>(corners.size())), clip);
}

void Painter::DrawQuad(const Picture& picture, const Rect& area, const Rect& source, Color color) const {
    const auto places = CornersOf(area);
    const auto sources = CornersOf(source);
    std::array<Batcher::Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {toPixels * places[i], sources[i], color * tint};
    }
    batcher->Add(picture, corners, quadTriangles, clip);
}

} // namespace Engine
