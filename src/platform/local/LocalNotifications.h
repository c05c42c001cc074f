#pragma once

#include "platform/Notifications.h"

#include <map>
#include <vector>

namespace Platform {

/// Keeps the schedule in the data folder's "notifications.txt", one reminder a line, and logs each change. It does not
/// yet hand a reminder that falls due to the desktop.
class LocalNotifications final : public Notifications {
public:
    void RegisterChannel(const Channel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

private:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    void Write() const;

    std::map<std::string, Channel> channels;
    std::vector<Scheduled> scheduled;
};

} // namespace Platform
