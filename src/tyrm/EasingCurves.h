#pragma once

#include "tyrm/EaseFunctions.h"

/// The ease curves as a plain list, which is how content names the curve of a camera move.
namespace Tyrm_Framework::EasingCurves {

using namespace EaseFunctions;

enum class List {
    Linear,
    Quadratic,
    Clerp,
    Spring,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

/// None for a number outside the list.
EaseFunction GetEaseFunc(List ease);
/// 0 for a number outside the list.
float GetEaseValue(List ease, float value);

} // namespace Tyrm_Framework::EasingCurves
