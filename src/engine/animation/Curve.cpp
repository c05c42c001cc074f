/*
 * Turns a time into a number by blending between neighbouring keys. Curve::At finds the two keys
 * around the time and hands Ease the fraction of the way; Ease shapes it by the easing of the key
 * being approached.
 */
#include "engine/animation/Curve.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Dips to about -0.1 near t = 0.42 before rising to 1; Easing::Back is this played backwards, so
// it overshoots 1 instead.
float Windup(float t) {
    constexpr float tenPercentBack = 1.70158F;
    return t * t * ((tenPercentBack + 1) * t - tenPercentBack);
}

/// Swings about 0 so many half turns, dying down from 1.
float Ringing(float t, float halfTurns) {
    return (1 - t) * (1 - t) * std::cos(t * halfTurns * pi);
}

} // namespace

float Ease(Easing easing, float t) {
    constexpr float bounceHalfTurns = 3.5F;
    constexpr float elasticHalfTurns = 5.5F;
    switch (easing) {
    case Easing::Smooth:
        return t * t * (3 - 2 * t);
    case Easing::Linear:
        return t;
    case Easing::In:
        return t * t;
    case Easing::Out:
        return t * (2 - t);
    case Easing::Back:
        return 1 - Windup(1 - t);
    case Easing::Windup:
        return Windup(t);
    case Easing::Bounce:
        return 1 - std::abs(Ringing(t * t, bounceHalfTurns));
    case Easing::Elastic:
        return 1 - (1 - t) * Ringing(t, elasticHalfTurns);
    case Easing::Step:
        break;
    }
    return t < 1 ? 0 : 1;
}

float Curve::At(float time) const {
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    if (time < keys.front().time) {
        return keys.front().value;
    }
    const Key* to = &keys[1];
    // Ends before the last key because of the first check above. Skipping equal times keeps the
    // divisor below above 0.
    while (to->time <= time) {
        ++to;
    }
    const Key& from = *(to - 1);
    return from.value + (to->value - from.value) * Ease(to->easing, (time - from.time) / (to->time - from.time));
}

} // namespace Engine
