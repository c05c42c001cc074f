/*
 * Ties each named combination of mode and type to its curve through one shared map. A caller can
 * give the combined value directly, or the two halves, which are merged and checked against the
 * map before the first form is called.
 */
#include "tyrm/Easings.h"

namespace Tyrm_Framework::Easings {

// The map is built on the first call and lives until the program ends, so the reference stays
// good. Every member of `All` needs an entry here.
const std::map<All, EaseFunction>& Functions() {
    static const std::map<All, EaseFunction> functions = {
        {All::Linear, ComputeLinear},
        {All::Quadratic, ComputeQuadratic},
        {All::Spring, ComputeSpring},
        {All::EaseInQuad, ComputeEaseInQuad},
        {All::EaseOutQuad, ComputeEaseOutQuad},
        {All::EaseInOutQuad, ComputeEaseInOutQuad},
        {All::EaseInCubic, ComputeEaseInCubic},
        {All::EaseOutCubic, ComputeEaseOutCubic},
        {All::EaseInOutCubic, ComputeEaseInOutCubic},
        {All::EaseInQuart, ComputeEaseInQuart},
        {All::EaseOutQuart, ComputeEaseOutQuart},
        {All::EaseInOutQuart, ComputeEaseInOutQuart},
        {All::EaseInQuint, ComputeEaseInQuint},
        {All::EaseOutQuint, ComputeEaseOutQuint},
        {All::EaseInOutQuint, ComputeEaseInOutQuint},
        {All::EaseInSine, ComputeEaseInSine},
        {All::EaseOutSine, ComputeEaseOutSine},
        {All::EaseInOutSine, ComputeEaseInOutSine},
        {All::EaseInExpo, ComputeEaseInExpo},
        {All::EaseOutExpo, ComputeEaseOutExpo},
        {All::EaseInOutExpo, ComputeEaseInOutExpo},
        {All::EaseInCirc, ComputeEaseInCirc},
        {All::EaseOutCirc, ComputeEaseOutCirc},
        {All::EaseInOutCirc, ComputeEaseInOutCirc},
        {All::EaseInBounce, ComputeEaseInBounce},
        {All::EaseOutBounce, ComputeEaseOutBounce},
        {All::EaseInOutBounce, ComputeEaseInOutBounce},
        {All::EaseInBack, ComputeEaseInBack},
        {All::EaseOutBack, ComputeEaseOutBack},
        {All::EaseInOutBack, ComputeEaseInOutBack},
        {All::EaseInElastic, ComputeEaseInElastic},
        {All::EaseOutElastic, ComputeEaseOutElastic},
        {All::EaseInOutElastic, ComputeEaseInOutElastic},
    };
    return functions;
}

float GetValue(All ease, float time) {
    // `at` throws `std::out_of_range` for a value without an entry, which a number cast to `All`
    // can be.
    return Functions().at(ease)(time);
}

float GetValue(Mode mode, Type type, float time) {
    // `In` with `Quad` is 4 | 16384 = 16388, the value of `EaseInQuad`. `Basic` with `Quad` gives
    // 16386, which has no entry, so the check must come before the lookup that would throw.
    const auto ease = static_cast<All>(mode | type);
    return Functions().contains(ease) ? GetValue(ease, time) : -1;
}

} // namespace Tyrm_Framework::Easings
