/*
 * Builds the identity of a curve from two independent halves. A mode takes one low bit and a type
 * one bit from 10 upwards, so joining them with `|` loses nothing and each pair has a number of
 * its own. `All` names the pairs that have a curve, and the functions below turn such a number, or
 * its two halves, into a value.
 */
#pragma once

#include "tyrm/EaseFunctions.h"

#include <map>

/// The ease curves by mode and type, which is how tweens name theirs.
namespace Tyrm_Framework::Easings {

using namespace EaseFunctions;

// `Everything` is the mask of all four modes, 30, and `Nothing` has no bit set; neither forms a
// curve with a type.
enum class Mode { Nothing = 0, Basic = 2, In = 4, Out = 8, InOut = 16, Everything = Basic | In | Out | InOut };

// Each type needs a bit of its own, clear of the mode bits; bit 12 belongs to none.
enum class Type {
    Nothing = 0,
    Linear = 1 << 10,
    Quadratic = 1 << 11,
    Spring = 1 << 13,
    Quad = 1 << 14,
    Cubic = 1 << 15,
    Quart = 1 << 16,
    Quint = 1 << 17,
    Sine = 1 << 18,
    Expo = 1 << 19,
    Circ = 1 << 20,
    Bounce = 1 << 21,
    Back = 1 << 22,
    Elastic = 1 << 23,
    Everything =
        Linear | Quadratic | Spring | Quad | Cubic | Quart | Quint | Sine | Expo | Circ | Bounce | Back | Elastic,
};

// Gives a plain `int`, since the result is neither a mode nor a type. It must stay `constexpr`,
// because the values of `All` are computed with it.
constexpr int operator|(Mode mode, Type type) {
    return static_cast<int>(mode) | static_cast<int>(type);
}

// `Linear`, for example, is 2 | 1024 = 1026. The three curves without a direction go with `Basic`,
// and the others come as in, out and in-out.
enum class All {
    Linear = Mode::Basic | Type::Linear,
    Quadratic = Mode::Basic | Type::Quadratic,
    Spring = Mode::Basic | Type::Spring,
    EaseInQuad = Mode::In | Type::Quad,
    EaseOutQuad = Mode::Out | Type::Quad,
    EaseInOutQuad = Mode::InOut | Type::Quad,
    EaseInCubic = Mode::In | Type::Cubic,
    EaseOutCubic = Mode::Out | Type::Cubic,
    EaseInOutCubic = Mode::InOut | Type::Cubic,
    EaseInQuart = Mode::In | Type::Quart,
    EaseOutQuart = Mode::Out | Type::Quart,
    EaseInOutQuart = Mode::InOut | Type::Quart,
    EaseInQuint = Mode::In | Type::Quint,
    EaseOutQuint = Mode::Out | Type::Quint,
    EaseInOutQuint = Mode::InOut | Type::Quint,
    EaseInSine = Mode::In | Type::Sine,
    EaseOutSine = Mode::Out | Type::Sine,
    EaseInOutSine = Mode::InOut | Type::Sine,
    EaseInExpo = Mode::In | Type::Expo,
    EaseOutExpo = Mode::Out | Type::Expo,
    EaseInOutExpo = Mode::InOut | Type::Expo,
    EaseInCirc = Mode::In | Type::Circ,
    EaseOutCirc = Mode::Out | Type::Circ,
    EaseInOutCirc = Mode::InOut | Type::Circ,
    EaseInBounce = Mode::In | Type::Bounce,
    EaseOutBounce = Mode::Out | Type::Bounce,
    EaseInOutBounce = Mode::InOut | Type::Bounce,
    EaseInBack = Mode::In | Type::Back,
    EaseOutBack = Mode::Out | Type::Back,
    EaseInOutBack = Mode::InOut | Type::Back,
    EaseInElastic = Mode::In | Type::Elastic,
    EaseOutElastic = Mode::Out | Type::Elastic,
    EaseInOutElastic = Mode::InOut | Type::Elastic,
};

const std::map<All, EaseFunction>& Functions();
// Throws `std::out_of_range` when the value has no curve, unlike the form that takes a mode and a
// type.
float GetValue(All ease, float time);
/// -1 when the two do not make a curve.
float GetValue(Mode mode, Type type, float time);

} // namespace Tyrm_Framework::Easings
