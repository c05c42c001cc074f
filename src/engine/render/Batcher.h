#pragma once

#include "engine/render/Atlas.h"

#include <span>
#include <vector>

namespace Engine {

/// Collects a frame's triangles and joins neighbours that share a texture and a clip into one draw call.
class Batcher {
public:
    struct Corner {
        /// In screen points.
        Vec2 position;
        /// The point of the picture, in fractions of its size from the bottom left.
        Vec2 source;
        Color color;
    };

    explicit Batcher(Atlas& atlas) : atlas(atlas) {}

    void Begin(Pixels frameSize);
    /// Covers all that was added so far with one colour.
    void Cover(Color color);
    void Add(const Picture& picture, std::span<const Corner> corners, std::span<const int> triangles, const Rect& clip);
    /// Holds until the next `Begin`.
    FrameData Finish();

    /// What plain colour is drawn with.
    const Picture& White() const { return white; }

private:
    struct Batch {
        const AtlasPage* page;
        Rect clip;
        bool opaque;
        std::size_t firstVertex;
        std::size_t firstIndex;
    };

    PixelArea ToDevice(const Rect& clip) const;
    void Append(const Atlas::Place& place, std::span<const Corner> corners, std::span<const int> triangles,
                const Rect& clip);
    /// A large picture's triangles cut to what the frame shows of them, so that only that part need be on the card.
    void AddLarge(const Picture& picture, std::span<const Corner> corners, std::span<const int> triangles,
                  const Rect& clip);

    Atlas& atlas;
    Picture white{Bitmap({1, 1}, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX})};
    Pixels size;
    Pixel background;
    /// Their texture coordinates are in pixels of the page until `Finish`, since a page may grow while the frame is
    /// collected.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<DrawCall> calls;
    /// The cut triangles of a large picture, kept between calls for their memory.
    std::vector<Corner> cutCorners;
    std::vector<int> cutTriangles;
};

} // namespace Engine
