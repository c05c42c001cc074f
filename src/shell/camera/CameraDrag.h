#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The camera that the player drags along the restaurant.
class CameraDrag : public Engine::Component {};

} // namespace Zandoro
