/*
 * Works out how the camera moves to an activity: the timing comes from the camera's settings or
 * from its own fields, and the offset and rotation are cut down to the selected axes. Read these
 * values through the methods, because the public fields may hold ones that a flag or an axis mask
 * switches off. The `Timed` factories make settings that do not depend on the camera's timing.
 */
#include "narrative/data/FocusSettings.h"

#include "engine/core/Type.h"
#include "framework/Orvik.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

// Gives 1 for a selected axis and 0 for the others, so that multiplying by it keeps or clears each
// component.
Vec3 Mask(FocusAxis axes) {
    return {HasFlags(axes, FocusAxis::X), HasFlags(axes, FocusAxis::Y), HasFlags(axes, FocusAxis::Z)};
}

} // namespace

void FocusSettings::Describe(Type<FocusSettings>& type) {
    type.Field("useTimeFromCameraData", &FocusSettings::useTimeFromCameraData)
        .Field("time", &FocusSettings::time)
        .Field("useTimeCurveModifierFromCameraData", &FocusSettings::useTimeCurveModifierFromCameraData)
        .Field("timeModifierType", &FocusSettings::timeModifierType)
        .Field("timeCurveModifier", &FocusSettings::timeCurveModifier)
        .Field("timeEaseModifier", &FocusSettings::timeEaseModifier)
        .Field("fov", &FocusSettings::fov)
        .Field("positionAxis", &FocusSettings::positionAxis)
        .Field("positionOffset", &FocusSettings::positionOffset)
        .Field("positionResetAxis", &FocusSettings::positionResetAxis)
        .Field("rotationAxis", &FocusSettings::rotationAxis)
        .Field("rotation", &FocusSettings::rotation);
}

FocusSettings FocusSettings::Timed(float time, Ease ease, float fov, FocusAxis positionAxis) {
    // The curve has to be emptied here: by default it holds a two-point line, and with points left
    // `TimeCurveModifier` would return a curve instead of leaving the move to the easing.
    return {.useTimeFromCameraData = false,
            .time = time,
            .useTimeCurveModifierFromCameraData = false,
            .timeCurveModifier = {},
            .timeEaseModifier = ease,
            .fov = fov,
            .positionAxis = positionAxis};
}

FocusSettings FocusSettings::Timed(float time, List<Vec2> curve, float fov, FocusAxis positionAxis) {
    // `Linear` only fills the parameter; the curve set next is what shapes the move.
    FocusSettings settings = Timed(time, Ease::Linear, fov, positionAxis);
    settings.timeCurveModifier = std::move(curve);
    return settings;
}

float FocusSettings::Time() const {
    return useTimeFromCameraData ? Zandoro::Orvik::CameraDrag()->Settings().focusTime : time;
}

FocusSettings::Ease FocusSettings::TimeEaseModifier() const {
    return useTimeCurveModifierFromCameraData ? Zandoro::Orvik::CameraDrag()->Settings().focusTimeEaseModifier
                                              : timeEaseModifier;
}

std::optional<Curve> FocusSettings::TimeCurveModifier() const {
    Curve curve;
    for (const Vec2& point : timeCurveModifier) {
        curve.keys.push_back({point.x, point.y, Easing::Linear});
    }
    return curve.keys.empty() ? std::nullopt : std::optional(curve);
}

Vec2 FocusSettings::PositionOffset() const {
    // The conversion to `Vec2` drops the Z flag. An offset of (2, 3) with only X selected gives
    // (2, 0).
    return positionOffset * Vec2(Mask(positionAxis));
}

Vec3 FocusSettings::Rotation() const {
    // No axis is selected by default, so a stored rotation has no effect until `rotationAxis` is
    // set.
    return rotation * Mask(rotationAxis);
}

} // namespace Kestrune::NarrativeEngine
