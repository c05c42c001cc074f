/*
 * Answers where, at what angle and at what scale an actor stands on the stage. The queries look up
 * their point through Point, which falls back to the stage's own object, so they need no null
 * check.
 */
#include "narrative/NStageController.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "shell/components/SetXPositionAspectRatioDependant.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NStageController::Describe(Type<NStageController>& type) {
    type.Field("positions", &NStageController::positions);
}

const Object& NStageController::Point(ScreenAlign align) const {
    const auto found = positions.find(align);
    if (found == positions.end() || !found->second) {
        Log::Error("The stage has no point {}.", EnumName(align));
        return Owner();
    }
    return *found->second;
}

Vec2 NStageController::GetStagePosition(ScreenAlign align) const {
    return Point(align).Position();
}

// Taken from the direction of the point's x axis in the world: an axis of (0, 1) gives 90 degrees.
// The result lies between -180 and 180.
float NStageController::GetStagePositionRotation(ScreenAlign align) const {
    const Vec2 axis = Point(align).ToWorld().xAxis;
    return glm::degrees(std::atan2(axis.y, axis.x));
}

Vec2 NStageController::GetStagePositionScale(ScreenAlign align) const {
    // None stands for no point, so it leaves the scale at 1 and skips the lookup, which would log
    // an error.
    return align == ScreenAlign::None ? Vec2(1) : Point(align).LocalScale();
}

bool NStageController::IsPointUsingAbsoluteScale(ScreenAlign align) const {
    if (align == ScreenAlign::None) {
        return false;
    }
    // A point without this component counts as not absolute.
    const auto placement = Point(align).Get<Zandoro::SetXPositionAspectRatioDependant>();
    return placement && placement->UseAbsoluteScale();
}

} // namespace Kestrune::NarrativeEngine
