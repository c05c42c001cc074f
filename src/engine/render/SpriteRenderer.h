#pragma once

#include "engine/animation/Animatable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace Engine {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer, public Animatable {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Ref<Engine::Sprite>& Sprite() const { return sprite; }
    void SetSprite(Ref<Engine::Sprite> value) { sprite = std::move(value); }
    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetFlipX(bool value) { flipX = value; }
    /// In world units. The sprite is sliced or tiled to fill it; with none it keeps its own size.
    void SetSize(std::optional<Vec2> value) { size = value; }

    /// The upright rectangle that it covers; a point without a sprite.
    Rect WorldBounds() const;

    Fields AnimatedFields() override { return {.color = &color, .sprite = &sprite}; }
    bool IsDrawn() const override { return sprite && color.a > 0; }
    void Draw(const Painter& painter) final;

protected:
    /// The painter is placed and tinted, and counts in design pixels.
    virtual void DrawSprite(const Painter& painter, const Rect& area) const;

private:
    Affine ArtToWorld() const;
    Rect Area() const;

    Ref<Engine::Sprite> sprite;
    Engine::Color color;
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;
    bool tiled = false;
};

} // namespace Engine
