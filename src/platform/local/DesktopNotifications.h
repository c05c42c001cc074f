#pragma once

#include "platform/local/LocalNotifications.h"

namespace Platform {

/// Shows a reminder that falls due through the desktop's notification service, on the session's message bus. Without
/// one the reminder is only logged.
class DesktopNotifications final : public LocalNotifications {
protected:
    void Show(const Notification& notification, const Channel& channel) override;

private:
    bool warned = false;
};

} // namespace Platform
