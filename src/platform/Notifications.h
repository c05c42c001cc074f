#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "platform/Service.h"

#include <optional>
#include <string>

namespace Platform {

/// Reminders that the system shows while the game is away.
class Notifications : public Service<Notifications> {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        /// 3 is the system's default.
        int importance = 3;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        /// "#rrggbb".
        std::string color = "#ffffff";
        /// In the device's local time; one in the past is shown at once.
        Engine::DateTime fireTime;
        std::optional<Engine::TimeSpan> repeatInterval;
    };

    /// Registering a channel again updates it.
    virtual void RegisterChannel(const Channel& /*channel*/) {}
    virtual void Schedule(const Notification& /*notification*/, const std::string& /*channelId*/) {}
    virtual void CancelAll() {}
    /// Shows the reminders that have fallen due by `now`, which the game asks for while it is minimised; a phone's
    /// system needs no asking.
    virtual void DeliverDue(Engine::DateTime /*now*/) {}
};

} // namespace Platform
