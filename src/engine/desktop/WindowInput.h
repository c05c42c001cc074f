#pragma once

union SDL_Event;

namespace Engine {

class SdlWindow;

/// Hands a mouse or keyboard event to the engine's input; any other event is passed over.
void ForwardInput(const SDL_Event& event, const SdlWindow& window);

} // namespace Engine
