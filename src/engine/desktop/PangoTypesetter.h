#pragma once

#include "engine/text/Typesetter.h"

#include <memory>

namespace Engine {

/// Shapes with Pango and draws glyphs with cairo, from the game's own fonts and none of the player's, so that text
/// looks the same on every machine. The fonts load on a thread of their own; the first text waits for them.
std::unique_ptr<Typesetter> MakePangoTypesetter();

} // namespace Engine
