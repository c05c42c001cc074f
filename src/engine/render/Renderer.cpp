/*
 * Leaves the default visibility test to the camera, given the owning object.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

namespace Engine {

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.Sees(Owner());
}

} // namespace Engine
