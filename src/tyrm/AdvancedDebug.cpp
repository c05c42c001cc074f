/*
 * Supplies the pen behind both shape classes: it flattens each line to two dimensions and queues
 * it in `DebugLines` for the seconds captured when the shape object was made.
 */
#include "tyrm/AdvancedDebug.h"

#include "engine/render/DebugLines.h"

namespace Tyrm_Framework {
namespace {

WireShapes::Pen DebugPen(float seconds) {
    return [seconds](Engine::Vec3 from, Engine::Vec3 to, Engine::Color color) {
        Engine::DebugLines::Add(Engine::Vec2(from), Engine::Vec2(to), color, seconds);
    };
}

} // namespace

AdvancedDebug::AdvancedDebug(float duration)
    : WireShapes(DebugPen(duration), {.arrowHead = 0.25F, .whitensMarkers = true}) {}

AdvancedGizmos::AdvancedGizmos() : WireShapes(DebugPen(0), {.arrowHead = 0.333F, .defaultsCircleAxis = true}) {}

} // namespace Tyrm_Framework
