#pragma once

#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The shape by which something in the world takes taps, in its object's units. Of two that overlap, the one whose
/// sprite is drawn in front gets the tap.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    /// Those that are active and enabled.
    static Roster<Collider>& All();

    /// From the object to the middle of the shape.
    Vec2 Offset() const { return offset; }

    /// Both in the object's coordinates.
    virtual Rect LocalBounds() const = 0;
    virtual bool Covers(Vec2 point) const = 0;

    Rect WorldBounds() const;

private:
    void OnActivated() override { All().Add(*this); }
    void OnDeactivated() override { All().Remove(*this); }

    Vec2 offset;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }

    Rect LocalBounds() const override { return Rect::Around(Offset(), size); }
    bool Covers(Vec2 point) const override { return LocalBounds().Contains(point); }

private:
    Vec2 size{1, 1};
};

class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    Rect LocalBounds() const override { return Rect::Around(Offset(), Vec2(2 * radius)); }
    bool Covers(Vec2 point) const override { return glm::distance(point, Offset()) <= radius; }

private:
    float radius = 0.5F;
};

} // namespace Engine
