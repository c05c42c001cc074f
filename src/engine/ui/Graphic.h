#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// Anything that a canvas draws in its object's rectangle: parents first, then children in their order.
class Graphic : public Component, public Animatable {
public:
    static void Describe(Type<Graphic>& type);

    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether a tap stops here, even while it is transparent, instead of going on to what lies behind.
    bool TakesTaps() const { return takesTaps; }
    void SetTakesTaps(bool value) { takesTaps = value; }
    /// How far it reaches, and whether a point is on it, in its object's coordinates; by default, the rectangle.
    virtual Rect Extent() const;
    virtual bool Covers(Vec2 point) const { return Extent().Contains(point); }

    /// The painter comes in the object's coordinates, clipped and faded by its groups, but not tinted with `Color()`.
    virtual void Draw(const Painter& painter) = 0;

    /// The size that a FitContent gives it; by default, the size that it has.
    virtual float PreferredWidth() const;
    virtual float PreferredHeight(float width) const;

    Fields AnimatedFields() override { return {.color = &color}; }

protected:
    explicit Graphic(bool takesTaps = true) : takesTaps(takesTaps) {}

    /// Has its FitContent ask again.
    void PreferredSizeChanged() const;

private:
    Engine::Color color;
    bool takesTaps;
};

} // namespace Engine
