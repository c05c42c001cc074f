#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The wipe that covers the screen while the scene changes.
class TransitionController : public Engine::Component {};

} // namespace Zandoro
