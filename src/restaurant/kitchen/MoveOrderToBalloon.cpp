/*
 * Moves a dish to its target in fixed steps, as a routine that marks the dish as flying meanwhile
 * and reports the arrival through a callback.
 */
#include "restaurant/kitchen/MoveOrderToBalloon.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "restaurant/customers/BasicSplineMovement.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float longestFlight = 3;
constexpr float widestSwing = 2;

} // namespace

void MoveOrderToBalloon::Describe(Type<MoveOrderToBalloon>& type) {
    type.Field("speed", &MoveOrderToBalloon::speed).State("isFlying", &MoveOrderToBalloon::isFlying);
}

Routine MoveOrderToBalloon::MoveToTargetPos(Vec2 start, Vec2 target, Callback<> onArrival) {
    isFlying = true;
    Owner().Get<Animator>()->SetTrigger("Fly");
    const double forcedEnd = Time::Now() + longestFlight;
    const Vec2 swing = start - Vec2(Random::Range(-widestSwing, widestSwing), 0);
    // With a speed of 0.065 the dish is placed 16 times, the last time at 0.975 of the way. The
    // clock ends the flight after three seconds if the speed is too small.
    for (float progress = 0; progress <= 1 && Time::Now() <= forcedEnd;) {
        Owner().SetPosition(BasicSplineMovement::QuadraticLerp(start, swing, target, progress));
        progress += speed;
        co_await FixedStep();
    }
    // Cleared first, so the callback already finds the dish landed.
    isFlying = false;
    onArrival();
}

} // namespace Zandoro
