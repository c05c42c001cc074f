#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/List.h"
#include "shell/camera/CameraDrag.h"
#include "tyrm/EasingCurves.h"

namespace Kestrune::NarrativeEngine {

using FocusAxis = Cameras::Drag::CameraDrag::FocusAxis;

/// How the camera frames an activity. As it starts, it slides sideways at the camera's own pace.
struct FocusSettings {
    enum class TimeModifierType { Curve, Ease };
    using Ease = Tyrm_Framework::EasingCurves::List;

    static void Describe(Engine::Type<FocusSettings>& type);

    /// A move of its own length, shaped by an easing; the other fields can be set afterwards.
    static FocusSettings Timed(float time, Ease ease, float fov, FocusAxis positionAxis);
    /// The same, shaped by a curve.
    static FocusSettings Timed(float time, Engine::List<Engine::Vec2> curve, float fov, FocusAxis positionAxis);

    /// Each is the camera's or its own, as the flags say.
    float Time() const;
    Ease TimeEaseModifier() const;
    /// None when it has no points; the easing then shapes the move.
    std::optional<Engine::Curve> TimeCurveModifier() const;
    /// Each is zero on the axes that are not selected.
    Engine::Vec2 PositionOffset() const;
    Engine::Vec3 Rotation() const;

    bool useTimeFromCameraData = true;
    float time = 0;
    bool useTimeCurveModifierFromCameraData = true;
    TimeModifierType timeModifierType = TimeModifierType::Curve;
    /// The points of a line, such as `[[0, 0], [0.3, 0.8], [1, 1]]`.
    Engine::List<Engine::Vec2> timeCurveModifier{{0, 0}, {1, 1}};
    Ease timeEaseModifier = Ease::Linear;
    /// Next to zero keeps the camera's.
    float fov = 0;
    FocusAxis positionAxis = FocusAxis::X;
    Engine::Vec2 positionOffset;
    FocusAxis positionResetAxis = FocusAxis::Everything;
    FocusAxis rotationAxis{};
    Engine::Vec3 rotation;
};

} // namespace Kestrune::NarrativeEngine
