#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Sends the game's analytics events, once the player has agreed.
class AnalyticsServiceManager : public Engine::Component {};

} // namespace Zandoro
