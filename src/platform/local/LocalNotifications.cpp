#include "platform/local/LocalNotifications.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Platform {

using namespace Engine;

void LocalNotifications::RegisterChannel(const Channel& channel) {
    channels[channel.id] = channel;
}

void LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    if (!channels.contains(channelId)) {
        Log::Warning("A reminder on the unknown channel {} is dropped", channelId);
        return;
    }
    scheduled.push_back({notification, channelId});
    Log::Info("Reminder on {} at {}: {}", channelId, notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss"),
              notification.text);
    Write();
}

void LocalNotifications::CancelAll() {
    if (!scheduled.empty()) {
        Log::Info("Reminders cancelled: {}", scheduled.size());
    }
    scheduled.clear();
    Write();
}

void LocalNotifications::Write() const {
    std::string text;
    for (const Scheduled& each : scheduled) {
        text += each.notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss") + '\t' + each.channelId + '\t' +
                each.notification.title + '\t' + each.notification.text + '\n';
    }
    (void)Files::Replace(Files::DataFolder() / "notifications.txt", text);
}

} // namespace Platform
