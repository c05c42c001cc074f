/*
 * Supplies the curve arithmetic and the progress value tAmount, which derived movements reset,
 * advance and feed into the curves.
 */
#include "restaurant/customers/BasicSplineMovement.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void BasicSplineMovement::Describe(Type<BasicSplineMovement>& type) {
    type.Field("moveSpeed", &BasicSplineMovement::moveSpeed)
        .Field("pointA", &BasicSplineMovement::pointA)
        .Field("handleA", &BasicSplineMovement::handleA)
        .Field("handleB", &BasicSplineMovement::handleB)
        .Field("pointB", &BasicSplineMovement::pointB)
        .Field("objectToMove", &BasicSplineMovement::objectToMove)
        .State("tAmount", &BasicSplineMovement::tAmount);
}

// Blends a to b and b to c, then blends the two results, so the curve leaves a towards b and ends
// on c. Along one axis, 0, 4, 4 at t 0.5 give 2 and 4, then 3.
Vec2 BasicSplineMovement::QuadraticLerp(Vec2 a, Vec2 b, Vec2 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec2 BasicSplineMovement::CubicLerp(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return Lerp(QuadraticLerp(a, b, c, t), QuadraticLerp(b, c, d, t), t);
}

// Nothing caps tAmount here; past 1 the clamped curves simply stay on their end point.
void BasicSplineMovement::Advance() {
    tAmount += Time::Delta() * moveSpeed;
}

} // namespace Zandoro
