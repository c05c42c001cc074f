#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Schedules the reminders that call an absent player back.
class ZDNotifications final : public Engine::Component {
public:
    static void Describe(Engine::Type<ZDNotifications>& /*type*/) {}
};

} // namespace Zandoro
