#pragma once

#include "engine/scene/Routine.h"

#include <functional>

namespace Zandoro {

/// Runs a number on screen from one value to another. A gain of more than one first waits for its flying particles.
Engine::Routine CountUp(int before, int after, std::function<void(int)> show);

} // namespace Zandoro
