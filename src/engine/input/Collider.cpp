/*
 * Lists the active tap shapes in one roster and names their fields for the type descriptions.
 */
#include "engine/input/Collider.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("offset", &Collider::offset);
}

Roster<Collider>& Collider::All() {
    static RunLocal<Roster<Collider>> colliders;
    return *colliders;
}

// These bounds can be larger than the shape, so a hit inside them still has to pass Covers.
Rect Collider::WorldBounds() const {
    return Owner().ToWorld().Bounds(LocalBounds());
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Field("radius", &CircleCollider::radius);
}

} // namespace Engine
