#pragma once

#include "engine/core/Callback.h"

/// The wipe behind which the stage changes. Where the game has none, the change is simply seen.
namespace Kestrune::NarrativeEngine::SceneFade {

/// A later wipe replaces this one, and `covered` is then never called.
void Cover(float seconds, Engine::Callback<> covered);
void Uncover();

} // namespace Kestrune::NarrativeEngine::SceneFade
