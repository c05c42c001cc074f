#pragma once

#include "framework/OrvikToolManager.h"

namespace Zandoro {

/// Plays all of the game's music and sound effects.
class ToolAudioManager : public OrvikToolManager {};

} // namespace Zandoro
