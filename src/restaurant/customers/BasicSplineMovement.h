#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The base of the curves that characters walk along: their points, and how far along the walker is.
class BasicSplineMovement : public Engine::Component {
public:
    static void Describe(Engine::Type<BasicSplineMovement>& type);

    // Points of Bézier curves; `t` is clamped to between 0 and 1.
    static Engine::Vec2 QuadraticLerp(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, float t);
    static Engine::Vec2 CubicLerp(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Vec2 d, float t);

    /// Whole curves a second.
    float MoveSpeed() const { return moveSpeed; }
    const Engine::Ref<Engine::Object>& HandleA() const { return handleA; }
    const Engine::Ref<Engine::Object>& HandleB() const { return handleB; }
    const Engine::Ref<Engine::Object>& PointB() const { return pointB; }

protected:
    /// Moves `tAmount` on by this frame's share.
    void Advance();

    float moveSpeed = 0;
    float tAmount = 0;
    Engine::Ref<Engine::Object> pointA;
    Engine::Ref<Engine::Object> handleA;
    Engine::Ref<Engine::Object> handleB;
    Engine::Ref<Engine::Object> pointB;
    Engine::Ref<Engine::Object> objectToMove;
};

} // namespace Zandoro
