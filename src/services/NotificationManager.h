#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Schedules the reminders that call the player back.
class NotificationManager : public Engine::Component {};

} // namespace Zandoro
