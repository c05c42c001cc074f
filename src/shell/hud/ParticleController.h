#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Flies rewards to their counters.
class ParticleController : public Engine::Component {};

} // namespace Zandoro
