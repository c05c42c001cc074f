/*
 * Finds a curve by using its number in `List` as the index into an array of function pointers.
 * `GetEaseValue` relies on the bounds check in `GetEaseFunc`, so a bad number is caught in one
 * place.
 */
#include "tyrm/EasingCurves.h"

#include <array>
#include <cstddef>

namespace Tyrm_Framework::EasingCurves {
namespace {

/// In the order of `List`.
constexpr std::array curves = {
    ComputeLinear,         ComputeQuadratic,     ComputeClerp,           ComputeSpring,           ComputeEaseInQuad,
    ComputeEaseOutQuad,    ComputeEaseInOutQuad, ComputeEaseInCubic,     ComputeEaseOutCubic,     ComputeEaseInOutCubic,
    ComputeEaseInQuart,    ComputeEaseOutQuart,  ComputeEaseInOutQuart,  ComputeEaseInQuint,      ComputeEaseOutQuint,
    ComputeEaseInOutQuint, ComputeEaseInSine,    ComputeEaseOutSine,     ComputeEaseInOutSine,    ComputeEaseInExpo,
    ComputeEaseOutExpo,    ComputeEaseInOutExpo, ComputeEaseInCirc,      ComputeEaseOutCirc,      ComputeEaseInOutCirc,
    ComputeEaseInBounce,   ComputeEaseOutBounce, ComputeEaseInOutBounce, ComputeEaseInBack,       ComputeEaseOutBack,
    ComputeEaseInOutBack,  ComputeEaseInElastic, ComputeEaseOutElastic,  ComputeEaseInOutElastic,
};
// Compares lengths only, and only while `EaseInOutElastic` stays last in the list. Two swapped
// entries would still compile and give the wrong curve, so a new one must take the same place in
// both.
static_assert(curves.size() == static_cast<size_t>(List::EaseInOutElastic) + 1);

} // namespace

EaseFunction GetEaseFunc(List ease) {
    // A negative number turns into a huge unsigned one, so the single comparison below rejects it
    // too.
    const auto index = static_cast<size_t>(ease);
    return index < curves.size() ? curves[index] : nullptr;
}

float GetEaseValue(List ease, float value) {
    const EaseFunction curve = GetEaseFunc(ease);
    return curve != nullptr ? curve(value) : 0;
}

} // namespace Tyrm_Framework::EasingCurves
