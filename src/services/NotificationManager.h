#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// The framework's way to remind the player from outside the game. It makes nothing while "NOTIFLOCK" is 1 or the
/// player has switched reminders off.
class NotificationManager : public Engine::Component {
public:
    static constexpr std::string_view switchKey = "NotifcationsRegistered";
    static constexpr std::string_view lockKey = "NOTIFLOCK";

    static void Describe(Engine::Type<NotificationManager>& type);

    void Init() {}
    void RegisterNotificationTypes() {}
    void UnRegisterFromNotifications() {}

    void CreateNotification(int secondsToWait, const std::string& message, const std::string& title,
                            const std::string& id, const std::string& soundName) const;
    /// `id` names the channel; "daily_notify" repeats every day.
    void CreateNotification(Engine::DateTime fireTime, const std::string& message, const std::string& title,
                            const std::string& id, const std::string& soundName) const;
    void CancelNotifications() const;
};

} // namespace Zandoro
