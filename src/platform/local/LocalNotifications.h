#pragma once

#include "platform/Notifications.h"

#include <map>
#include <vector>

namespace Platform {

/// Keeps the schedule in the data folder's "notifications.txt", one reminder a line, and logs each change. A reminder
/// that falls due is shown once and leaves the schedule, unless it repeats.
class LocalNotifications : public Notifications {
public:
    void RegisterChannel(const Channel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;
    void DeliverDue(Engine::DateTime now) final;

protected:
    /// Here it is only logged; the desktop's own service shows it.
    virtual void Show(const Notification& notification, const Channel& channel);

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
