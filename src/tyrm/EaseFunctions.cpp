/*
 * Computes the ease curves as pure functions of progress. Each in, out and in-out family is
 * written out in one direction only: `Reversed` derives the opposite direction, and `InThenOut`
 * joins the two at half size. Bounce and elastic are written as ease-out, the other families as
 * ease-in.
 */
#include "tyrm/EaseFunctions.h"

#include "engine/core/Math.h"

#include <cmath>
#include <numbers>

namespace Tyrm_Framework::EaseFunctions {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
/// How often the exponential curves halve over a whole movement.
constexpr float decay = 10;
// One full swing takes 0.3 of the movement, so a little over three fit into it.
constexpr float swingPeriod = 0.3F;
/// Goes a tenth too far.
constexpr float overshoot = 1.70158F;
// `InThenOut` halves the curve's height, so the dip must be about 0.2 here to come out as a tenth
// again.
constexpr float twoWayOvershoot = overshoot * 1.525F;

/// The same curve, run from its end to its start.
float Reversed(EaseFunction curve, float t) {
    return 1 - curve(1 - t);
}

// For the square curve, 0.25 gives 0.5² / 2 = 0.125, and 0.75 gives (1 + 0.75) / 2 = 0.875. Both
// halves meet at 0.5.
float InThenOut(EaseFunction easeIn, float t) {
    return t < 0.5F ? easeIn(2 * t) / 2 : (1 + Reversed(easeIn, 2 * t - 1)) / 2;
}

// Stays below 0 until t reaches amount / (amount + 1), about 0.63 for `overshoot`, and arrives at
// 1 whatever the amount.
float BackIn(float t, float amount) {
    return t * t * ((amount + 1) * t - amount);
}

// The swing loses half its height with each tenth of the movement, and crosses 0 where t equals
// `delay`.
float DyingSwing(float t, float delay) {
    return std::exp2(-decay * t) * std::sin((t - delay) * 2 * pi / swingPeriod);
}

} // namespace

float ComputeLinear(float t) {
    return Engine::Clamp01(t);
}

float ComputeQuadratic(float t) {
    return 4 * t * (1 - t);
}

float ComputeClerp(float t) {
    return t;
}

// The wobble quickens as `done` grows while the power of `left` shrinks it. At the end `left` is
// 0, which removes both the wobble and the extra factor, so the result is exactly 1.
float ComputeSpring(float t) {
    const float done = Engine::Clamp01(t);
    const float left = 1 - done;
    const float wobble = std::sin(done * pi * (0.2F + 2.5F * done * done * done)) * std::pow(left, 2.2F);
    return (wobble + done) * (1 + 1.2F * left);
}

// At 1 the swing would still be nearly a thousandth of the amplitude, so the end is pinned to 0.
float ComputePunch(float amplitude, float value) {
    return value == 0 || value == 1 ? 0 : amplitude * DyingSwing(value, 0);
}

float ComputeEaseInQuad(float t) {
    return t * t;
}

float ComputeEaseOutQuad(float t) {
    return Reversed(ComputeEaseInQuad, t);
}

float ComputeEaseInOutQuad(float t) {
    return InThenOut(ComputeEaseInQuad, t);
}

float ComputeEaseInCubic(float t) {
    return t * t * t;
}

float ComputeEaseOutCubic(float t) {
    return Reversed(ComputeEaseInCubic, t);
}

float ComputeEaseInOutCubic(float t) {
    return InThenOut(ComputeEaseInCubic, t);
}

float ComputeEaseInQuart(float t) {
    return t * t * t * t;
}

float ComputeEaseOutQuart(float t) {
    return Reversed(ComputeEaseInQuart, t);
}

float ComputeEaseInOutQuart(float t) {
    return InThenOut(ComputeEaseInQuart, t);
}

float ComputeEaseInQuint(float t) {
    return t * t * t * t * t;
}

float ComputeEaseOutQuint(float t) {
    return Reversed(ComputeEaseInQuint, t);
}

float ComputeEaseInOutQuint(float t) {
    return InThenOut(ComputeEaseInQuint, t);
}

float ComputeEaseInSine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float ComputeEaseOutSine(float t) {
    return Reversed(ComputeEaseInSine, t);
}

float ComputeEaseInOutSine(float t) {
    return InThenOut(ComputeEaseInSine, t);
}

// Begins at 2^-10, about 0.001, rather than at 0, and the reversed curve likewise ends at about
// 0.999.
float ComputeEaseInExpo(float t) {
    return std::exp2(decay * (t - 1));
}

float ComputeEaseOutExpo(float t) {
    return Reversed(ComputeEaseInExpo, t);
}

float ComputeEaseInOutExpo(float t) {
    return InThenOut(ComputeEaseInExpo, t);
}

// A quarter circle, which needs t between -1 and 1: beyond that the root is of a negative number
// and the result is NaN.
float ComputeEaseInCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float ComputeEaseOutCirc(float t) {
    return Reversed(ComputeEaseInCirc, t);
}

float ComputeEaseInOutCirc(float t) {
    return InThenOut(ComputeEaseInCirc, t);
}

float ComputeEaseInBounce(float t) {
    return Reversed(ComputeEaseOutBounce, t);
}

float ComputeEaseOutBounce(float t) {
    // A fall and three ever smaller hops, all arcs of one parabola.
    constexpr float span = 2.75F;
    // Times are in units of 1 / `span`, which makes neighbouring arcs meet at 1: where the second
    // begins, it is half a unit from its apex, and 0.5² + 0.75 = 1.
    const auto arc = [t](float apexTime, float apex) {
        const float fromApex = t - apexTime / span;
        return span * span * fromApex * fromApex + apex;
    };
    if (t < 1 / span) {
        return arc(0, 0);
    }
    if (t < 2 / span) {
        return arc(1.5F, 0.75F);
    }
    return t < 2.5F / span ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

float ComputeEaseInOutBounce(float t) {
    return InThenOut(ComputeEaseInBounce, t);
}

float ComputeEaseInBack(float t) {
    return BackIn(t, overshoot);
}

float ComputeEaseOutBack(float t) {
    return Reversed(ComputeEaseInBack, t);
}

float ComputeEaseInOutBack(float t) {
    return InThenOut([](float half) { return BackIn(half, twoWayOvershoot); }, t);
}

float ComputeEaseInElastic(float t) {
    return Reversed(ComputeEaseOutElastic, t);
}

// The delay of a quarter swing puts the sine at -1 when t is 0, so the curve starts from 0. The
// ends are returned as they are, because at 1 the swing has not quite died out.
float ComputeEaseOutElastic(float t) {
    return t == 0 || t == 1 ? t : 1 + DyingSwing(t, swingPeriod / 4);
}

float ComputeEaseInOutElastic(float t) {
    return InThenOut(ComputeEaseInElastic, t);
}

} // namespace Tyrm_Framework::EaseFunctions
