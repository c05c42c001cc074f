/*
 * Takes the screen position back into an object's coordinates; without an inverse it stays
 * unchanged.
 */
#include "engine/input/PointerEvent.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Vec2 PointerEvent::PointIn(const Object& object) const {
    return (Canvas::SpaceToScreen(object) * object.ToWorld()).Inverse().value_or(Affine{}) * position;
}

} // namespace Engine
