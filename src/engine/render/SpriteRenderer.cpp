/*
 * Places a sprite by its object's transform and draws it plain, tiled or sliced, with one matrix
 * and one area serving both the drawing and the bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size)
        .Field("tiled", &SpriteRenderer::tiled);
}

Rect SpriteRenderer::WorldBounds() const {
    // Area reads through the sprite, so without one an empty rectangle stands in, which lands on
    // the object's origin.
    return ArtToWorld().Bounds(sprite ? Area() : Rect{});
}

void SpriteRenderer::Draw(const Painter& painter) {
    DrawSprite(painter.At(ArtToWorld()).Tinted(color), Area());
}

void SpriteRenderer::DrawSprite(const Painter& painter, const Rect& area) const {
    if (!size) {
        painter.DrawSprite(*sprite, area);
    } else if (tiled) {
        painter.DrawTiled(*sprite, area, sprite->Size());
    } else {
        painter.DrawSliced(*sprite, area);
    }
}

Affine SpriteRenderer::ArtToWorld() const {
    const Affine& toWorld = Owner().ToWorld();
    // A flip mirrors about the pivot, because only the axes change sign and the origin stays.
    const Vec2 scale = Vec2(flipX ? -1 : 1, flipY ? -1 : 1) / pixelsPerUnit;
    return {toWorld.xAxis * scale.x, toWorld.yAxis * scale.y, toWorld.origin};
}

Rect SpriteRenderer::Area() const {
    // This cancels the division in ArtToWorld, so a size of 2 covers 2 world units before the
    // object's own scale.
    return size ? sprite->BoundsOfSize(*size * pixelsPerUnit) : sprite->Bounds();
}

} // namespace Engine
