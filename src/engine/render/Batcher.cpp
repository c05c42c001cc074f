#include "engine/render/Batcher.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr Color emptyScreen{0, 0, 0, 1};

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lrint(share * UINT8_MAX));
}

Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
            ToByte(alpha)};
}

} // namespace

void Batcher::Begin(Pixels frameSize) {
    size = frameSize;
    Cover(emptyScreen);
}

void Batcher::Cover(Color color) {
    background = Premultiplied(color.WithAlpha(1));
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Batcher::Add(const Picture& picture, std::span<const Corner> corners, std::span<const int> triangles,
                  const Rect& clip) {
    if (picture.IsEmpty() || triangles.empty()) {
        return;
    }
    const auto [page, area] = atlas.Find(picture);
    const bool opaque = page->opaque && std::ranges::all_of(corners, [](const Corner& c) { return c.color.a >= 1; });
    if (batches.empty() || batches.back().page != page || batches.back().clip != clip ||
        batches.back().opaque != opaque) {
        batches.push_back({page, clip, opaque, vertices.size(), indices.size()});
    }
    const auto base = static_cast<int>(vertices.size() - batches.back().firstVertex);
    for (const int index : triangles) {
        indices.push_back(base + index);
    }
    for (const Corner& corner : corners) {
        const Vec2 fromTop{corner.position.x, static_cast<float>(size.y) - corner.position.y};
        vertices.push_back({fromTop, Premultiplied(corner.color), area.At(corner.source)});
    }
}

FrameData Batcher::Finish() {
    calls.resize(batches.size());
    std::span<const Vertex> verticesLeft = vertices;
    std::span<const int> indicesLeft = indices;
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
    const Pixels low(glm::round(clip.min));
    const Pixels high(glm::round(clip.max));
    return {{low.x, size.y - high.y}, high - low};
}

} // namespace Engine
