#pragma once

namespace Engine {

/// Lets content name canvases, graphics, controls, layouts and colliders.
void RegisterInterfaceTypes();

} // namespace Engine
