/*
 * Gathers a frame's triangles in the order they are added and splits them into runs that share an
 * atlas page, a clip and an opacity, one run to a draw call. A frame goes `Begin`, then `Add` and
 * `Cover` as often as needed, then `Finish`. `Add` asks the atlas where the picture lies, after
 * cutting a large picture's triangles to the visible part, and `Append` stores the result.
 * `Finish` turns the stored texture coordinates into fractions in place, so it may run only once
 * per frame, and what it returns points into the batcher's own vectors.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

constexpr Color emptyScreen{0, 0, 0, 1};

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lrint(share * UINT8_MAX));
}

// Clamping before multiplying keeps red, green and blue from exceeding alpha: {1, 0.5, 0, 0.5}
// becomes {128, 64, 0, 128}.
Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
            ToByte(alpha)};
}

// Position, source and colour move by the same share, so a new corner on a cut edge shows the same
// point of the picture as before the cut.
Batcher::Corner Between(const Batcher::Corner& from, const Batcher::Corner& to, float share) {
    return {glm::mix(from.position, to.position, share),
            glm::mix(from.source, to.source, share),
            {std::lerp(from.color.r, to.color.r, share), std::lerp(from.color.g, to.color.g, share),
             std::lerp(from.color.b, to.color.b, share), std::lerp(from.color.a, to.color.a, share)}};
}

/// Keeps of the polygon what lies on the inner side of one edge of `area`: below `max` on an axis, or above `min`.
void CutAlong(std::vector<Batcher::Corner>& polygon, std::vector<Batcher::Corner>& scratch, const Rect& area, int axis,
              bool keepAbove) {
    const float line = keepAbove ? area.min[axis] : area.max[axis];
    const auto inside = [&](const Batcher::Corner& corner) {
        return keepAbove ? corner.position[axis] >= line : corner.position[axis] <= line;
    };
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Batcher::Corner& from = polygon[i];
        const Batcher::Corner& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) {
            scratch.push_back(from);
        }
        // An edge that crosses the line gets a new corner there: from -10 to 30 with the line at
        // 0, the share is 10 / 40 = 0.25. The divisor cannot be zero, since the two ends lie on
        // different sides.
        if (inside(from) != inside(to)) {
            scratch.push_back(
                Between(from, to, (line - from.position[axis]) / (to.position[axis] - from.position[axis])));
        }
    }
    std::swap(polygon, scratch);
}

} // namespace

void Batcher::Begin(Pixels frameSize) {
    size = frameSize;
    Cover(emptyScreen);
}

void Batcher::Cover(Color color) {
    // An opaque cover hides whatever came before it, so the colour becomes the background and the
    // collected triangles are dropped instead of drawn.
    background = Premultiplied(color.WithAlpha(1));
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Batcher::Add(const Picture& picture, std::span<const Corner> corners, std::span<const int> triangles,
                  const Rect& clip) {
    // The atlas must not be asked for an empty picture.
    if (picture.IsEmpty() || triangles.empty()) {
        return;
    }
    if (Atlas::IsLarge(picture.Size())) {
        AddLarge(picture, corners, triangles, clip);
        return;
    }
    Append(atlas.Find(picture), corners, triangles, clip);
}

void Batcher::AddLarge(const Picture& picture, std::span<const Corner> corners, std::span<const int> triangles,
                       const Rect& clip) {
    const Rect shown = clip.Intersection({{0, 0}, Vec2(size)});
    if (shown.IsEmpty()) {
        return;
    }
    cutCorners.clear();
    cutTriangles.clear();
    std::vector<Corner> polygon;
    std::vector<Corner> scratch;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        polygon.assign({corners[triangles[first]], corners[triangles[first + 1]], corners[triangles[first + 2]]});
        for (int axis = 0; axis < 2 && !polygon.empty(); ++axis) {
            CutAlong(polygon, scratch, shown, axis, true);
            CutAlong(polygon, scratch, shown, axis, false);
        }
        // Fewer than three corners are left when the triangle lies outside the visible area.
        if (polygon.size() < 3) {
            continue;
        }
        const auto base = static_cast<int>(cutCorners.size());
        // The cut polygon is convex, so a fan from its first corner fills it: four corners with a
        // base of 4 give (4, 5, 6) and (4, 6, 7).
        for (int corner = 2; corner < std::ssize(polygon); ++corner) {
            cutTriangles.insert(cutTriangles.end(), {base, base + corner - 1, base + corner});
        }
        cutCorners.insert(cutCorners.end(), polygon.begin(), polygon.end());
    }
    if (cutTriangles.empty()) {
        return;
    }
    // Starting from a real corner keeps the box to points of the picture that the frame uses.
    Rect sources{cutCorners.front().source, cutCorners.front().source};
    for (const Corner& corner : cutCorners) {
        sources = sources.Union({corner.source, corner.source});
    }
    Append(atlas.Find(picture, sources), cutCorners, cutTriangles, clip);
}

void Batcher::Append(const Atlas::Place& place, std::span<const Corner> corners, std::span<const int> triangles,
                     const Rect& clip) {
    const auto [page, area] = place;
    // A single corner with an alpha below 1 is enough to need blending, even on an opaque page.
    const bool opaque = page->opaque && std::ranges::all_of(corners, [](const Corner& c) { return c.color.a >= 1; });
    // Only the last batch can be joined. Adding to an earlier one would draw these triangles
    // beneath what came between.
    if (batches.empty() || batches.back().page != page || batches.back().clip != clip ||
        batches.back().opaque != opaque) {
        batches.push_back({page, clip, opaque, vertices.size(), indices.size()});
    }
    // Indices count from the batch's own first vertex, because each draw call gets its own stretch
    // of vertices. With a batch from vertex 100 and 104 vertices so far, the base is 4.
    const auto base = static_cast<int>(vertices.size() - batches.back().firstVertex);
    for (const int index : triangles) {
        indices.push_back(base + index);
    }
    for (const Corner& corner : corners) {
        // Screen points count from the bottom and the device from the top: at a height of 1080, a
        // y of 100 becomes 980.
        const Vec2 fromTop{corner.position.x, static_cast<float>(size.y) - corner.position.y};
        vertices.push_back({fromTop, Premultiplied(corner.color), area.At(corner.source)});
    }
}

FrameData Batcher::Finish() {
    calls.resize(batches.size());
    std::span<const Vertex> verticesLeft = vertices;
    std::span<const int> indicesLeft = indices;
    // Batches store only where they start. Going backwards, each takes what is left from its start
    // on, then leaves the rest to the one before: with starts 0 and 8 of 12 vertices, the last
    // takes 4 and the first 8.
    for (std::size_t i = batches.size(); i-- > 0;) {
        const Batch& batch = batches[i];
        // Only now is each page's size final for the frame.
        const Vec2 pageSize(batch.page->size);
        for (Vertex& vertex : std::span(vertices).subspan(batch.firstVertex, verticesLeft.size() - batch.firstVertex)) {
            vertex.uv /= pageSize;
        }
        calls[i] = {batch.page->texture.get(), ToDevice(batch.clip), batch.opaque,
                    verticesLeft.subspan(batch.firstVertex), indicesLeft.subspan(batch.firstIndex)};
        verticesLeft = verticesLeft.first(batch.firstVertex);
        indicesLeft = indicesLeft.first(batch.firstIndex);
    }
    return {size, background, calls};
}

PixelArea Batcher::ToDevice(const Rect& clip) const {
    // Rounding the corners rather than the size lets clips that share an edge meet on the same
    // pixel.
    const Pixels low(glm::round(clip.min));
    const Pixels high(glm::round(clip.max));
    return {{low.x, size.y - high.y}, high - low};
}

} // namespace Engine
