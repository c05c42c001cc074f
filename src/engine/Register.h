#pragma once

namespace Engine {

/// Makes the engine's classes, file formats and content rules known. Harmless to repeat.
void RegisterEngineTypes();

} // namespace Engine
