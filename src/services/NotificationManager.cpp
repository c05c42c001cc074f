/*
 * Schedules reminders through the platform's notifications and cancels them all at once. The
 * overload that takes seconds turns them into a fire time and hands over to the other, so the
 * checks on preferences and time stand in one place.
 */
#include "services/NotificationManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "platform/Notifications.h"

namespace Zandoro {

using namespace Engine;

void NotificationManager::Describe(Type<NotificationManager>& type) {
    type.Method("CancelNotifications", &NotificationManager::CancelNotifications);
}

void NotificationManager::CreateNotification(int secondsToWait, const std::string& message, const std::string& title,
                                             const std::string& id, const std::string& soundName) const {
    CreateNotification(Clock::Current().Now() + TimeSpan::FromSeconds(secondsToWait), message, title, id, soundName);
}

void NotificationManager::CreateNotification(DateTime fireTime, const std::string& message, const std::string& title,
                                             const std::string& id, const std::string& /*soundName*/) const {
    // A switch that was never stored counts as on, through the default of 1, while the lock holds
    // only at exactly 1. A time already past, such as a wait of -5 seconds, is dropped without a
    // log line.
    if (Preferences::GetInt(lockKey) == 1 || Preferences::GetInt(switchKey, 1) == 0 ||
        fireTime < Clock::Current().Now()) {
        return;
    }
    Platform::Notifications::Notification notification{
        .title = title,
        .text = message.empty() ? "ti tiri tiri ti ri... umh!" : message,
        .smallIcon = "notifications_box",
        .fireTime = fireTime,
    };
    if (id == "daily_notify") {
        notification.repeatInterval = TimeSpan::FromDays(1);
    }
    // Android does not show a notification whose channel does not exist, so the channel is
    // registered first.
    Platform::Notifications::Current().RegisterChannel({.id = id, .name = id, .description = id});
    Platform::Notifications::Current().Schedule(notification, id);
    Log::Info("Notification Registered");
}

void NotificationManager::CancelNotifications() const {
    Platform::Notifications::Current().CancelAll();
    Log::Info("Cancel Notifications");
}

} // namespace Zandoro
