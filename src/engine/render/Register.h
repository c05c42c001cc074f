#pragma once

namespace Engine {

/// Lets content name cameras, renderers and SVG sprites.
void RegisterRenderTypes();

} // namespace Engine
