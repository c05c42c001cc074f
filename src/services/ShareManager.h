#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Shares a picture of the restaurant.
class ShareManager : public Engine::Component {};

} // namespace Zandoro
