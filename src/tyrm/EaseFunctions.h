#pragma once

/// The curves behind `Easings` and `EasingCurves`: each maps the progress of a movement, 0 at its start and 1 at its
/// end, to how far it has got. Only the linear curve and the spring clamp their input.
namespace Tyrm_Framework::EaseFunctions {

using EaseFunction = float (*)(float);

float ComputeLinear(float t);
/// Up to 1 halfway, and back to 0.
float ComputeQuadratic(float t);
float ComputeClerp(float t);
float ComputeSpring(float t);
/// A swing around 0 that dies away.
float ComputePunch(float amplitude, float value);

float ComputeEaseInQuad(float t);
float ComputeEaseOutQuad(float t);
float ComputeEaseInOutQuad(float t);
float ComputeEaseInCubic(float t);
float ComputeEaseOutCubic(float t);
float ComputeEaseInOutCubic(float t);
float ComputeEaseInQuart(float t);
float ComputeEaseOutQuart(float t);
float ComputeEaseInOutQuart(float t);
float ComputeEaseInQuint(float t);
float ComputeEaseOutQuint(float t);
float ComputeEaseInOutQuint(float t);
float ComputeEaseInSine(float t);
float ComputeEaseOutSine(float t);
float ComputeEaseInOutSine(float t);
float ComputeEaseInExpo(float t);
float ComputeEaseOutExpo(float t);
float ComputeEaseInOutExpo(float t);
float ComputeEaseInCirc(float t);
float ComputeEaseOutCirc(float t);
float ComputeEaseInOutCirc(float t);
float ComputeEaseInBounce(float t);
float ComputeEaseOutBounce(float t);
float ComputeEaseInOutBounce(float t);
float ComputeEaseInBack(float t);
float ComputeEaseOutBack(float t);
float ComputeEaseInOutBack(float t);
float ComputeEaseInElastic(float t);
float ComputeEaseOutElastic(float t);
float ComputeEaseInOutElastic(float t);

} // namespace Tyrm_Framework::EaseFunctions
