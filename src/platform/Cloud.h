#pragma once

#include "engine/core/Event.h"
#include "platform/MobileAnalytics.h"

namespace Platform {

/// What the analytics service offers besides events: push messages, remote settings and a database.
class Cloud : public Service<Cloud> {
public:
    struct Message {
        struct Notification {
            std::string title;
            std::string body;
            std::optional<std::string> androidChannel;
        };

        std::optional<Notification> notification;
        std::string from;
    };

    struct Snapshot {
        /// Empty for no value.
        std::string json;
        std::optional<std::string> error;
    };

    virtual void Subscribe(const std::string& /*topic*/, Completion /*done*/) {}
    virtual void Unsubscribe(const std::string& /*topic*/, Completion /*done*/) {}
    virtual void RequestPermission(Completion /*done*/) {}
    virtual void SetConfigDefaults(const AnalyticsParameters& /*defaults*/, Completion /*done*/) {}
    /// Reports the value at the path, and each change of it, for as long as the callback's owner lives.
    virtual void Watch(const std::string& /*path*/, Engine::Callback<const Snapshot&> /*changed*/) {}

    Engine::Event<const Message&> messageReceived;
    bool tokenRegistrationOnInit = true;
};

} // namespace Platform
